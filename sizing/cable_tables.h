// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables of standards that the program carries (see sizing/data/README.md):
// IEC 60364-5-52 Annex B's current-carrying capacities and correction factors
// for the ambient temperature, grouped circuits and the soil, and IEC 60228's
// maximum conductor resistances.
#include <array>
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

// Every row in the order of its file.
struct CableTables {
    std::vector<CapacityRow> capacities;
    std::vector<TemperatureRow> temperatureFactors;
    std::vector<GroupingRow> groupingFactors;
    std::vector<SoilRow> soilFactors;
    std::vector<ConductorResistanceRow> conductorResistances;
};

// The embedded tables, read once.
const CableTables& Tables();

}  // namespace wirecalc::sizing
