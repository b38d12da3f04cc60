// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit tab's answer to one keystroke: a field's text changed, the
// circuit sized again with its candidates, and the page repainted. Runs on
// the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "schedule/candidate_checks.h"
#include "schedule/circuit_row.h"
#include "ui/sizing/circuit_form.h"
#include "ui/sizing/circuit_page.h"

namespace {

using wirecalc::schedule::InputColumn;

wirecalc::schedule::CircuitRow BenchCircuit()
{
    wirecalc::schedule::CircuitRow row;
    for (const auto& [column, text] : {std::pair{InputColumn::Length, "35"}, std::pair{InputColumn::Voltage, "400"},
             std::pair{InputColumn::Current, "40"}, std::pair{InputColumn::Phases, "3"},
             std::pair{InputColumn::Installation, "C"}, std::pair{InputColumn::MaxDrop, "3"},
             std::pair{InputColumn::ProtectiveDevice, "40"}, std::pair{InputColumn::Earthing, "TN"},
             std::pair{InputColumn::EarthLoopImpedance, "0.3"}, std::pair{InputColumn::FaultCurrent, "6"},
             std::pair{InputColumn::FaultTime, "0.1"}})
        row[column] = text;
    return row;
}

// The sizing part alone: the line and its candidates, no widget.
void SizingWithCandidates(benchmark::State& state)
{
    const wirecalc::schedule::CircuitRow row = BenchCircuit();
    for (auto _ : state) {
        const wirecalc::schedule::LineOutcome outcome = wirecalc::schedule::CalculateLine(row.Texts());
        const auto& results = std::get<wirecalc::schedule::LineResults>(outcome);
        benchmark::DoNotOptimize(
            wirecalc::schedule::CheckCandidates(row, true, {results.parallel, results.nominal->index}));
    }
}
BENCHMARK(SizingWithCandidates)->Unit(benchmark::kMicrosecond);

void KeystrokeToRepaintedResults(benchmark::State& state)
{
    wirecalc::ui::sizing::CircuitPage page;
    page.setRow(BenchCircuit());
    page.resize(1200, 800);
    page.show();
    QApplication::processEvents();
    auto* length = qobject_cast<QLineEdit*>(page.form()->editorOf(InputColumn::Length));
    length->setFocus();
    length->end(false);
    bool longer = false;
    for (auto _ : state) {
        // 35 m and 355 m in turn: a digit typed, then taken back.
        if (longer)
            QTest::keyClick(length, Qt::Key_Backspace);
        else
            QTest::keyClick(length, Qt::Key_5);
        longer = !longer;
        QApplication::processEvents();  // the paint of what changed, as the event loop does it
    }
}
BENCHMARK(KeystrokeToRepaintedResults)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
