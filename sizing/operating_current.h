// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ia, the current that surely makes the protective device operate within
// the required disconnection time (IEC 60364-4-41, 411.4.4 and 411.5).
#include <optional>
#include <string_view>
#include <variant>

#include "sizing/disconnection_time.h"
#include "sizing/protection.h"

namespace wirecalc::sizing {

enum class OperatingBasis {
    Given,            // the user's, from the maker's curve or setting
    ResidualCurrent,  // an RCD in TN: IΔn
    BreakerMultiple,  // the upper instantaneous multiple of IEC 60898-1 × In
    FuseGate          // a gG fuse-link's Imax(5 s) gate of IEC 60269-1
};

struct OperatingCurrent {
    double amperes = 0.0;
    OperatingBasis basis = OperatingBasis::Given;
    double multiple = 0.0;                 // BreakerMultiple
    BreakerCurve curve = BreakerCurve::C;  // BreakerMultiple
};

// Why no Ia follows from the inputs: the user must give it.
enum class OperatingRefusal {
    NoDevice,             // neither a device, nor an RCD, nor Ia
    BreakerBelowInstant,  // a required time below 0.1 s: the multiple guarantees nothing
    FuseShortTime,        // a fuse at a time below 5 s: no gate of the standard
    FuseRatingUntabled    // a fuse rating without a gate in the table
};

// A breaker in its instantaneous range trips within this, s.
inline constexpr double kInstantaneousTime = 0.1;

// The upper instantaneous multiple of a curve (sizing/data/breaker-instantaneous.csv).
double InstantaneousMultiple(BreakerCurve curve);

// The Imax(5 s) gate of a gG fuse-link, A; none for a rating the table lacks.
std::optional<double> FuseFiveSecondGate(double rated);

// How well that gate is confirmed: the confirmation cell of its row
// (sizing/data/README.md), "imax_5s confirmed-2 (…)" or "transcriptions-only".
std::string_view FuseGateConfirmation(double rated);

// Ia in this order: the user's; an RCD's IΔn in TN; a breaker's multiple ×
// In from 0.1 s to 5 s; a fuse's 5 s gate at 5 s. In TT with an RCD there is
// no Ia (the check is RA × IΔn), nor where no time is required: call it for
// the other cases only.
std::variant<OperatingCurrent, OperatingRefusal> OperatingCurrentFor(
    const ShockProtection& protection, const std::optional<OverloadDevice>& device, const RequiredTime& time);

}  // namespace wirecalc::sizing
