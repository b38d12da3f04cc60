// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The voltage drop of a line with its reactance (IEC 60364-5-52 Annex G).
#include "sizing/line_inputs.h"

namespace wirecalc::sizing {

struct LineLoad {
    double resistance = 0.0;  // Ω, of the line's conductors in the loop (one on three phases)
    double length = 0.0;      // m
    double current = 0.0;     // A
    double conductors = 2.0;  // in the loop on one phase
    double parallel = 1.0;    // equal cables per phase, sharing the current
};

// I × (R × cos φ + n × X × L × sin φ) on one phase, √3 × I × (R × cos φ +
// X × L × sin φ) on three, X in Ω/m ÷ the cables in parallel, in double (R is
// the line's, its cables in parallel already counted).
double LineDrop(const LineLoad& load, const LineInputs& inputs);

}  // namespace wirecalc::sizing
