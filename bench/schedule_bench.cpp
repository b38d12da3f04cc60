// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule tab's cost of a large schedule: a 10,000-row table file (as
// the batch writes it) read, its rows put into the table model, each sized
// and its result texts kept (goal: 1 s).
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "schedule/circuit_row.h"
#include "schedule/schedule_file.h"
#include "ui/sizing/schedule_model.h"

namespace wirecalc::ui::sizing {
namespace {

using schedule::CircuitRow;
using schedule::InputColumn;

constexpr int kRows = 10'000;

struct Cell {
    InputColumn column;
    std::string_view text;
};
// Rows as a real schedule mixes them: sections chosen by every criterion,
// by the capacity and the drop, and given sections checked.
constexpr std::array<Cell, 9> kEveryCriterion = {
    {{InputColumn::Voltage, "400"}, {InputColumn::Phases, "3"}, {InputColumn::MaxDrop, "5"},
        {InputColumn::Installation, "C"}, {InputColumn::ProtectiveDevice, "40"}, {InputColumn::FaultCurrent, "6"},
        {InputColumn::FaultTime, "0.1"}, {InputColumn::Earthing, "TN"}, {InputColumn::EarthLoopImpedance, "0.2"}}};
constexpr std::array<Cell, 3> kCapacityAndDrop = {
    {{InputColumn::Voltage, "230"}, {InputColumn::MaxDrop, "3"}, {InputColumn::Installation, "B2"}}};
constexpr std::array<Cell, 2> kGivenSection = {{{InputColumn::Voltage, "230"}, {InputColumn::Section, "2.5"}}};
constexpr std::array<std::string_view, 8> kCurrents = {"6", "10", "16", "20", "25", "32", "40", "63"};

void Fill(CircuitRow& row, std::span<const Cell> cells)
{
    for (const Cell& cell : cells)
        row[cell.column].assign(cell.text);
}

std::vector<CircuitRow> Schedule()
{
    std::vector<CircuitRow> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        CircuitRow& row = rows[static_cast<std::size_t>(i)];
        row.name = "DB" + std::to_string(i / 40) + "/" + std::to_string(i % 40);
        row[InputColumn::Length] = std::to_string(5 + (i * 7) % 300);
        row[InputColumn::Current].assign(kCurrents[static_cast<std::size_t>(i) % kCurrents.size()]);
        if (i % 3 == 0)
            Fill(row, kEveryCriterion);
        else if (i % 3 == 1)
            Fill(row, kCapacityAndDrop);
        else
            Fill(row, kGivenSection);
    }
    return rows;
}

void ScheduleOpenedAndSized(benchmark::State& state)
{
    std::vector<schedule::InputColumn> columns;
    for (std::size_t i = 0; i < schedule::kInputColumnCount; ++i)
        columns.push_back(InputColumn(i));
    const std::string file = schedule::WriteScheduleTable({{}, columns, Schedule()});
    QUndoStack undoStack;
    ScheduleModel model(&undoStack, LocaleSeparators{});
    for (auto _ : state) {
        auto read = schedule::ReadScheduleTable(file);
        model.setCircuits(std::move(std::get<schedule::ScheduleTable>(read).rows));
        benchmark::DoNotOptimize(model.outcome(kRows - 1).results.texts.data());
    }
    // The rows refused or failing a check, to see that the mix is sized.
    int failed = 0;
    for (int row = 0; row < kRows; ++row)
        failed += model.outcome(row).failed ? 1 : 0;
    state.counters["failed_rows"] = failed;
}
BENCHMARK(ScheduleOpenedAndSized)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wirecalc::ui::sizing
