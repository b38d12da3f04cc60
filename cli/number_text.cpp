// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "calc/format_result.h"

// A finite double is m · 2^e with an integer m < 2^53. Below 1E15 the
// rounded value n · 10^k (-3 <= k <= 0) comes from (m · 10^-k) / 2^-e in 128
// bits, quotient and remainder giving the one rounding. From 1E15 on, where
// m · 2^e can have hundreds of digits, std::to_chars writes the value's
// exact decimal expansion (at most 767 significant digits), and the digit
// after the fifth decides the rounding.

namespace wirecalc::cli {
namespace {

__extension__ using UInt128 = unsigned __int128;

constexpr double kExponentFormFrom = 1e15;
constexpr int kSignificantDigits = 5;
constexpr int kExactDigits = 767;

constexpr std::array<std::uint64_t, 6> kPowers10 = {1, 10, 100, 1000, 10000, 100000};

// The magnitude rounded half up to a multiple of 10^unitExponent, in those
// units; for -3 <= unitExponent <= 0 and a magnitude below 1E15.
std::uint64_t RoundToUnit(double magnitude, int unitExponent)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int e = (biased == 0 ? 1 : biased) - 1075;
    const UInt128 scaled = UInt128{m} * kPowers10[static_cast<std::size_t>(-unitExponent)];  // < 2^63
    if (e >= 0)
        return static_cast<std::uint64_t>(scaled << e);
    const int places = -e;
    // Beyond 64 places the scaled value lies below half a unit.
    if (places > 64)
        return 0;
    return static_cast<std::uint64_t>((scaled + (UInt128{1} << (places - 1))) >> places);
}

// n · 10^(exponent - digits + 1), n of `digits` digits: the magnitude rounded
// half up to that many significant digits.
struct Significant {
    std::uint64_t n;
    int exponent;
};

Significant RoundToSignificant(double magnitude, int digits)
{
    // "d.ddd...de+XXX"
    char buffer[kExactDigits + 16];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, kExactDigits);
    std::uint64_t n = static_cast<std::uint64_t>(buffer[0] - '0');
    for (int i = 1; i < digits; ++i)
        n = n * 10 + static_cast<std::uint64_t>(buffer[1 + i] - '0');
    const char* const e = std::find(buffer, written.ptr, 'e');
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), written.ptr, exponent);
    if (buffer[1 + digits] >= '5') {
        ++n;
        if (n == kPowers10[static_cast<std::size_t>(digits)]) {
            n /= 10;
            ++exponent;
        }
    }
    return {n, exponent};
}

void AppendInteger(std::string& text, std::int64_t value)
{
    char buffer[24];
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void AppendGrouped(std::string& text, std::uint64_t whole, std::string_view thousands)
{
    char digits[24];
    const auto length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, whole).ptr - digits);
    for (std::size_t i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0)
            text.append(thousands);
        text += digits[i];
    }
}

// t thousandths, "-12,345.678"
void AppendFixed(std::string& text, bool negative, std::uint64_t t, const LocaleSeparators& separators)
{
    if (negative && t != 0)
        text += '-';
    AppendGrouped(text, t / 1000, separators.thousands);
    text.append(separators.decimal);
    const std::uint64_t thousandths = t % 1000;
    text += static_cast<char>('0' + thousandths / 100);
    text += static_cast<char>('0' + thousandths / 10 % 10);
    text += static_cast<char>('0' + thousandths % 10);
}

// "-1.2346E5": the significant digits without trailing zeros.
void AppendExponentForm(std::string& text, bool negative, Significant value, const LocaleSeparators& separators)
{
    if (negative)
        text += '-';
    char digits[24] = {};
    char* end = std::to_chars(digits, digits + sizeof digits, value.n).ptr;
    while (end - digits > 1 && end[-1] == '0')
        --end;
    text += digits[0];
    if (end - digits > 1) {
        // As in the window: with no decimal separator "12346E5" would read as another number.
        text.append(separators.decimal.empty() ? std::string_view(".") : std::string_view(separators.decimal));
        text.append(digits + 1, end);
    }
    text += 'E';
    AppendInteger(text, value.exponent);
}

// The window's texts of what is no number.
bool AppendNonFinite(std::string& text, double value)
{
    if (std::isnan(value)) {
        text.append("NAN");
    } else if (std::isinf(value)) {
        text.append(value < 0 ? "-INF" : "INF");
    } else {
        return false;
    }
    return true;
}

}  // namespace

void AppendFigure(std::string& text, double value, const LocaleSeparators& separators)
{
    if (AppendNonFinite(text, value))
        return;
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude >= kExponentFormFrom) {
        AppendExponentForm(text, negative, RoundToSignificant(magnitude, kSignificantDigits), separators);
        return;
    }
    AppendFixed(text, negative, RoundToUnit(magnitude, -3), separators);
}

void AppendResultFigure(std::string& text, double value, const LocaleSeparators& separators)
{
    if (AppendNonFinite(text, value))
        return;
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude >= 100000) {
        AppendExponentForm(text, negative, RoundToSignificant(magnitude, kSignificantDigits), separators);
        return;
    }
    const auto whole = static_cast<std::uint64_t>(magnitude);
    const int k = whole < 100 ? -3 : whole < 1000 ? -2 : whole < 10000 ? -1 : 0;
    const std::uint64_t n = RoundToUnit(magnitude, k);
    if (n * kPowers10[static_cast<std::size_t>(k + 3)] >= 100000000) {
        // Rounded up to 100000.
        AppendExponentForm(text, negative, {10000, 5}, separators);
        return;
    }
    AppendFixed(text, negative, n * kPowers10[static_cast<std::size_t>(k + 3)], separators);
}

void AppendLineResult(std::string& text, double value, bool windowValue, const LocaleSeparators& separators)
{
    if (windowValue) {
        text.append(FormatResult(static_cast<float>(value), separators));
    } else {
        AppendResultFigure(text, value, separators);
    }
}

void AppendShortest(std::string& text, float value)
{
    char buffer[32];
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void AppendShortest(std::string& text, double value)
{
    // The longest shortest form of a double takes 24 characters, so 32 bytes always suffice.
    char buffer[32];
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

}  // namespace wirecalc::cli
