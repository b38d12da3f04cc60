// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the drop-down calculator: any key sequence leaves a finite number
// or "Error", and the text shown is one that the field reads back.
#include <cmath>
#include <cstdint>

#include "calc/float_errors.h"
#include "fuzz/fuzz_support.h"
#include "numeric_field/calculator_engine.h"
#include "numeric_field/field_number.h"

// Drives a CalculatorEngine with arbitrary keys and, after each one, checks that its value is
// finite and its text agrees with its error state and reads back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wirecalc;
    using namespace wirecalc::fuzz;
    // One byte picks the separators and eight hold the starting double; the rest are keys.
    if (size < 9)
        return 0;
    const LocaleSeparators& separators = kSettings[data[0] % kSettingCount];
    double start = 0.0;
    __builtin_memcpy(&start, data + 1, sizeof start);
    if (!std::isfinite(start))
        start = 0.0;
    CalculatorEngine engine(start);
    // Backspace must stay the last key, or later ones are never pressed.
    constexpr int kKeys = static_cast<int>(CalculatorKey::Backspace) + 1;
    for (std::size_t i = 9; i < size; ++i) {
        try {
            // Overflow is an allowed outcome, and the engine must still pass the checks below
            // after it.
            engine.Press(static_cast<CalculatorKey>(data[i] % kKeys));
        } catch (const EOverflow&) {}
        if (!std::isfinite(engine.Value()))
            Fail("the calculator holds a non-finite number");
        const std::string text = engine.Text(separators);
        if (engine.IsError() != (text == "Error"))
            Fail("the error state and the text disagree");
        if (!engine.IsError() && Distinct(separators) && !ConvertFieldText(text, separators))
            Fail("the calculator's text does not read back in the field");
    }
    return 0;
}
