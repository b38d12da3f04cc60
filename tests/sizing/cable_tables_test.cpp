// SPDX-License-Identifier: GPL-3.0-or-later
// The tables as the program carries them, against the structural rules of
// sizing/data/README.md and against spot values of a second source: a
// shifted column, a lost row or a re-typed value breaks one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "sizing/cable_tables.h"

namespace wirecalc::sizing {
namespace {

using Cable = std::tuple<Material, Insulation, int, Method>;

// Regroups the flat capacity rows into one column per cable and method, keyed by section. Both
// maps are ordered, so a test walks each column from the smallest section up, whatever the order
// of the rows.
std::map<Cable, std::map<double, double>> Columns()
{
    std::map<Cable, std::map<double, double>> columns;
    for (const CapacityRow& row : Tables().capacities) {
        auto& column = columns[{row.material, row.insulation, row.loadedConductors, row.method}];
        // emplace keeps the first value when a section comes twice in one column; the expectation
        // reports the repeat and the loop carries on.
        EXPECT_TRUE(column.emplace(row.section, row.amperes).second) << "a section twice";
    }
    return columns;
}

TEST(CableTablesTest, CapacitiesCoverEveryCableAndMethod)
{
    // With eight methods, copper has 2 x 2 x 8 columns of 16 sections, 512 rows. Aluminium has 2 x
    // 2 x 7 columns of 15 and, for D2, 2 x 2 of 11, 464 rows; together 976.
    EXPECT_EQ(Tables().capacities.size(), 976u);
    const auto columns = Columns();
    EXPECT_EQ(columns.size(), 2u * 2u * 2u * kMethodNames.size());
    const std::set<double> copper = {1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300};
    for (const auto& [cable, column] : columns) {
        const auto& [material, insulation, loaded, method] = cable;
        EXPECT_TRUE(loaded == 2 || loaded == 3);
        std::set<double> expected = copper;
        // Aluminium has no 1.5 mm2. The set is cut down for aluminium first, and the copper branch
        // below puts the full set back.
        expected.erase(1.5);
        // Aluminium in D2 starts at 16 mm2: the erased range ends before 16, so 2.5, 4, 6 and 10
        // go and eleven sections stay.
        if (material == Material::Aluminium && method == Method::D2)
            expected.erase(expected.begin(), expected.find(16.0));
        if (material == Material::Copper)
            expected = copper;
        std::set<double> sections;
        for (const auto& [section, amperes] : column)
            sections.insert(section);
        // Comparing whole sets catches a missing section as well as one too many. The enumerator's
        // value is the index into the names, so both must keep the same order.
        EXPECT_EQ(sections, expected) << kMethodNames[std::size_t(method)];
    }
}

TEST(CableTablesTest, CapacitiesKeepTheirOrderAcrossColumns)
{
    const auto columns = Columns();
    for (const auto& [cable, column] : columns) {
        const auto& [material, insulation, loaded, method] = cable;
        const std::string where = std::string(kMethodNames[std::size_t(method)]) + " " +
            std::string(kInsulationNames[std::size_t(insulation)]) + " " + std::to_string(loaded) +
            (material == Material::Copper ? " copper" : " aluminium");
        // Starting from zero makes the first cell of a column prove that it is positive; each
        // later cell must be strictly above the one before.
        double previous = 0.0;
        for (const auto& [section, amperes] : column) {
            EXPECT_GT(amperes, previous) << where << " grows with the section at " << section;
            previous = amperes;
            // Looks up the cell of the same section in another column. It gives nothing when that
            // column or section does not exist, so a comparison without a partner is skipped
            // instead of making at() throw.
            auto other = [&](Material m, Insulation i, int l, Method k) -> std::optional<double> {
                const auto found = columns.find({m, i, l, k});
                if (found == columns.end() || !found->second.contains(section))
                    return std::nullopt;
                return found->second.at(section);
            };
            // Pairs of methods where the first may carry no more than the second. Equal amperes
            // pass here, unlike the strict comparisons below; the pairs chain to A2 <= A1 <= B1.
            const std::tuple<Method, Method> notAbove[] = {
                {Method::A2, Method::A1}, {Method::B2, Method::B1}, {Method::A1, Method::B1}};
            for (const auto& [lower, higher] : notAbove) {
                if (method == lower) {
                    if (const auto bound = other(material, insulation, loaded, higher)) {
                        EXPECT_LE(amperes, *bound) << where << " at " << section;
                    }
                }
            }
            // A third loaded conductor adds heat, so the three-conductor cell must be strictly
            // below the two-conductor one.
            if (loaded == 3) {
                if (const auto two = other(material, insulation, 2, method)) {
                    EXPECT_LT(amperes, *two) << where << " at " << section;
                }
            }
            // XLPE is allowed a hotter conductor than PVC (90 against 70 degC), so its cell must
            // be strictly higher.
            if (insulation == Insulation::Xlpe) {
                if (const auto pvc = other(material, Insulation::Pvc, loaded, method)) {
                    EXPECT_GT(amperes, *pvc) << where << " at " << section;
                }
            }
            if (material == Material::Aluminium) {
                if (const auto copper = other(Material::Copper, insulation, loaded, method)) {
                    EXPECT_LT(amperes, *copper) << where << " at " << section;
                }
            }
        }
    }
}

TEST(CableTablesTest, DisputedCellsKeepTheirChosenValues)
{
    const auto columns = Columns();
    // at() throws when the column or the section is gone, which fails the test as a wrong value
    // would. Whole amperes are exact in a double, so plain equality is enough.
    EXPECT_EQ(columns.at({Material::Copper, Insulation::Xlpe, 2, Method::A1}).at(50), 158);
    EXPECT_EQ(columns.at({Material::Copper, Insulation::Xlpe, 3, Method::B2}).at(35), 126);
    EXPECT_EQ(columns.at({Material::Aluminium, Insulation::Xlpe, 3, Method::D1}).at(300), 266);
}

// Every temperature factor is √((θmax − θ) ÷ (θmax − θref)) to two decimals.
TEST(CableTablesTest, TemperatureFactorsFollowTheirFormula)
{
    std::map<std::pair<bool, Insulation>, std::set<double>> temperatures;
    for (const TemperatureRow& row : Tables().temperatureFactors) {
        // The highest conductor temperature, 70 degC for PVC and 90 degC otherwise, is where the
        // factor would reach zero; the rows must stay below it for the root to make sense.
        const double limit = row.insulation == Insulation::Pvc ? 70.0 : 90.0;
        const double reference = row.ground ? 20.0 : 30.0;
        // PVC in air at 40 degC: sqrt((70 - 40) / (70 - 30)) = 0.866, times 100 and rounded 87, so
        // 0.87. At the reference temperature the factor is 1.
        const double formula = std::round(100.0 * std::sqrt((limit - row.temperature) / (limit - reference))) / 100.0;
        // The tolerance only absorbs binary rounding; a factor off by 0.01 still fails.
        EXPECT_NEAR(row.factor, formula, 1e-9) << row.temperature << (row.ground ? " ground" : " air");
        temperatures[{row.ground, row.insulation}].insert(row.temperature);
    }
    // Ground and air, each with two insulations.
    EXPECT_EQ(temperatures.size(), 4u);
    for (const auto& [key, values] : temperatures) {
        const double last = key.second == Insulation::Pvc ? 60.0 : 80.0;
        // Steps of 5 degC from 10, both ends counted: PVC (60 - 10) / 5 + 1 = 11 values, XLPE (80
        // - 10) / 5 + 1 = 15.
        EXPECT_EQ(values.size(), std::size_t((last - 10.0) / 5.0) + 1);
        EXPECT_EQ(*values.begin(), 10.0);
        EXPECT_EQ(*values.rbegin(), last);
    }
}

// Unlike the formula test, this one depends on the order of the rows: within each pair of medium
// and insulation they must be stored by rising temperature. Rows of different pairs may be mixed.
TEST(CableTablesTest, TemperatureFactorsFallAsTheTemperatureRises)
{
    std::map<std::pair<bool, Insulation>, const TemperatureRow*> previous;
    for (const TemperatureRow& row : Tables().temperatureFactors) {
        const std::string where = std::string(row.ground ? "ground " : "air ") +
            std::string(kInsulationNames[std::size_t(row.insulation)]) + " at " + std::to_string(row.temperature);
        // A new key starts with a null pointer, so the first row of a pair has nothing to be
        // compared with. The reference lets the assignment at the end of the loop update the map
        // itself.
        auto& last = previous[{row.ground, row.insulation}];
        if (last != nullptr) {
            EXPECT_GT(row.temperature, last->temperature) << where;
            EXPECT_LT(row.factor, last->factor) << where;
        }
        last = &row;
    }
    EXPECT_EQ(previous.size(), 4u);
}

// Cells of IEC 60364-5-52:2009 Annex B as the two adoptions that the data were
// compared in print them alike (IS 732:2019 Annex S and GOST R 50571.5.52-2011,
// sizing/data/README.md); none is one of the three cells where they differ.
struct CapacitySpot {
    Material material;
    Insulation insulation;
    int loaded;
    Method method;
    // Part of an exact lookup key, so it must be written just as the table has it.
    double section;
    double amperes;
    const char* cell;
};
// In these cells the table number follows from the insulation and the loaded conductors: B.52.2 is
// PVC with two, B.52.3 XLPE with two, B.52.4 PVC with three, B.52.5 XLPE with three.
constexpr CapacitySpot kCapacitySpots[] = {
    {Material::Copper, Insulation::Pvc, 2, Method::C, 2.5, 27, "B.52.2 C 2.5 mm2"},
    {Material::Copper, Insulation::Pvc, 2, Method::B1, 2.5, 24, "B.52.2 B1 2.5 mm2"},
    {Material::Copper, Insulation::Pvc, 2, Method::C, 4, 36, "B.52.2 C 4 mm2"},
    {Material::Aluminium, Insulation::Pvc, 2, Method::D2, 16, 63, "B.52.2 D2 16 mm2 (aluminium)"},
    {Material::Copper, Insulation::Xlpe, 2, Method::C, 2.5, 33, "B.52.3 C 2.5 mm2"},
    {Material::Copper, Insulation::Pvc, 3, Method::B2, 4, 27, "B.52.4 B2 4 mm2"},
    {Material::Copper, Insulation::Pvc, 3, Method::B2, 16, 62, "B.52.4 B2 16 mm2"},
    {Material::Copper, Insulation::Pvc, 3, Method::B2, 120, 206, "B.52.4 B2 120 mm2"},
    {Material::Copper, Insulation::Pvc, 3, Method::C, 25, 96, "B.52.4 C 25 mm2"},
    {Material::Copper, Insulation::Xlpe, 3, Method::C, 35, 147, "B.52.5 C 35 mm2"},
    {Material::Aluminium, Insulation::Xlpe, 3, Method::D1, 185, 220, "B.52.5 D1 185 mm2 (aluminium)"},
};

TEST(CableTablesTest, CapacitiesAreThoseBothAdoptionsPrint)
{
    const auto columns = Columns();
    for (const CapacitySpot& spot : kCapacitySpots) {
        const auto column = columns.find({spot.material, spot.insulation, spot.loaded, spot.method});
        // ASSERT rather than EXPECT, because the iterator is dereferenced next; a missing column
        // ends the test, and the remaining spots are not checked.
        ASSERT_NE(column, columns.end()) << spot.cell;
        const auto cell = column->second.find(spot.section);
        ASSERT_NE(cell, column->second.end()) << spot.cell;
        EXPECT_EQ(cell->second, spot.amperes) << spot.cell;
    }
}

TEST(CableTablesTest, FactorsAreThoseBothAdoptionsPrint)
{
    struct TemperatureSpot {
        bool ground;
        Insulation insulation;
        double temperature;
        double factor;
    };
    // B.52.14 (air) and B.52.15 (ground)
    const TemperatureSpot temperatures[] = {{false, Insulation::Pvc, 40, 0.87}, {false, Insulation::Pvc, 45, 0.79},
        {false, Insulation::Xlpe, 65, 0.65}, {true, Insulation::Pvc, 25, 0.95}, {true, Insulation::Xlpe, 25, 0.96}};
    for (const auto& spot : temperatures) {
        const auto& rows = Tables().temperatureFactors;
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const TemperatureRow& r) {
            return r.ground == spot.ground && r.insulation == spot.insulation && r.temperature == spot.temperature;
        });
        ASSERT_NE(row, rows.end()) << spot.temperature;
        // Exact equality holds when the table stores the same decimal as the spot. A factor
        // computed by the formula and left unrounded, 0.866 instead of 0.87, would fail.
        EXPECT_EQ(row->factor, spot.factor) << (spot.ground ? "ground " : "air ") << spot.temperature;
    }
    struct GroupingSpot {
        Arrangement arrangement;
        int circuits;
        double factor;
    };
    // B.52.17 rows 1 and 2, B.52.19
    const GroupingSpot groupings[] = {{Arrangement::Bunched, 4, 0.65}, {Arrangement::Bunched, 12, 0.45},
        {Arrangement::SingleLayerWall, 3, 0.79}, {Arrangement::BuriedDuctsTouching, 3, 0.75}};
    for (const auto& spot : groupings) {
        const auto& rows = Tables().groupingFactors;
        // Arrangement and number of circuits together pick the row; the number must be tabled
        // itself, as nothing is interpolated here.
        const auto row = std::find_if(rows.begin(), rows.end(),
            [&](const GroupingRow& r) { return r.arrangement == spot.arrangement && r.circuits == spot.circuits; });
        ASSERT_NE(row, rows.end()) << spot.circuits;
        EXPECT_EQ(row->factor, spot.factor) << kArrangementNames[std::size_t(spot.arrangement)] << " " << spot.circuits;
    }
    struct SoilSpot {
        Method method;
        double resistivity;
        double factor;
    };
    // B.52.16
    const SoilSpot soils[] = {{Method::D2, 1.5, 1.28}, {Method::D2, 0.5, 1.88}, {Method::D1, 1.5, 1.10}};
    for (const auto& spot : soils) {
        const auto& rows = Tables().soilFactors;
        const auto row = std::find_if(rows.begin(), rows.end(),
            [&](const SoilRow& r) { return r.method == spot.method && r.resistivity == spot.resistivity; });
        ASSERT_NE(row, rows.end()) << spot.resistivity;
        EXPECT_EQ(row->factor, spot.factor) << kMethodNames[std::size_t(spot.method)] << " " << spot.resistivity;
    }
}

TEST(CableTablesTest, GroupingFactorsFallFromOneWithMoreCircuits)
{
    // Each list keeps the order of the table, which the checks on the first, last and neighbouring
    // rows rely on. A list exists only once a row is pushed, so front() and back() are valid.
    std::map<Arrangement, std::vector<const GroupingRow*>> rows;
    for (const GroupingRow& row : Tables().groupingFactors)
        rows[row.arrangement].push_back(&row);
    EXPECT_EQ(rows.size(), kArrangementNames.size());
    // For each arrangement, the largest number of circuits its rows must reach and the methods it
    // applies to. An arrangement added to the table needs an entry here, or at() throws.
    const std::map<Arrangement, std::pair<int, std::vector<Method>>> shape = {
        {Arrangement::Bunched, {20, {Method::A1, Method::A2, Method::B1, Method::B2, Method::C, Method::E}}},
        {Arrangement::SingleLayerWall, {9, {Method::C}}},
        {Arrangement::SingleLayerPerforatedTray, {9, {Method::E}}},
        {Arrangement::BuriedDirectTouching, {20, {Method::D2}}},
        {Arrangement::BuriedDuctsTouching, {20, {Method::D1}}},
    };
    for (const auto& [arrangement, list] : rows) {
        const std::string name(kArrangementNames[std::size_t(arrangement)]);
        EXPECT_EQ(list.front()->circuits, 1) << name;
        EXPECT_EQ(list.front()->factor, 1.0) << name;
        EXPECT_EQ(list.back()->circuits, shape.at(arrangement).first) << name;
        for (std::size_t i = 1; i < list.size(); ++i) {
            EXPECT_GT(list[i]->circuits, list[i - 1]->circuits) << name;
            // Circuits must rise strictly, which rules out a repeated row, but neighbouring
            // factors may be equal.
            EXPECT_LE(list[i]->factor, list[i - 1]->factor) << name << " at " << list[i]->circuits;
            // Vectors compare element by element, so the methods must also be stored in the order
            // listed above.
            EXPECT_EQ(list[i]->methods, shape.at(arrangement).second) << name;
        }
    }
}

TEST(CableTablesTest, SoilFactorsFallWithTheResistivity)
{
    std::map<Method, std::vector<const SoilRow*>> rows;
    for (const SoilRow& row : Tables().soilFactors)
        rows[row.method].push_back(&row);
    // Two keys, each D1 or D2 by the check in the loop, mean that both buried methods are present.
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& [method, list] : rows) {
        EXPECT_TRUE(method == Method::D1 || method == Method::D2);
        ASSERT_EQ(list.size(), 7u);
        EXPECT_EQ(list.front()->resistivity, 0.5);
        EXPECT_EQ(list.back()->resistivity, 3.0);
        for (std::size_t i = 1; i < list.size(); ++i) {
            EXPECT_GT(list[i]->resistivity, list[i - 1]->resistivity);
            EXPECT_LT(list[i]->factor, list[i - 1]->factor);
            // 2.5 K m/W is the reference resistivity, with factor 1. As the factors fall strictly,
            // soil that conducts heat better gets more than 1, such as 1.28 for D2 at 1.5, and the
            // row at 3.0 less than 1.
            if (list[i]->resistivity == 2.5) {
                EXPECT_EQ(list[i]->factor, 1.0);
            }
        }
    }
}

}  // namespace
}  // namespace wirecalc::sizing
