// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A completed line: its figures, each check made and what was found.
#include <cstddef>
#include <optional>

#include "sizing/installation.h"
#include "sizing/line_inputs.h"
#include "sizing/nominal_sections.h"
#include "sizing/operating_current.h"
#include "sizing/protection.h"

namespace wirecalc::sizing {

// The rules of overload protection (IEC 60364-4-43, 433.1), as bits: the
// load and the device within the cable's capacity Iz, the device carrying
// the load, and the device's I2 within 1.45 × Iz.
enum CapacityRule : unsigned {
    kLoadWithinCapacity = 1,    // I_B ≤ Iz
    kDeviceWithinCapacity = 2,  // In ≤ Iz
    kOverloadCovered = 4,       // I2 ≤ 1.45 × Iz
    kDeviceCarriesLoad = 8,     // I_B ≤ In
    kCapacityTabulated = 16     // the table has a value for the section
};
// The rules that a larger section can meet.
inline constexpr unsigned kSectionRules =
    kLoadWithinCapacity | kDeviceWithinCapacity | kOverloadCovered | kCapacityTabulated;

struct CapacityCheck {
    int loadedConductors = 2;                   // the table's column: 2 on one phase, 3 on three
    double tabulated = 0.0;                     // A
    double capacity = 0.0;                      // Iz, A
    double use = 0.0;                           // 100 × I ÷ Iz, %
    std::optional<double> rated;                // In of the overload device, A
    std::optional<double> conventionalCurrent;  // I2 of the overload device, A
    std::optional<DeviceType> deviceType;       // of the overload device
    unsigned failed = 0;                        // CapacityRule bits
};

struct ShortCircuitCheck {
    double minimum = 0.0;  // mm²
    double k = 0.0;
    bool met = false;
    FaultLevel fault;
};

// Automatic disconnection (IEC 60364-4-41, 411.4.4 and 411.5): the loop of
// the line's conductors and, with Ze, of the supply, against Ia; in TT with an
// RCD, RA × IΔn against 50 V instead.
struct DisconnectionCheck {
    Earthing earthing = Earthing::Tn;
    double lineToEarth = 0.0;  // U0, V
    RequiredTime time;
    std::optional<OperatingCurrent> current;  // none: TT with an RCD, or no time required
    std::optional<double> externalLoop;       // Ze, Ω; none: the conventional method
    double voltageFactor = 1.0;
    double lineLoop = 0.0;               // Ω, line and protective conductors, ÷ the cables in parallel
    double loopImpedance = 0.0;          // Zs = Ze + lineLoop; lineLoop in the conventional method
    double maxLoopImpedance = 0.0;       // c × U0 ÷ Ia, 0.8 × that in the conventional method
    double faultCurrent = 0.0;           // at the far end: c × U0 ÷ Zs (0.8 c U0 ÷ lineLoop conventionally), A
    std::optional<double> maxLength;     // m, the longest line of this section that disconnects in time
    std::optional<double> touchVoltage;  // RA × IΔn, V (TT with an RCD)
    double electrodeResistance = 0.0;    // RA, Ω (TT with an RCD)
    double residualCurrent = 0.0;        // IΔn, mA (TT with an RCD)
    bool met = false;
};

// The protective conductor: Table 54.2's, or the one given, checked by the
// adiabatic formula S ≥ √(I² t) ÷ k.
struct ProtectiveConductorCheck {
    std::size_t index = 0;  // in kNominalSections
    bool given = false;
    double letThrough = 0.0;  // I² t, A²s
    double seconds = 0.0;     // t, none (0) when the device's I²t was given
    double k = 0.0;
    double minimum = 0.0;  // mm²
    bool met = true;
};

struct DropCheck {
    double limit = 0.0;  // percent
    bool met = false;
};

// Where the line's resistance comes from.
enum class ResistanceBasis {
    Window,  // the window's resistivities (at about 20 °C, or taken to `conductorTemperature`)
    Cable    // IEC 60228's maximum for the nominal section, taken to `conductorTemperature`
};

// A completed line. With the window's basis on one phase at a power factor
// of 1 the three results are the window's 32-bit values (windowValues);
// otherwise they are doubles.
struct LineResults {
    double resistance = 0.0;
    double drop = 0.0;
    double loadVoltage = 0.0;
    double supplyVoltage = 0.0;
    double loadCurrent = 0.0;
    int phases = 1;
    Material material = Material::Copper;
    Insulation insulation = Insulation::Pvc;  // of a checked cable
    bool windowValues = true;
    ResistanceBasis basis = ResistanceBasis::Window;
    double sectionArea = 0.0;                    // mm², of the section computed with
    std::optional<TakenSection> nominal;         // a real cable's or a chosen section
    std::optional<double> resistanceAt20;        // Ω/km of the nominal section (IEC 60228)
    std::optional<double> conductorTemperature;  // none: the window's constants, about 20 °C
    double reactance = kDefaultReactance;
    double powerFactor = 1.0;
    int parallel = 1;      // cables per phase
    unsigned checked = 0;  // Criterion bits of the checks made
    // A chosen section: the candidate before it (none: the smallest was
    // chosen) with its drop, capacity and disconnection when they could be
    // computed, and the criteria and capacity rules that candidate failed.
    bool chosen = false;
    std::optional<std::size_t> smallerSection;
    int smallerParallel = 1;
    std::optional<double> smallerDrop;
    std::optional<CapacityCheck> smallerCapacity;
    std::optional<DisconnectionCheck> smallerDisconnection;
    unsigned limitedBy = 0;
    unsigned limitingRules = 0;
    std::optional<Installation> installation;
    std::optional<CapacityCheck> capacity;
    std::optional<ShortCircuitCheck> shortCircuit;
    std::optional<DropCheck> dropCheck;
    std::optional<DisconnectionCheck> disconnection;
    std::optional<ProtectiveConductorCheck> protectiveConductor;
};

// Every check made was met.
bool Sound(const LineResults& results);

// 100 × drop ÷ supply voltage in double, from left to right; none when the
// supply voltage is zero.
std::optional<double> DropPercent(const LineResults& results);

// The power lost in the line, in double: the window's drop × current with
// its own values, current² × resistance otherwise (three times on three
// phases).
double PowerLoss(const LineResults& results);

}  // namespace wirecalc::sizing
