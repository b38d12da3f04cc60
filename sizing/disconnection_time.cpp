// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/disconnection_time.h"

#include <cmath>
#include <numbers>

#include "sizing/exact_comparison.h"

namespace wirecalc::sizing {
namespace {

// Below this U0 disconnection is not required for protection against shock.
constexpr double kNoTimeUpTo = 50.0;
// Table 41.1's bands are of nominal voltages: a supply this much above a
// band's upper limit is still that band's.
constexpr double kBandTolerance = 1.01;

bool InBand(const DisconnectionTimeRow& row, double u0)
{
    if (CompareProducts({u0}, {row.u0Above}) <= 0)
        return false;
    return !row.u0UpTo || CompareProducts({u0}, {kBandTolerance, *row.u0UpTo}) <= 0;
}

}  // namespace

double LineToEarthVoltage(double supply, int phases)
{
    return phases == 3 ? supply / std::numbers::sqrt3 : supply;
}

RequiredTime RequiredDisconnectionTime(const ShockProtection& protection, double u0, std::optional<double> rated)
{
    if (protection.requiredTime)
        return {protection.requiredTime, TimeBasis::Given, 0.0, std::nullopt};
    if (u0 <= kNoTimeUpTo)
        return {std::nullopt, TimeBasis::NotRequired, 0.0, std::nullopt};
    const bool aboveLimit = rated && *rated > kFinalCircuitLimit;
    const bool finalCircuit = protection.circuit == CircuitKind::Final && !aboveLimit;
    for (const DisconnectionTimeRow& row : Tables().disconnectionTimes) {
        if (row.earthing != protection.earthing || row.finalCircuit != finalCircuit || row.supply == Supply::Dc ||
            !InBand(row, u0))
            continue;
        TimeBasis basis = TimeBasis::FinalCircuit;
        if (!finalCircuit)
            basis = aboveLimit && protection.circuit == CircuitKind::Final ? TimeBasis::AboveFinalLimit
                                                                           : TimeBasis::Distribution;
        return {row.seconds, basis, row.u0Above, row.u0UpTo};
    }
    return {std::nullopt, TimeBasis::NotRequired, 0.0, std::nullopt};
}

}  // namespace wirecalc::sizing
