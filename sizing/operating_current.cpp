// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/operating_current.h"

#include <stdexcept>
#include <string>

namespace wirecalc::sizing {
namespace {

// Finds the current at which a protective device is sure to operate, or the reason none can be
// stated. A current given by the user wins, then the residual current, and only then is the
// overload device looked at. Breakers take a multiple and fuses a gate from the embedded tables,
// each only if the required time is long enough for that figure to hold.
constexpr std::string_view kMiniatureBreakers = "IEC 60898-1";
// The fuse gate that the table gives for disconnection.
constexpr double kFuseGateTime = 5.0;

}  // namespace

double InstantaneousMultiple(BreakerCurve curve)
{
    // The enum value is the index, so kCurveNames must keep the order of BreakerCurve.
    const std::string_view name = kCurveNames[std::size_t(curve)];
    for (const BreakerMultipleRow& row : Tables().breakerMultiples) {
        if (row.standard == kMiniatureBreakers && row.curve == name)
            return row.upperMultiple;
    }
    throw std::logic_error("the embedded breaker table has no curve " + std::string(name));
}

std::optional<double> FuseFiveSecondGate(double rated)
{
    for (const FuseGateRow& row : Tables().fuseGates) {
        // Exact equality, with no interpolation: a rating between two rows has no gate.
        if (row.rated == rated)
            return row.meltingWithin5s;
    }
    return std::nullopt;
}

std::string_view FuseGateConfirmation(double rated)
{
    for (const FuseGateRow& row : Tables().fuseGates) {
        if (row.rated == rated)
            return row.confirmation;
    }
    return {};
}

std::variant<OperatingCurrent, OperatingRefusal> OperatingCurrentFor(
    const ShockProtection& protection, const std::optional<OverloadDevice>& device, const RequiredTime& time)
{
    if (protection.operatingCurrent)
        return OperatingCurrent{*protection.operatingCurrent, OperatingBasis::Given};
    // The residual current is in mA: 30 becomes 0.03 A.
    if (protection.residualCurrent)
        return OperatingCurrent{*protection.residualCurrent / 1000.0, OperatingBasis::ResidualCurrent};
    if (!device)
        return OperatingRefusal::NoDevice;
    // Needs a time to be present; the returns above do not read it.
    const double seconds = *time.seconds;
    if (device->type == DeviceType::Breaker) {
        if (seconds < kInstantaneousTime)
            return OperatingRefusal::BreakerBelowInstant;
        const double multiple = InstantaneousMultiple(protection.curve);
        return OperatingCurrent{multiple * device->rated, OperatingBasis::BreakerMultiple, multiple, protection.curve};
    }
    // Exactly 5 s passes, and a longer time uses the same 5 s gate.
    if (seconds < kFuseGateTime)
        return OperatingRefusal::FuseShortTime;
    const std::optional<double> gate = FuseFiveSecondGate(device->rated);
    if (!gate)
        return OperatingRefusal::FuseRatingUntabled;
    return OperatingCurrent{*gate, OperatingBasis::FuseGate};
}

}  // namespace wirecalc::sizing
