// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_field/field_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/decimal_reading.h"

#include "numeric_field/decimal_digits.h"

namespace wirecalc {
namespace {

// A correctly rounded conversion only ever needs this many significant digits
// plus one sticky digit: every rounding boundary of the extended format (a
// midpoint between neighbours, the overflow threshold, half the smallest
// subnormal) has fewer than 11,600 significant decimal digits.
constexpr std::size_t kBoundaryDigits = 12000;

// Leading digits tried first. Almost every number is decided by them: the
// truncated value and the one a unit above it round alike.
constexpr std::size_t kQuickDigits = 40;

// Decimal exponents (of the leading digit) beyond which the result is known
// without converting: at least 1E4933 overflows the largest extended number
// (about 1.19E4932), and below 1E-4951 lies under half the smallest subnormal
// (about 3.65E-4951), which rounds to zero.
constexpr std::int64_t kOverflowExponent = 4933;
constexpr std::int64_t kZeroExponent = -4952;

// The exponent stops taking digits once it reaches this.
constexpr int kExponentLimit = 500;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t SkipSpaces(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    return pos;
}

std::size_t SkipDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// A number as the syntax reads it: integer digits, fraction digits and the
// written exponent, each digit string still with its zeros.
struct DecimalNumber {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;
};

std::optional<DecimalNumber> ReadSyntax(std::string_view text, std::string_view decimalSeparator)
{
    DecimalNumber number;
    std::size_t pos = SkipSpaces(text, 0);
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    std::size_t end = SkipDigits(text, pos);
    number.integerDigits = text.substr(pos, end - pos);
    pos = end;
    bool separator = false;
    if (!decimalSeparator.empty() && text.substr(pos).starts_with(decimalSeparator)) {
        separator = true;
        pos += decimalSeparator.size();
        end = SkipDigits(text, pos);
        number.fractionDigits = text.substr(pos, end - pos);
        pos = end;
    }
    if (number.integerDigits.empty() && !separator)
        return std::nullopt;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        int exponent = 0;
        while (pos < text.size() && IsDigit(text[pos]) && exponent < kExponentLimit) {
            exponent = exponent * 10 + (text[pos] - '0');
            ++pos;
        }
        number.exponent = negativeExponent ? -exponent : exponent;
    }
    if (SkipSpaces(text, pos) != text.size())
        return std::nullopt;
    return number;
}

// The significant digits of a number, leading and trailing zeros stripped,
// read across the gap between integer and fraction digits.
class SignificantDigits {
public:
    explicit SignificantDigits(const DecimalNumber& number)
        : integer_(number.integerDigits), fraction_(number.fractionDigits)
    {
        const std::size_t total = integer_.size() + fraction_.size();
        while (first_ < total && At(first_) == '0')
            ++first_;
        last_ = total;
        while (last_ > first_ && At(last_ - 1) == '0')
            --last_;
        // Position of the leading digit relative to the decimal point.
        leadExponent_ =
            static_cast<std::int64_t>(integer_.size()) - 1 - static_cast<std::int64_t>(first_) + number.exponent;
    }

    bool empty() const { return first_ == last_; }
    std::size_t size() const { return last_ - first_; }
    std::int64_t leadExponent() const { return leadExponent_; }

    // The first `count` significant digits.
    std::string Leading(std::size_t count) const
    {
        std::string digits;
        digits.reserve(count + 1);
        const std::size_t end = first_ + count;
        if (first_ < integer_.size())
            digits.append(integer_, first_, std::min(end, integer_.size()) - first_);
        if (end > integer_.size()) {
            const std::size_t from = std::max(first_, integer_.size()) - integer_.size();
            digits.append(fraction_, from, end - integer_.size() - from);
        }
        return digits;
    }

private:
    char At(std::size_t index) const
    {
        return index < integer_.size() ? integer_[index] : fraction_[index - integer_.size()];
    }

    std::string_view integer_;
    std::string_view fraction_;
    std::size_t first_ = 0;
    std::size_t last_ = 0;
    std::int64_t leadExponent_ = 0;
};

// Correctly rounded conversion of d.ddd × 10^exponent.
Extended Convert(bool negative, const std::string& digits, std::int64_t exponent)
{
    std::string text;
    text.reserve(digits.size() + 16);
    if (negative)
        text += '-';
    text += digits[0];
    text += '.';
    text.append(digits, 1);
    text += 'e';
    text += std::to_string(exponent);
    return platform::ReadDecimal(text);
}

// Adds one unit in the last place to a digit string of fixed length; a carry
// out of the first digit gives "1" and a higher exponent.
void Increment(std::string& digits, std::int64_t& exponent)
{
    if (AddUnitInLastPlace(digits)) {
        digits.pop_back();
        ++exponent;
    }
}

Extended ConvertSignificant(bool negative, const SignificantDigits& digits)
{
    const std::int64_t exponent = digits.leadExponent();
    if (digits.size() <= kQuickDigits)
        return Convert(negative, digits.Leading(digits.size()), exponent);

    // The true value lies between the truncated digits and one unit above
    // them; rounding is monotonic, so when both ends round alike, so does it.
    std::string low = digits.Leading(kQuickDigits);
    const Extended lowValue = Convert(negative, low, exponent);
    std::string high = low;
    std::int64_t highExponent = exponent;
    Increment(high, highExponent);
    if (Convert(negative, high, highExponent) == lowValue)
        return lowValue;

    // Near a rounding boundary: enough digits to decide it, and a sticky
    // digit standing for everything after them.
    if (digits.size() <= kBoundaryDigits)
        return Convert(negative, digits.Leading(digits.size()), exponent);
    std::string sticky = digits.Leading(kBoundaryDigits);
    sticky += '1';
    return Convert(negative, sticky, exponent);
}

}  // namespace

std::string NormalizeFieldText(std::string_view text, const LocaleSeparators& separators)
{
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return "0";
    text = text.substr(begin, text.find_last_not_of(' ') - begin + 1);

    // One pass: thousands separators dropped, "." and "," that are no
    // locale separator turned into the decimal separator.
    const std::string& decimal = separators.decimal;
    const std::string& thousands = separators.thousands;
    const bool dropThousands = decimal != thousands && !thousands.empty();
    const bool mapPoint = decimal != "." && thousands != ".";
    const bool mapComma = decimal != "," && thousands != ",";
    // The characters that may start something to change, looked up by byte.
    std::array<bool, 256> special{};
    special[static_cast<unsigned char>('.')] = mapPoint;
    special[static_cast<unsigned char>(',')] = mapComma;
    if (dropThousands)
        special[static_cast<unsigned char>(thousands[0])] = true;
    std::string result;
    result.reserve(text.size());
    std::size_t copied = 0;  // text before this is in result; plain runs go in whole
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (!special[static_cast<unsigned char>(c)])
            continue;
        if (dropThousands && text.substr(pos).starts_with(thousands)) {
            result.append(text, copied, pos - copied);
            pos += thousands.size() - 1;
            copied = pos + 1;
        } else if ((c == '.' && mapPoint) || (c == ',' && mapComma)) {
            result.append(text, copied, pos - copied);
            result += decimal;
            copied = pos + 1;
        }
    }
    result.append(text, copied);
    if (result.empty())
        return "0";
    if (result == "-")
        return "-0";
    return result;
}

std::optional<Extended> ParseFieldNumber(std::string_view text, std::string_view decimalSeparator)
{
    const std::optional<DecimalNumber> number = ReadSyntax(text, decimalSeparator);
    if (!number)
        return std::nullopt;
    const SignificantDigits digits(*number);
    const Extended zero = number->negative ? -0.0L : 0.0L;
    if (digits.empty() || digits.leadExponent() <= kZeroExponent)
        return zero;
    if (digits.leadExponent() >= kOverflowExponent)
        return std::nullopt;
    const Extended value = ConvertSignificant(number->negative, digits);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

bool IsFieldNumber(std::string_view text, std::string_view decimalSeparator)
{
    const std::optional<DecimalNumber> number = ReadSyntax(text, decimalSeparator);
    if (!number)
        return false;
    // Below 10^4932 every value rounds to a finite extended number (the
    // largest is about 1.19 * 10^4932), and underflow only gives a small or
    // zero one; just the last decade needs the conversion to decide.
    const SignificantDigits digits(*number);
    if (digits.empty() || digits.leadExponent() < kOverflowExponent - 1)
        return true;
    return ParseFieldNumber(text, decimalSeparator).has_value();
}

std::optional<Extended> ConvertFieldText(std::string_view text, const LocaleSeparators& separators)
{
    return ParseFieldNumber(NormalizeFieldText(text, separators), separators.decimal);
}

}  // namespace wirecalc
