// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables of standards that the program carries (see sizing/data/README.md):
// IEC 60364-5-52 Annex B's current-carrying capacities and correction factors
// for the ambient temperature, grouped circuits and the soil, IEC 60228's
// maximum conductor resistances, and the facts of protection against electric
// shock: IEC 60364-4-41's disconnection times, the instantaneous multiples of
// IEC 60898-1's breakers, IEC 60269-1's gates of gG fuse-links, IEC 60364-5-54's
// minimum protective conductor and its k factors.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/form_start.h"

namespace wirecalc::sizing {

// The reference installation methods, in the order of kMethodNames.
enum class Method { A1, A2, B1, B2, C, D1, D2, E };
inline constexpr std::array<std::string_view, 8> kMethodNames = {"A1", "A2", "B1", "B2", "C", "D1", "D2", "E"};

enum class Insulation { Pvc, Xlpe };
inline constexpr std::array<std::string_view, 2> kInsulationNames = {"pvc", "xlpe"};

// How circuits run together: the first three are the user's choices for
// the methods in air; D1 and D2 have a table of their own each.
enum class Arrangement {
    Bunched,
    SingleLayerWall,
    SingleLayerPerforatedTray,
    BuriedDirectTouching,
    BuriedDuctsTouching
};
inline constexpr std::array<std::string_view, 5> kArrangementNames = {
    "bunched", "single-layer-wall", "single-layer-perforated-tray", "buried-direct-touching", "buried-ducts-touching"};

struct CapacityRow {
    Material material;
    Insulation insulation;
    int loadedConductors;
    Method method;
    double section;  // mm²
    double amperes;
};

struct TemperatureRow {
    bool ground;  // false: the air around methods A1 … C and E
    Insulation insulation;
    double temperature;  // °C
    double factor;
};

struct GroupingRow {
    Arrangement arrangement;
    std::vector<Method> methods;
    int circuits;
    double factor;
    std::string_view table;  // its table and row of the standard, as the file names them
};

struct SoilRow {
    Method method;
    double resistivity;  // K·m/W
    double factor;
};

struct ConductorResistanceRow {
    Material material;
    int conductorClass;       // 1 solid, 2 stranded
    double section;           // mm²
    double ohmsPerKilometre;  // the maximum at 20 °C
};

// The systems of earthing whose protection by automatic disconnection is
// checked (IT is not).
enum class Earthing { Tn, Tt };
inline constexpr std::array<std::string_view, 2> kEarthingNames = {"TN", "TT"};

enum class Supply { Ac, Dc, Any };

// A maximum disconnection time (IEC 60364-4-41 Table 41.1, 411.3.2.3/4) for
// u0Above < U0 <= u0UpTo.
struct DisconnectionTimeRow {
    Earthing earthing;
    bool finalCircuit;             // false: a distribution circuit or one outside Table 41.1
    double u0Above;                // V
    std::optional<double> u0UpTo;  // none: the band is open
    Supply supply;
    std::optional<double> seconds;  // none: not required for protection against shock
};

// A breaker's instantaneous range, as multiples of In (IEC 60898-1) or of
// its setting (IEC 60947-2).
struct BreakerMultipleRow {
    std::string_view standard;
    std::string_view curve;  // B, C, D, or adjustable
    double lowerMultiple;    // does not trip within 0.1 s
    double upperMultiple;    // trips within 0.1 s
};

// The gates of a gG fuse-link (IEC 60269-1), pre-arcing currents in A.
struct FuseGateRow {
    double rated;
    double noMeltingWithin10s;
    double meltingWithin5s;
    double noMeltingWithin100ms;
    double meltingWithin100ms;
    std::string_view confirmation;  // as the file says it
};

// The smallest protective conductor of the line's material for a line
// conductor S with above < S <= upTo (IEC 60364-5-54 Table 54.2):
// lineFraction × S + fixedSection.
struct ProtectiveMinimumRow {
    double above;                // mm²
    std::optional<double> upTo;  // none: no upper end
    double lineFraction;
    double fixedSection;
};

// k of a protective conductor (IEC 60364-5-54 Annex A), A·√s/mm².
struct ProtectiveFactorRow {
    std::string_view kind;        // core_or_bunched, insulated_separate, ...
    std::string_view insulation;  // pvc70, xlpe_epr90, ...
    std::string_view sizeClass;   // le300, gt300 or all
    std::string_view material;    // copper, aluminium or steel
    double k;
    std::string_view confirmation;  // confirmed-2, single, ...
};

// Every row in the order of its file.
struct CableTables {
    std::vector<CapacityRow> capacities;
    std::vector<TemperatureRow> temperatureFactors;
    std::vector<GroupingRow> groupingFactors;
    std::vector<SoilRow> soilFactors;
    std::vector<ConductorResistanceRow> conductorResistances;
    std::vector<DisconnectionTimeRow> disconnectionTimes;
    std::vector<BreakerMultipleRow> breakerMultiples;
    std::vector<FuseGateRow> fuseGates;
    std::vector<ProtectiveMinimumRow> protectiveMinimums;
    std::vector<ProtectiveFactorRow> protectiveFactors;
};

// The embedded tables, read once.
const CableTables& Tables();

}  // namespace wirecalc::sizing
