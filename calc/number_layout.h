// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one writer of number texts: a rounded decimal number in fixed or
// exponent form, with the user's separators. Inline, as each number rule
// calls it with a constant layout that the compiler folds into the rule.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/decimal_rounding.h"
#include "calc/digit_writing.h"
#include "calc/locale_separators.h"

namespace wirecalc {

struct FixedLayout {
    int decimals = 0;          // digits after the decimal separator
    int minIntegerDigits = 1;  // leading zeros fill the whole part up to this many
    bool grouping = true;      // the thousands separator between groups of three
};

// The point of the results' exponent form: the decimal separator, or "."
// when that is empty, since "12346E5" would read as another number.
inline std::string_view ExponentPoint(const LocaleSeparators& separators)
{
    return separators.decimal.empty() ? std::string_view(".") : std::string_view(separators.decimal);
}

// Appends "NAN", "INF" or "-INF" for what is no number; false, appending
// nothing, for a finite value.
template<typename Value> bool AppendNonFinite(std::string& text, Value value)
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

namespace fixed_form {

// The largest exponent whose places an int counts, n's digits and a group's
// end above it included.
inline constexpr int kLargestExponent = std::numeric_limits<int>::max() - 24;

// Whether the fixed form of `value` fits `layout` as it stands: its last
// digit within the decimals, a zero not above the units, no count below 0.
inline bool Fits(DecimalNumber value, const FixedLayout& layout)
{
    return layout.decimals >= 0 && layout.minIntegerDigits >= 0 &&
        (value.n == 0 ? value.exponent <= 0 : value.exponent >= -layout.decimals && value.exponent <= kLargestExponent);
}

// AppendFixedForm where the value fits the layout. Always inline: with the
// out-of-line fitting as a second caller the compiler would keep it out of
// the number rules, whose constant layouts it folds.
[[gnu::always_inline]] inline void AppendFitting(std::string& text, bool negative, DecimalNumber value,
    const FixedLayout& layout, const LocaleSeparators& separators)
{
    const bool minus = negative && value.n != 0;
    const int top = std::max(value.exponent + DigitCount(value.n) - 1, layout.minIntegerDigits - 1);
    const auto decimals = static_cast<std::size_t>(layout.decimals);
    const std::string_view point = decimals > 0 ? std::string_view(separators.decimal) : std::string_view();
    const std::string_view thousands =
        layout.grouping && top >= 3 ? std::string_view(separators.thousands) : std::string_view();
    const std::size_t groups = thousands.empty() ? 0 : static_cast<std::size_t>(top / 3);
    const std::size_t length =
        (minus ? 1 : 0) + static_cast<std::size_t>(top + 1) + decimals + point.size() + groups * thousands.size();
    // Every place starts as a zero; the separators go to their places, then
    // n's digits from its last place up.
    const std::size_t start = text.size();
    text.append(length, '0');
    char* const first = text.data() + start;
    if (minus)
        *first = '-';
    char* const wholeEnd = first + length - decimals - point.size();
    digits::PutBefore(wholeEnd + point.size(), point);
    char* groupStart = wholeEnd;
    for (std::size_t group = 0; group < groups; ++group)
        groupStart = digits::PutBefore(groupStart - 3, thousands);

    std::uint64_t n = value.n;
    int place = value.exponent;
    char* out = wholeEnd + point.size() - std::min(place, 0);
    for (; place <= -3 && n != 0; place += 3, n /= 1000) {
        out -= 3;
        digits::PutGroupBefore(out + 3, n % 1000);
    }
    for (; place < 0 && n != 0; ++place)
        *--out = digits::TakeLastDigit(n);
    if (n != 0)
        digits::PutWholeDigits(wholeEnd, place, n, thousands.size());
}

// The fixed form of a value and a layout that do not fit each other, as the
// pair that does: the decimals down to the value's last digit, a zero at the
// units, counts from 0 up. Out of line: no number rule gives such a pair.
[[gnu::cold]] [[gnu::noinline]] inline void AppendFitted(
    std::string& text, bool negative, DecimalNumber value, FixedLayout layout, const LocaleSeparators& separators)
{
    layout.decimals = std::max(layout.decimals, 0);
    layout.minIntegerDigits = std::max(layout.minIntegerDigits, 0);
    if (value.n == 0) {
        value.exponent = 0;
    } else if (value.exponent > kLargestExponent) {
        throw std::length_error("AppendFixedForm: more places than an int counts");
    } else if (value.exponent < -layout.decimals) {
        // -INT_MIN is no int: the one exponent below -INT_MAX rounds to it.
        value = RoundToUnit(value, std::max(value.exponent, -std::numeric_limits<int>::max()));
        layout.decimals = -value.exponent;
    }
    AppendFitting(text, negative, value, layout, separators);
}

}  // namespace fixed_form

// Appends `value` as "-12,345.678": the layout's decimals, or more where the
// value has digits below them, so that every digit shows; a zero is "0"
// (no minus sign) whatever its exponent.
// Example: {12345678, -3} with {3, 1, true} and {".", ","} adds "12,345.678".
inline void AppendFixedForm(std::string& text, bool negative, DecimalNumber value, const FixedLayout& layout,
    const LocaleSeparators& separators)
{
    // The room that AppendFitting counts holds the value only where the two fit.
    if (!fixed_form::Fits(value, layout)) [[unlikely]] {
        fixed_form::AppendFitted(text, negative, value, layout, separators);
        return;
    }
    fixed_form::AppendFitting(text, negative, value, layout, separators);
}

// Appends a value that is not zero as "-1.2346E5": its first digit, `point`
// and the other digits without trailing zeros, "E" and the exponent.
// Example: {123460, 0} with "," adds "1,2346E5".
inline void AppendExponentForm(std::string& text, bool negative, DecimalNumber value, std::string_view point)
{
    // The count of digits and that of the trailing zeros are independent
    // steps, which the processor runs side by side.
    const int count = DigitCount(value.n);
    std::uint64_t kept = value.n;
    int dropped = 0;
    for (; kept != 0 && kept % 10 == 0; kept /= 10)
        ++dropped;
    const int keptCount = count - dropped;
    const int exponent = value.exponent + count - 1;
    const auto exponentMagnitude = static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent);
    const int exponentDigits = exponentMagnitude < 10 ? 1
        : exponentMagnitude < 100                     ? 2
        : exponentMagnitude < 1000                    ? 3
                                                      : DigitCount(exponentMagnitude);
    const std::size_t pointSize = keptCount > 1 ? point.size() : 0;
    const std::size_t length = (negative ? 1 : 0) + static_cast<std::size_t>(keptCount) + pointSize + 1 +
        (exponent < 0 ? 1 : 0) + static_cast<std::size_t>(exponentDigits);
    const std::size_t start = text.size();
    text.append(length, '0');
    char* out = text.data() + start;
    if (negative)
        *out++ = '-';
    // The digits go where the point leaves the others; the first moves ahead of it.
    digits::PutDigitsBefore(out + pointSize + keptCount, kept);
    *out = out[pointSize];
    out = digits::PutBefore(out + 1 + pointSize, point.substr(0, pointSize)) + pointSize + keptCount - 1;
    *out++ = 'E';
    if (exponent < 0)
        *out++ = '-';
    digits::PutDigitsBefore(out + exponentDigits, exponentMagnitude);
}

}  // namespace wirecalc
