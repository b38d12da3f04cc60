// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/disconnection_check.h"

#include <cmath>

#include "sizing/exact_comparison.h"

namespace wirecalc::sizing {
namespace {

// Decides whether an earth fault at the end of the line is disconnected as required.
// PrepareDisconnection settles what does not depend on the section (U0, the time and the operating
// current) or refuses. LineFaultLoop gives the impedance of the line's own conductors, and
// CheckDisconnection sets it against that basis. The basis must come from a successful
// preparation, since the electrode resistance is later read unchecked. TT with an RCD is decided
// by touch voltage, other cases by the loop.
constexpr double kMilliamperes = 1000.0;

}  // namespace

std::variant<DisconnectionBasis, DisconnectionRefusal> PrepareDisconnection(const LineInputs& inputs)
{
    DisconnectionBasis basis;
    // The shock inputs must be present; they are dereferenced unchecked.
    basis.protection = *inputs.shock;
    const ShockProtection& protection = basis.protection;
    basis.lineToEarth = LineToEarthVoltage(ReadNumber(inputs, FormNumber::Voltage), inputs.phases);
    const std::optional<double> rated = inputs.device ? std::optional(inputs.device->rated) : std::nullopt;
    basis.time = RequiredDisconnectionTime(protection, basis.lineToEarth, rated);
    // This case needs the electrode's resistance and no operating current, so it returns before
    // one is sought and leaves basis.current empty.
    if (protection.earthing == Earthing::Tt && protection.residualCurrent) {
        if (!protection.electrodeResistance)
            return DisconnectionRefusal{std::nullopt, basis.time};
        return basis;
    }
    if (!basis.time.seconds)
        return basis;
    std::variant<OperatingCurrent, OperatingRefusal> current =
        OperatingCurrentFor(protection, inputs.device, basis.time);
    if (const auto* refusal = std::get_if<OperatingRefusal>(&current))
        return DisconnectionRefusal{*refusal, basis.time};
    basis.current = std::get<OperatingCurrent>(current);
    return basis;
}

// The reactance counts twice, for the way out and back. With 0.002 and 0.001 Ω/m, a reactance of
// 0.002 Ω/m, 100 m and one cable, R is 0.3, X is 0.4 and the loop 0.5 Ω.
double LineFaultLoop(
    double lineOhmsPerMetre, double protectiveOhmsPerMetre, double reactanceOhmsPerMetre, double length, int parallel)
{
    const double resistance = (lineOhmsPerMetre + protectiveOhmsPerMetre) * length / parallel;
    const double reactance = 2.0 * reactanceOhmsPerMetre * length / parallel;
    return std::sqrt(resistance * resistance + reactance * reactance);
}

DisconnectionCheck CheckDisconnection(const DisconnectionBasis& basis, double lineLoop, double length)
{
    const ShockProtection& protection = basis.protection;
    DisconnectionCheck check;
    check.earthing = protection.earthing;
    check.lineToEarth = basis.lineToEarth;
    check.time = basis.time;
    check.current = basis.current;
    check.externalLoop = protection.externalLoop;
    check.voltageFactor = protection.voltageFactor;
    check.lineLoop = lineLoop;
    const double c = protection.voltageFactor;
    const double u0 = basis.lineToEarth;
    // A missing Ze adds nothing to the loop; the lower driving voltage below stands for it
    // instead.
    const double ze = protection.externalLoop.value_or(0.0);
    // The voltage that drives the fault current through the loop counted.
    const double driving = protection.externalLoop ? c * u0 : kOriginVoltageShare * c * u0;
    check.loopImpedance = ze + lineLoop;
    check.faultCurrent = driving / check.loopImpedance;
    if (protection.earthing == Earthing::Tt && protection.residualCurrent) {
        const double ra = *protection.electrodeResistance;
        const double milliamperes = *protection.residualCurrent;
        check.electrodeResistance = ra;
        check.residualCurrent = milliamperes;
        check.touchVoltage = ra * milliamperes / kMilliamperes;
        // Both sides stay in milliamperes, so nothing is divided: 500 Ω × 100 mA equals 50 V ×
        // 1000 and still passes.
        check.met = CompareProducts({ra, milliamperes}, {kTouchVoltageLimit, kMilliamperes}) <= 0;
        return check;
    }
    if (!basis.current) {
        check.met = true;  // no time required
        return check;
    }
    const double ia = basis.current->amperes;
    check.maxLoopImpedance = driving / ia;
    check.met = check.loopImpedance * ia <= driving;
    // The loop grows in proportion to length. With 1.5 Ω allowed, Ze 0.5 Ω and 0.2 Ω over 50 m,
    // the longest line is 1.0 ÷ 0.004 = 250 m.
    const double perMetre = lineLoop / length;
    const double longest = (check.maxLoopImpedance - ze) / perMetre;
    // No length is given when Ze alone uses up the allowed loop; a NaN fails this test too.
    if (longest > 0.0)
        check.maxLength = longest;
    return check;
}

}  // namespace wirecalc::sizing
