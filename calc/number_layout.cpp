// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

namespace wirecalc {

namespace {

constexpr auto kPowers10 = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// Digits of n, none for 0. 1233 / 4096 is log10(2) closely enough that the
// guess from the bit width is the count or one less.
int DigitCount(std::uint64_t n)
{
    const int guess = (std::bit_width(n) * 1233) >> 12;
    return guess + (n >= kPowers10[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// Writes `part` so that it ends at `end`; returns where it starts.
char* PutBefore(char* end, std::string_view part)
{
    if (part.size() == 1) {
        *--end = part[0];
        return end;
    }
    end -= part.size();
    for (std::size_t i = 0; i < part.size(); ++i)
        end[i] = part[i];
    return end;
}

// n's last digit, which it then drops.
char TakeLastDigit(std::uint64_t& n)
{
    const auto digit = static_cast<char>('0' + n % 10);
    n /= 10;
    return digit;
}

}  // namespace

void AppendFixedForm(std::string& text, bool negative, DecimalNumber value, const FixedLayout& layout,
    const LocaleSeparators& separators)
{
    const bool minus = negative && value.n != 0;
    const int top = std::max(value.exponent + DigitCount(value.n) - 1, layout.minIntegerDigits - 1);
    const bool grouped = layout.grouping && top >= 3;
    const std::size_t length = (minus ? 1 : 0) + static_cast<std::size_t>(top + 1) +
        (grouped ? static_cast<std::size_t>(top / 3) * separators.thousands.size() : 0) +
        (layout.decimals > 0 ? separators.decimal.size() + static_cast<std::size_t>(layout.decimals) : 0);
    // Written backwards in its place, from the last decimal up, taking n's
    // digits in turn; places below n's last digit and above its first are zeros.
    const std::size_t start = text.size();
    text.resize(start + length);
    char* out = text.data() + start + length;
    std::uint64_t n = value.n;
    int place = -layout.decimals;
    for (; place < 0; ++place)
        *--out = place < value.exponent ? '0' : TakeLastDigit(n);
    if (layout.decimals > 0)
        out = PutBefore(out, separators.decimal);
    for (int inGroup = 0; place <= top; ++place, ++inGroup) {
        if (grouped && inGroup == 3) {
            out = PutBefore(out, separators.thousands);
            inGroup = 0;
        }
        *--out = place < value.exponent ? '0' : TakeLastDigit(n);
    }
    if (minus)
        *--out = '-';
}

void AppendExponentForm(std::string& text, bool negative, DecimalNumber value, std::string_view point)
{
    while (value.n % 10 == 0) {
        value.n /= 10;
        ++value.exponent;
    }
    char digits[24];
    const auto count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, value.n).ptr - digits);
    if (negative)
        text += '-';
    text += digits[0];
    if (count > 1) {
        text.append(point);
        text.append(digits + 1, static_cast<std::size_t>(count - 1));
    }
    text += 'E';
    char exponent[16];
    text.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, value.exponent + count - 1).ptr);
}

std::string_view ExponentPoint(const LocaleSeparators& separators)
{
    return separators.decimal.empty() ? std::string_view(".") : std::string_view(separators.decimal);
}

}  // namespace wirecalc
