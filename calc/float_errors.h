// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three floating-point errors of the calculation. They are exceptions:
// the window's handler guard catches them and shows what() in the error box.
#include <stdexcept>

namespace wirecalc {

class FloatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// 0 / 0, or any other operation without a meaningful result.
class EInvalidOp : public FloatError {
public:
    EInvalidOp() : FloatError("Invalid floating point operation") {}
};

// A non-zero number divided by zero.
class EZeroDivide : public FloatError {
public:
    EZeroDivide() : FloatError("Floating point division by zero") {}
};

// A result too large for where it is stored (a 32-bit float, or a double in
// the field's calculator).
class EOverflow : public FloatError {
public:
    EOverflow() : FloatError("Floating point overflow") {}
};

}  // namespace wirecalc
