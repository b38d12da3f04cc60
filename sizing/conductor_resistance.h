// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The resistance of a real conductor: IEC 60228's maximum d.c. resistance
// at 20 °C (Table 2, class 2 stranded; sizing/data/conductor-resistance.csv),
// taken to the conductor's temperature by the linear law of its Annex B.
#include <cstddef>
#include <optional>

#include "calc/form_start.h"

namespace wirecalc::sizing {

// Ω/km at 20 °C of the nominal section kNominalSections[index]; none where
// the standard has no such conductor (aluminium below 10 mm²).
std::optional<double> MaximumResistanceAt20(Material material, std::size_t index);

// α at 20 °C, per kelvin: 0.00393 for annealed copper, 0.00403 for aluminium.
double TemperatureCoefficient(Material material);

// R_t = R_20 × (1 + α × (t − 20)).
double ResistanceAt(double atTwenty, Material material, double temperature);

}  // namespace wirecalc::sizing
