// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/conductor_resistance.h"

#include <array>

#include "sizing/cable_tables.h"
#include "sizing/nominal_sections.h"

namespace wirecalc::sizing {
namespace {

// The class whose values a sized cable takes: building wires and power
// cables have stranded conductors, and class 1 equals class 2 up to 150 mm².
constexpr int kStrandedClass = 2;

using Column = std::array<std::optional<double>, kNominalSections.size()>;

std::array<Column, 2> ReadColumns()
{
    std::array<Column, 2> byMaterial{};
    for (const ConductorResistanceRow& row : Tables().conductorResistances) {
        if (row.conductorClass != kStrandedClass)
            continue;
        for (std::size_t index = 0; index < kNominalSections.size(); ++index) {
            if (NominalArea(index) == row.section)
                byMaterial[std::size_t(row.material)][index] = row.ohmsPerKilometre;
        }
    }
    return byMaterial;
}

const std::array<Column, 2>& Columns()
{
    static const std::array<Column, 2> columns = ReadColumns();
    return columns;
}

}  // namespace

std::optional<double> MaximumResistanceAt20(Material material, std::size_t index)
{
    return Columns()[std::size_t(material)][index];
}

double TemperatureCoefficient(Material material)
{
    return material == Material::Aluminium ? 0.00403 : 0.00393;
}

double ResistanceAt(double atTwenty, Material material, double temperature)
{
    return atTwenty * (1.0 + TemperatureCoefficient(material) * (temperature - 20.0));
}

}  // namespace wirecalc::sizing
