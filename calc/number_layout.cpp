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
    end -= part.size();
    for (std::size_t i = 0; i < part.size(); ++i)
        end[i] = part[i];
    return end;
}

}  // namespace

void AppendFixedForm(std::string& text, bool negative, DecimalNumber value, const FixedLayout& layout,
    const LocaleSeparators& separators)
{
    const bool minus = negative && value.n != 0;
    const int top = std::max(value.exponent + DigitCount(value.n) - 1, layout.minIntegerDigits - 1);
    const int groups = layout.grouping && top > 0 ? top / 3 : 0;
    const std::size_t length = (minus ? 1 : 0) + static_cast<std::size_t>(top + 1) +
        static_cast<std::size_t>(groups) * separators.thousands.size() +
        (layout.decimals > 0 ? separators.decimal.size() + static_cast<std::size_t>(layout.decimals) : 0);
    // Written backwards, from the last decimal up, taking n's digits in turn,
    // on the stack unless a pattern asks for very many places.
    std::array<char, 64> small;
    std::string large;
    if (length > small.size())
        large.resize(length);
    char* const begin = length > small.size() ? large.data() : small.data();
    char* out = begin + length;
    std::uint64_t n = value.n;
    const auto digitAt = [&](int place) {
        if (place < value.exponent)
            return '0';
        const auto digit = static_cast<char>('0' + n % 10);
        n /= 10;
        return digit;
    };
    for (int place = -layout.decimals; place < 0; ++place)
        *--out = digitAt(place);
    if (layout.decimals > 0)
        out = PutBefore(out, separators.decimal);
    for (int place = 0, inGroup = 0; place <= top; ++place, ++inGroup) {
        if (groups > 0 && inGroup == 3) {
            out = PutBefore(out, separators.thousands);
            inGroup = 0;
        }
        *--out = digitAt(place);
    }
    if (minus)
        *--out = '-';
    text.append(begin, length);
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
