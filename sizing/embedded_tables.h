// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CSV tables of sizing/data, byte for byte as the build found them.
#include <string_view>

namespace wirecalc::sizing {

extern const std::string_view kCurrentCapacityCsv;
extern const std::string_view kTemperatureFactorsCsv;
extern const std::string_view kGroupingFactorsCsv;
extern const std::string_view kSoilFactorsCsv;
extern const std::string_view kConductorResistanceCsv;
extern const std::string_view kDisconnectionTimesCsv;
extern const std::string_view kBreakerInstantaneousCsv;
extern const std::string_view kFuseGatesCsv;
extern const std::string_view kProtectiveMinimumCsv;
extern const std::string_view kProtectiveFactorsCsv;

}  // namespace wirecalc::sizing
