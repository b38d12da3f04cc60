// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The protective conductor that carries the earth fault back (IEC 60364-5-54,
// 543.1): a core of the line's cable of the same material, sized by Table 54.2
// (sizing/data/pe-min-section.csv), or a smaller one checked by the adiabatic
// formula of 543.1.2 with Annex A's k (sizing/data/pe-k-factors.csv).
#include <cstddef>
#include <optional>
#include <string_view>

#include "calc/form_start.h"
#include "sizing/cable_tables.h"

namespace wirecalc::sizing {

// Table 54.2 for the line conductor kNominalSections[lineIndex]: S up to
// 16 mm², 16 mm² up to 35, S ÷ 2 above, rounded up to the next nominal
// section of the material.
std::size_t TableProtectiveSection(Material material, std::size_t lineIndex);

// k of a protective conductor that is a core of a cable, starting at the
// insulation's limit (Table A.54.4 in the numbering of the 2011 edition).
double ProtectiveConductorFactor(Material material, Insulation insulation, double section);

// How well that k is confirmed: its row's confirmation cell
// (sizing/data/README.md), "confirmed-2" or "single".
std::string_view ProtectiveConductorFactorConfirmation(Material material, Insulation insulation, double section);

// The adiabatic minimum √(I² t) ÷ k, mm², in double.
double AdiabaticMinimum(double letThrough, double k);

}  // namespace wirecalc::sizing
