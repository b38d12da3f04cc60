// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/format_result.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

// How the exact rounding works: a finite float is m · 2^e with an integer
// m < 2^24 and -149 <= e <= 104. Its rounded value r = n · 10^k (k = -3 below
// 100, else k = E - 5) is found with integer arithmetic on m and e alone:
// below 100000 as (m · 10^-k) / 2^-e in 64 bits, from 100000 up as
// (m · 2^e) / 10^k in 128 bits. The quotient and its remainder give the one
// rounding, half away from zero, with no decimal expansion printed at all.

namespace wirecalc {
namespace {

__extension__ using UInt128 = unsigned __int128;

// r = n · 10^unitExponent
struct Rounded {
    std::uint64_t n;
    int unitExponent;
};

// 10^0 .. 10^38; FLT_MAX < 10^39.
constexpr auto kPowers10 = [] {
    std::array<UInt128, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// Rounds x / den to an integer, a remainder of one half upwards.
UInt128 DivideRoundingHalfUp(UInt128 x, UInt128 den)
{
    const UInt128 quotient = x / den;
    const UInt128 remainder = x - quotient * den;
    return remainder >= den - remainder ? quotient + 1 : quotient;
}

// a >= 100000: five significant digits, so k = E - 5 >= 1.
Rounded RoundLarge(std::uint32_t m, int e)
{
    // With m < 2^24, a >= 100000 leaves at most 7 binary places (-e <= 7).
    const UInt128 num = e >= 0 ? UInt128{m} << e : UInt128{m};
    const int places = e >= 0 ? 0 : -e;
    const UInt128 whole = num >> places;
    int digits = 6;
    while (digits < 39 && whole >= kPowers10[digits])
        ++digits;
    const int k = digits - 5;
    const UInt128 n = DivideRoundingHalfUp(num, kPowers10[k] << places);
    return {static_cast<std::uint64_t>(n), k};
}

Rounded RoundToUnit(std::uint32_t m, int e)
{
    // a >= 2^40 lies far above the fixed form; below it floor(a) fits 64 bits.
    if (e >= 40)
        return RoundLarge(m, e);
    const int places = e >= 0 ? 0 : -e;
    const std::uint64_t whole = e >= 0 ? std::uint64_t{m} << e : (places < 64 ? std::uint64_t{m} >> places : 0);
    if (whole >= 100000)
        return RoundLarge(m, e);

    const int k = whole < 100 ? -3 : whole < 1000 ? -2 : whole < 10000 ? -1 : 0;
    const std::uint64_t scaled = m * static_cast<std::uint64_t>(kPowers10[-k]);  // < 2^34
    if (places == 0)
        return {scaled << e, k};
    // The sum fits 64 bits while places < 64; beyond, scaled / 2^places < 2^-30.
    if (places >= 64)
        return {0, k};
    return {(scaled + (std::uint64_t{1} << (places - 1))) >> places, k};
}

int DigitCount(std::uint64_t value)
{
    int digits = 1;
    while (digits < 20 && value >= static_cast<std::uint64_t>(kPowers10[digits]))
        ++digits;
    return digits;
}

char* PutDigits(char* out, std::uint64_t value, int digits)
{
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + digits;
}

char* PutText(char* out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

std::string ZeroText(const LocaleSeparators& separators)
{
    std::string text = "0";
    text += separators.decimal;
    text += "000";
    return text;
}

// "-12,346.000": t is r in thousandths, below 100000000.
std::string FixedForm(bool negative, std::uint64_t t, const LocaleSeparators& separators)
{
    const std::uint64_t whole = t / 1000;
    const bool grouped = whole >= 1000;
    const int wholeDigits = DigitCount(whole);
    const std::size_t length = (negative ? 1 : 0) + static_cast<std::size_t>(wholeDigits) +
        (grouped ? separators.thousands.size() : 0) + separators.decimal.size() + 3;
    std::string text(length, '\0');
    char* out = text.data();
    if (negative)
        *out++ = '-';
    if (grouped) {
        out = PutDigits(out, whole / 1000, wholeDigits - 3);
        out = PutText(out, separators.thousands);
        out = PutDigits(out, whole % 1000, 3);
    } else {
        out = PutDigits(out, whole, wholeDigits);
    }
    out = PutText(out, separators.decimal);
    PutDigits(out, t % 1000, 3);
    return text;
}

// "-1.2346E5": n has nDigits digits, r = n · 10^k >= 100000.
std::string ExponentForm(bool negative, std::uint64_t n, int nDigits, int k, const LocaleSeparators& separators)
{
    const int exponent = nDigits - 1 + k;
    while (n % 10 == 0) {
        n /= 10;
        --nDigits;
    }
    // With an empty decimal setting "12346E5" would read as a different
    // number, so the mantissa keeps the default point then.
    const std::string_view point = separators.decimal.empty() ? std::string_view(".") : separators.decimal;
    const int exponentDigits = exponent >= 10 ? 2 : 1;
    const std::size_t length = (negative ? 1 : 0) + static_cast<std::size_t>(nDigits) +
        (nDigits > 1 ? point.size() : 0) + 1 + static_cast<std::size_t>(exponentDigits);
    std::string text(length, '\0');
    char* out = text.data();
    if (negative)
        *out++ = '-';
    const std::uint64_t rest = n % static_cast<std::uint64_t>(kPowers10[nDigits - 1]);
    out = PutDigits(out, n / static_cast<std::uint64_t>(kPowers10[nDigits - 1]), 1);
    if (nDigits > 1) {
        out = PutText(out, point);
        out = PutDigits(out, rest, nDigits - 1);
    }
    *out++ = 'E';
    PutDigits(out, static_cast<std::uint64_t>(exponent), exponentDigits);
    return text;
}

}  // namespace

std::string FormatResult(float value, const LocaleSeparators& separators)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const bool negative = (bits >> 31) != 0;
    const std::uint32_t biased = (bits >> 23) & 0xFF;
    const std::uint32_t fraction = bits & 0x7FFFFF;
    if (biased == 0xFF) {
        if (fraction != 0)
            return "NAN";
        return negative ? "-INF" : "INF";
    }
    const std::uint32_t m = biased == 0 ? fraction : fraction | 0x800000;
    const int e = (biased == 0 ? 1 : static_cast<int>(biased)) - 150;
    if (m == 0)
        return ZeroText(separators);

    const Rounded rounded = RoundToUnit(m, e);
    if (rounded.n == 0)
        return ZeroText(separators);
    const int nDigits = DigitCount(rounded.n);
    if (nDigits - 1 + rounded.unitExponent >= 5)
        return ExponentForm(negative, rounded.n, nDigits, rounded.unitExponent, separators);
    const auto toThousandths = static_cast<std::uint64_t>(kPowers10[rounded.unitExponent + 3]);
    return FixedForm(negative, rounded.n * toThousandths, separators);
}

std::string FormatResult(float value)
{
    return FormatResult(value, ProgramLocaleSeparators());
}

}  // namespace wirecalc
