// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation core's speed: Calculate, FormatResult against snprintf
// "%.3f" of the same floats, and one whole button press.
#include "calc/calc_state.h"
#include "calc/calculate.h"
#include "calc/format_result.h"

#include <benchmark/benchmark.h>

#include <cfloat>
#include <cstdio>
#include <iterator>

namespace wirecalc {
namespace {

// Field values as a user types them: section, voltage, length, current.
struct FieldValues {
    Extended section;
    Extended voltage;
    Extended length;
    Extended current;
};

constexpr FieldValues kTypicalInputs[] = {
    {0.001L, 12.0L, 1.0L, 0.01L},  // the fields' values at start
    {1.0L, 220.0L, 10.0L, 10.0L},  // 1 mm diameter, 10 m, 220 V, 10 A
    {2.5L, 230.0L, 35.0L, 16.0L},
    {1.5L, 24.0L, 120.0L, 4.5L},
    {16.0L, 400.0L, 250.0L, 63.0L},
    {0.75L, 12.0L, 8.5L, 2.2L},
};

// Small, typical, grouped thousands, exponent form and negative results.
constexpr float kSpreadOfValues[] = {
    0.0004f,
    0.35f,
    0.446f,
    4.456f,
    11.65f,
    35.0f,
    215.54f,
    999.9999f,
    1234.5678f,
    12345.6789f,
    123456.7f,
    16777216.0f,
    FLT_MAX,
    -35.25f,
    -0.0625f,
    -9999.95f,
};

CalcState StartState(bool diameterEntry)
{
    CalcState state;
    if (diameterEntry)
        SelectDiameterEntry(state);
    return state;
}

void BM_Calculate(benchmark::State& benchmarkState)
{
    CalcState state = StartState(true);
    std::size_t next = 0;
    for (auto _ : benchmarkState) {
        const FieldValues& input = kTypicalInputs[next];
        next = next + 1 == std::size(kTypicalInputs) ? 0 : next + 1;
        Calculate(state, input.section, input.voltage, input.length, input.current);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(BM_Calculate);

void BM_FormatResult(benchmark::State& benchmarkState)
{
    const LocaleSeparators separators;
    for (auto _ : benchmarkState) {
        for (float value : kSpreadOfValues) {
            std::string text = FormatResult(value, separators);
            benchmark::DoNotOptimize(text);
        }
    }
    benchmarkState.SetItemsProcessed(benchmarkState.iterations() * std::ssize(kSpreadOfValues));
}
BENCHMARK(BM_FormatResult);

void BM_SnprintfReference(benchmark::State& benchmarkState)
{
    char text[64];
    for (auto _ : benchmarkState) {
        for (float value : kSpreadOfValues) {
            std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
            benchmark::DoNotOptimize(text);
        }
    }
    benchmarkState.SetItemsProcessed(benchmarkState.iterations() * std::ssize(kSpreadOfValues));
}
BENCHMARK(BM_SnprintfReference);

// Calculate and the three result texts, as the calculate button's handler does.
void BM_ButtonPress(benchmark::State& benchmarkState)
{
    CalcState state = StartState(true);
    const LocaleSeparators separators;
    std::size_t next = 0;
    for (auto _ : benchmarkState) {
        const FieldValues& input = kTypicalInputs[next];
        next = next + 1 == std::size(kTypicalInputs) ? 0 : next + 1;
        Calculate(state, input.section, input.voltage, input.length, input.current);
        std::string resistance = FormatResult(state.WireResistance, separators);
        std::string drop = FormatResult(state.VoltageDrop, separators);
        std::string loadVoltage = FormatResult(state.LoadVoltage, separators);
        benchmark::DoNotOptimize(resistance);
        benchmark::DoNotOptimize(drop);
        benchmark::DoNotOptimize(loadVoltage);
    }
}
BENCHMARK(BM_ButtonPress);

}  // namespace
}  // namespace wirecalc
