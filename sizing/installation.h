// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a cable is installed, and the current it then carries (IEC 60364-5-52
// Annex B): the table's value times the factors for the ambient
// temperature, the circuits run together and the soil.
#include <optional>
#include <variant>
#include <vector>

#include "sizing/cable_tables.h"

namespace wirecalc::sizing {

// What the user says of the installation; an empty input takes the table's
// reference condition.
struct InstallationRequest {
    Method method = Method::C;
    std::optional<double> ambient;  // °C, of the air or, for D1 and D2, the ground
    int circuits = 1;               // run together, this one included
    std::optional<Arrangement> arrangement;
    std::optional<double> soilResistivity;  // K·m/W
};

// The installation with its factors looked up, and the rows they come
// from, so that a report can name each table cell.
struct Installation {
    Method method = Method::C;
    double ambient = 30.0;
    double temperatureFactor = 1.0;
    double groupingFactor = 1.0;
    double soilFactor = 1.0;
    double temperatureRow = 30.0;  // °C of the temperature factor's row
    Arrangement arrangement = Arrangement::Bunched;
    int circuits = 1;                          // as asked
    const GroupingRow* groupingRow = nullptr;  // the grouping factor's row
    double soilResistivity = 2.5;              // K·m/W as asked, for D1 and D2
    double soilRow = 2.5;                      // K·m/W of the soil factor's row
};

// Why a request is outside the tables. limit is the last tabulated value
// where the refusal is AboveTable.
enum class InstallationInput { Ambient, Circuits, Arrangement, SoilResistivity };
enum class InstallationRefusalReason { AboveTable, ArrangementDoesNotFit, AirMethod };
struct InstallationRefusal {
    InstallationInput input;
    InstallationRefusalReason reason;
    double limit = 0.0;
};

// Looks the factors up: a temperature between two rows takes the warmer
// row's, one below the table the coldest row's; a count of circuits between
// two rows the next larger one's, with no further reduction past the last
// row of a single layer; a soil resistivity between two rows the next
// higher one's. Example: C, PVC, 33 °C, 3 circuits bunched gives
// 0.94 and 0.70.
std::variant<Installation, InstallationRefusal> ResolveInstallation(
    const InstallationRequest& request, Insulation insulation);

bool BuriedMethod(Method method);

// The conductor's highest continuous temperature, °C: 70 for PVC, 90 for XLPE.
double InsulationLimit(Insulation insulation);

// The table's value for a section (mm²), when the table has one.
std::optional<double> TabulatedCapacity(
    Material material, Insulation insulation, int loadedConductors, Method method, double section);

struct CapacityEntry {
    double section;  // mm²
    double amperes;
};

// The table's column for that cable and method, by growing section.
const std::vector<CapacityEntry>& CapacityColumn(
    Material material, Insulation insulation, int loadedConductors, Method method);

// tabulated × temperature × grouping × soil factor, in double, left to right.
double Capacity(double tabulated, const Installation& installation);

}  // namespace wirecalc::sizing
