// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cable carries its load and its device protects it against overload
// (IEC 60364-4-43, 433.1): I_B ≤ In ≤ Iz and I2 ≤ 1.45 × Iz.
#include <optional>
#include <variant>

#include "sizing/installation.h"
#include "sizing/line_results.h"
#include "sizing/protection.h"

namespace wirecalc::sizing {

// The loaded conductors of the capacity tables: 2 on one phase, 3 on three.
int LoadedConductors(const LineInputs& inputs);

// Iz = tabulated × the installation's factors × the cables in parallel;
// every rule compared exactly on the decimal values (CompareProducts).
// tabulated: none when the table has no value for the section, which fails
// kCapacityTabulated alone.
CapacityCheck CheckCapacity(std::optional<double> tabulated, const Installation& installation, double loadCurrent,
    const std::optional<OverloadDevice>& device, int parallel = 1);

// The installation's factors for a line of `parallel` cables: each of them
// counts as a circuit of the group (the notes to Tables B.52.18 and
// B.52.19), so the grouping factor is that of circuits − 1 + parallel.
// None without an installation.
std::variant<std::optional<Installation>, InstallationRefusal> LineInstallation(const LineInputs& inputs, int parallel);

}  // namespace wirecalc::sizing
