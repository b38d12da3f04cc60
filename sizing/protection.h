// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The protective devices' two checks (IEC 60364-4-43): overload (433.1) and
// the adiabatic short-circuit withstand (434.5.2).
#include "calc/form_start.h"
#include "sizing/cable_tables.h"

namespace wirecalc::sizing {

enum class DeviceType { Breaker, Fuse };
inline constexpr std::array<std::string_view, 2> kDeviceTypeNames = {"breaker", "fuse"};

struct OverloadDevice {
    double rated = 0.0;  // A: the rated current, or the setting of an adjustable breaker
    DeviceType type = DeviceType::Breaker;
};

// I2 ÷ In, I2 being the current that surely operates the device within the
// conventional time: 1.45 for a breaker; for a gG fuse 1.6 from 16 A, 1.9
// above 4 A, 2.1 up to 4 A.
double ConventionalFactor(const OverloadDevice& device);

// I2 = ConventionalFactor × In.
double ConventionalOperatingCurrent(const OverloadDevice& device);

struct FaultLevel {
    double kiloamperes = 0.0;
    double seconds = 0.0;  // 0.1 … 5, where the adiabatic formula holds
};

// k of the conductor and its insulation, A·√s/mm²; PVC's drops above 300 mm².
double AdiabaticFactor(Material material, Insulation insulation, double sectionArea);

// The smallest section that withstands the fault: I × √t ÷ k, mm², in double.
double ShortCircuitMinimum(const FaultLevel& fault, double k);

}  // namespace wirecalc::sizing
