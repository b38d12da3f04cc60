// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes what a numeric field does with text: reading Value from any text,
// typing and deleting character by character under the keystroke rule, and
// writing numbers back in the editing pattern and the display format.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "numeric_field/field_format.h"
#include "numeric_field/field_keystroke.h"
#include "numeric_field/field_number.h"

namespace wirecalc::fuzz {
namespace {

// A text that glibc's strtold reads exactly as the field syntax does: plain
// ASCII with "." and an exponent of at most three digits (below the point
// where the field stops reading exponent digits).
bool PlainCText(std::string_view text)
{
    std::size_t pos = 0;
    auto digits = [&] {
        const std::size_t start = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
            ++pos;
        return pos - start;
    };
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    std::size_t count = digits();
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        count += digits();
    }
    if (count == 0)
        return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        const std::size_t exponentDigits = digits();
        if (exponentDigits == 0 || exponentDigits > 3)
            return false;
    }
    return pos == text.size();
}

void CheckConversion(std::string_view text, const LocaleSeparators& separators)
{
    const std::optional<Extended> value = ConvertFieldText(text, separators);
    if (value && !std::isfinite(*value))
        Fail("a field read a non-finite value");
    if (separators.decimal == "." && PlainCText(text)) {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        const std::string copy(text);
        const Extended expected = strtold_l(copy.c_str(), nullptr, c);
        const std::optional<Extended> parsed = ParseFieldNumber(text, ".");
        if (std::isinf(expected) ? parsed.has_value() : !parsed || *parsed != expected)
            Fail("conversion differs from strtold");
    }
}

void CheckFormats(Extended value, int places, const LocaleSeparators& separators)
{
    if (!Distinct(separators))
        return;
    for (const NumberPattern& pattern : {EditingPattern(places), ParseNumberPattern(",0.###")}) {
        const std::string text = FormatFieldNumber(value, pattern, separators);
        if (!ConvertFieldText(text, separators))
            Fail("a written number does not read back");
    }
}

// Types the bytes one by one into a field, with byte 0x7f as Backspace.
void CheckTyping(std::string_view keys, int places, const LocaleSeparators& separators)
{
    std::string text;
    for (char key : keys) {
        if (key == '\x7f') {
            if (!text.empty())
                text.pop_back();
            continue;
        }
        const std::string candidate = text + TypedFieldCharacter(std::string(1, key), separators);
        if (!AcceptsTypedFieldText(candidate, places, separators))
            continue;
        text = candidate;
        if (!ConvertFieldText(text, separators))
            Fail("an accepted keystroke left a text that does not convert");
    }
}

}  // namespace
}  // namespace wirecalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wirecalc;
    using namespace wirecalc::fuzz;
    if (size < 1)
        return 0;
    const LocaleSeparators& separators = kSettings[data[0] % kSettingCount];
    const int places = data[0] / kSettingCount % 5;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    CheckConversion(text, separators);
    if (const std::optional<Extended> value = ConvertFieldText(text, separators))
        CheckFormats(*value, places, separators);
    CheckTyping(text.substr(0, 256), places, separators);
    return 0;
}
