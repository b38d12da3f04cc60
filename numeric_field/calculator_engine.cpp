// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_field/calculator_engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "calc/float_errors.h"

namespace wirecalc {
namespace {

// Works a pocket calculator one key at a time, strictly from left to right without operator
// precedence. Press sends each key to a handler. The number being typed lives as text in entry_,
// always with "." as its point; when entry_ is empty, shown_ is the current number. An operator
// stores its left side in accumulator_ and itself in pending_, and Apply joins them with the next
// number. A failed step sets error_, which blocks every key but Clear.
constexpr int kMaxDigits = 15;

// Throws before the callers store anything, so a key that overflows leaves the engine as it was.
double Checked(double result)
{
    if (std::isinf(result))
        throw EOverflow();
    return result;
}

// "0.25" counts as 2 digits and "-0.5" as 1.
int DigitCount(std::string_view entry)
{
    const auto digits = std::count_if(entry.begin(), entry.end(), [](char c) { return c >= '0' && c <= '9'; });
    // A lone "0" before the point is no typed digit.
    const bool leadingZero = entry.starts_with("0") || entry.starts_with("-0");
    return static_cast<int>(digits) - (leadingZero ? 1 : 0);
}

std::string WithSeparator(std::string text, const LocaleSeparators& separators)
{
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, separators.decimal);
    return text;
}

}  // namespace

// Both "." and "," type the point in every locale. The test for an empty decimal separator keeps
// an empty typed text from matching it.
std::optional<CalculatorKey> CalculatorKeyFor(std::string_view typed, const LocaleSeparators& separators)
{
    if (typed.size() == 1 && typed[0] >= '0' && typed[0] <= '9')
        return static_cast<CalculatorKey>(static_cast<int>(CalculatorKey::Digit0) + (typed[0] - '0'));
    if (typed == "." || typed == "," || (!separators.decimal.empty() && typed == separators.decimal))
        return CalculatorKey::DecimalPoint;
    static constexpr std::pair<std::string_view, CalculatorKey> kKeys[] = {
        {"+", CalculatorKey::Add},
        {"-", CalculatorKey::Subtract},
        {"*", CalculatorKey::Multiply},
        {"/", CalculatorKey::Divide},
        {"=", CalculatorKey::Equals},
        {"%", CalculatorKey::Percent},
        {"Q", CalculatorKey::SquareRoot},
        {"q", CalculatorKey::SquareRoot},
        {"R", CalculatorKey::Reciprocal},
        {"r", CalculatorKey::Reciprocal},
        {"_", CalculatorKey::ChangeSign},
        {"C", CalculatorKey::Clear},
        {"c", CalculatorKey::Clear},
    };
    for (const auto& [text, key] : kKeys) {
        if (typed == text)
            return key;
    }
    return std::nullopt;
}

std::string CalculatorText(double value, const LocaleSeparators& separators)
{
    if (value == 0.0)
        return "0";  // never "-0"
    char buffer[32];
    // At 15 digits the longest text, with sign, point and an exponent such as e-308, is 22
    // characters, so the buffer always suffices.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kMaxDigits);
    std::string text(buffer, written.ptr);
    // "1e+20" and "1e-07" are written "1E20" and "1E-7".
    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        const bool negative = text[e + 1] == '-';
        // to_chars always writes a sign after the "e", so the exponent's digits start two places
        // on. Stripping zeros leaves at least one digit.
        std::string exponent = text.substr(e + 2);
        exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
        text = text.substr(0, e) + "E" + (negative ? "-" : "") + exponent;
    }
    return WithSeparator(std::move(text), separators);
}

CalculatorEngine::CalculatorEngine(double start) : shown_(start)
{}

// A typed entry takes precedence over shown_. from_chars ignores the locale, which suits the "."
// kept in entry_.
double CalculatorEngine::Value() const
{
    if (error_)
        return 0.0;
    if (entry_.empty())
        return shown_;
    double value = 0.0;
    std::from_chars(entry_.data(), entry_.data() + entry_.size(), value);
    return value;
}

std::string CalculatorEngine::Text(const LocaleSeparators& separators) const
{
    if (error_)
        return "Error";
    if (!entry_.empty())
        return WithSeparator(entry_, separators);
    return CalculatorText(shown_, separators);
}

// Returns false when the key is refused or leads to the error state. Overflow leaves as an
// exception instead.
bool CalculatorEngine::Press(CalculatorKey key)
{
    // Comes before the error check because Clear is the only way out of an error; the fresh engine
    // resets every field.
    if (key == CalculatorKey::Clear) {
        *this = CalculatorEngine(0.0);
        return true;
    }
    if (error_)
        return false;
    switch (key) {
    case CalculatorKey::DecimalPoint:
        return TypePoint();
    case CalculatorKey::Backspace:
        return DeleteLast();
    case CalculatorKey::ChangeSign:
        ChangeSign();
        return true;
    case CalculatorKey::Add:
        return Operate(Operation::Add);
    case CalculatorKey::Subtract:
        return Operate(Operation::Subtract);
    case CalculatorKey::Multiply:
        return Operate(Operation::Multiply);
    case CalculatorKey::Divide:
        return Operate(Operation::Divide);
    case CalculatorKey::Equals:
        return Finish(false);
    case CalculatorKey::Percent:
        return Finish(true);
    case CalculatorKey::SquareRoot:
    case CalculatorKey::Reciprocal:
        return Transform(key);
    // Every key not named above is taken as a digit, so a new key needs its own case.
    default:
        return TypeDigit(static_cast<char>('0' + static_cast<int>(key) - static_cast<int>(CalculatorKey::Digit0)));
    }
}

// With an empty entry_ the digit starts a new number in place of the shown result. "-0" followed
// by 5 becomes "-5".
bool CalculatorEngine::TypeDigit(char digit)
{
    if (entry_ == "0" || entry_ == "-0" || entry_.empty()) {
        entry_.erase(entry_.starts_with('-') ? 1 : 0);
        entry_.push_back(digit);  // replaces the lone zero, keeps a sign
        return true;
    }
    if (DigitCount(entry_) >= kMaxDigits)
        return false;
    entry_ += digit;
    return true;
}

bool CalculatorEngine::TypePoint()
{
    if (entry_.empty()) {
        entry_ = "0.";
        return true;
    }
    if (entry_.find('.') != std::string::npos)
        return false;
    entry_ += '.';
    return true;
}

// Deleting from "-5" leaves "0", not a bare sign or an empty entry, which would bring shown_ back.
bool CalculatorEngine::DeleteLast()
{
    if (entry_.empty())
        return true;  // a result is not edited
    entry_.pop_back();
    if (entry_.empty() || entry_ == "-")
        entry_.assign(1, '0');
    return true;
}

void CalculatorEngine::ChangeSign()
{
    if (entry_.empty())
        shown_ = -shown_;
    else if (entry_.starts_with('-'))
        entry_.erase(0, 1);
    else
        entry_.insert(0, 1, '-');
}

// Returns false only for division by zero. With no pending operation the operand itself is the
// result, so the first operator simply loads accumulator_.
bool CalculatorEngine::Apply(Operation operation, double operand, double& result) const
{
    switch (operation) {
    case Operation::Add:
        result = Checked(accumulator_ + operand);
        return true;
    case Operation::Subtract:
        result = Checked(accumulator_ - operand);
        return true;
    case Operation::Multiply:
        result = Checked(accumulator_ * operand);
        return true;
    case Operation::Divide:
        if (operand == 0.0)
            return false;
        result = Checked(accumulator_ / operand);
        return true;
    case Operation::None:
        result = operand;
        return true;
    }
    return true;
}

// 2 + 3 × 4 = gives 20: the × key first works out 2 + 3 and stores 5 as the new left side.
bool CalculatorEngine::Operate(Operation next)
{
    // Two operators in a row: the later one counts.
    if (pending_ != Operation::None && entry_.empty()) {
        pending_ = next;
        return true;
    }
    double result = 0.0;
    if (!Apply(pending_, Value(), result))
        return Fail();
    accumulator_ = result;
    Show(result);
    pending_ = next;
    return true;
}

bool CalculatorEngine::Finish(bool percent)
{
    double operand = Value();
    if (percent) {
        // a + b% adds b per cent of a; a × b% and a ÷ b% take b as a fraction.
        if (pending_ == Operation::Add || pending_ == Operation::Subtract) {
            // 200 + 10% takes 200 × 10 / 100 = 20 and shows 220. If the product overflows,
            // dividing first may still fit: 1e308 and 50 give 5e307.
            const double product = accumulator_ * operand;
            operand = std::isinf(product) ? Checked(accumulator_ / 100.0 * operand) : product / 100.0;
        } else {
            operand /= 100.0;
        }
    }
    double result = 0.0;
    if (!Apply(pending_, operand, result))
        return Fail();
    Show(result);
    // accumulator_ can keep its old value, since Apply does not read it while nothing is pending.
    pending_ = Operation::None;
    return true;
}

// Changes only the current number and leaves the pending operation waiting: 5 + 9 Q = gives 5 + 3
// = 8.
bool CalculatorEngine::Transform(CalculatorKey key)
{
    const double value = Value();
    if (key == CalculatorKey::SquareRoot) {
        if (value < 0.0)
            return Fail();
        Show(std::sqrt(value));
        return true;
    }
    if (value == 0.0)
        return Fail();
    Show(Checked(1.0 / value));
    return true;
}

// Clearing entry_ makes Value and Text use shown_, and makes the next digit begin a new number.
void CalculatorEngine::Show(double value)
{
    shown_ = value;
    entry_.clear();
}

// Returns false so that handlers can end with it. shown_ and accumulator_ keep their values, but
// error_ hides them until Clear.
bool CalculatorEngine::Fail()
{
    error_ = true;
    entry_.clear();
    pending_ = Operation::None;
    return false;
}

}  // namespace wirecalc
