// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric field's own costs: reading Value from a text, the whole check
// of one keystroke (the rule on the text that would result, then the read
// that the window's change handler makes), and the check of a pasted
// megabyte.
#include "numeric_field/field_keystroke.h"
#include "numeric_field/field_number.h"

#include <benchmark/benchmark.h>

#include <string>

namespace wirecalc {
namespace {

const LocaleSeparators kSeparators{".", ","};

void ReadTypicalValue(benchmark::State& state)
{
    const char* const texts[] = {"0.001", "12", "1,234.56", "220.5", "1.2E5"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertFieldText(texts[i], kSeparators));
        i = (i + 1) % std::size(texts);
    }
}
BENCHMARK(ReadTypicalValue);

// A text of `length` characters as a person could type or paste it, and the
// character typed at its end.
std::string LongText(std::size_t length, bool decimals)
{
    std::string text = decimals ? "0." : "";
    for (std::size_t i = 0; text.size() < length - 1; ++i)
        text += static_cast<char>('1' + i % 9);
    return text;
}

void KeystrokeCheck(benchmark::State& state, bool decimals)
{
    const std::string before = LongText(static_cast<std::size_t>(state.range(0)), decimals);
    const int places = decimals ? static_cast<int>(before.size()) : 2;
    for (auto _ : state) {
        const std::string candidate = before + TypedFieldCharacter("7", kSeparators);
        if (AcceptsTypedFieldText(candidate, places, kSeparators))
            benchmark::DoNotOptimize(ConvertFieldText(candidate, kSeparators));
    }
}
BENCHMARK_CAPTURE(KeystrokeCheck, integer_digits, false)->Arg(20)->Arg(1000);
BENCHMARK_CAPTURE(KeystrokeCheck, decimal_digits, true)->Arg(20)->Arg(1000);

void PasteCheck(benchmark::State& state)
{
    const std::string pasted = LongText(1 << 20, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertFieldText(pasted, kSeparators));
}
BENCHMARK(PasteCheck)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wirecalc
