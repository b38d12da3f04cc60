// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drop-down calculator's arithmetic: double precision, immediate
// execution left to right without precedence, as a desk calculator works.
#include <optional>
#include <string>
#include <string_view>

#include "calc/locale_separators.h"

namespace wirecalc {

enum class CalculatorKey {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    DecimalPoint,
    ChangeSign,
    Add,
    Subtract,
    Multiply,
    Divide,
    Equals,
    Percent,
    SquareRoot,
    Reciprocal,
    Clear,
    Backspace,
};

// The key a character typed into the field stands for: digits, the decimal
// separator ("." and "," too), "+", "-", "*", "/", "=", "%", "Q" square root,
// "R" reciprocal, "_" change of sign, "C" clear (either case).
std::optional<CalculatorKey> CalculatorKeyFor(std::string_view typed, const LocaleSeparators& separators);

// The calculator's text of a number: at most 15 significant digits, the
// locale's decimal separator, "E" and the exponent for very large or small
// magnitudes. Example: CalculatorText(1.0 / 3, {".", ","}) == "0.333333333333333".
std::string CalculatorText(double value, const LocaleSeparators& separators);

class CalculatorEngine {
public:
    // Shows `start`; typing a digit replaces it.
    explicit CalculatorEngine(double start);

    // Applies one key. Returns false when it calls for a beep: the key was
    // refused (any key but Clear while "Error" shows, a 16th digit, a second
    // decimal point) or it led to "Error" (division by 0, the square root of a
    // negative number, the reciprocal of 0). Throws EOverflow, with nothing
    // changed, when a result lies beyond the double range.
    bool Press(CalculatorKey key);

    bool IsError() const { return error_; }
    // The number shown (0 in the error state).
    double Value() const;
    // What the calculator shows: the digits being typed, a result, or "Error".
    std::string Text(const LocaleSeparators& separators) const;

private:
    enum class Operation { None, Add, Subtract, Multiply, Divide };

    bool TypeDigit(char digit);
    bool TypePoint();
    bool DeleteLast();
    void ChangeSign();
    bool Operate(Operation next);
    bool Finish(bool percent);
    bool Transform(CalculatorKey key);
    // acc op operand; false for a division by 0.
    bool Apply(Operation operation, double operand, double& result) const;
    void Show(double value);
    bool Fail();

    double accumulator_ = 0.0;
    Operation pending_ = Operation::None;
    double shown_ = 0.0;
    std::string entry_;  // the digits being typed, with "." as point; empty when a result shows
    bool error_ = false;
};

}  // namespace wirecalc
