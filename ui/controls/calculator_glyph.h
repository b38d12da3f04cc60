// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>

namespace wirecalc::ui {

// The picture on a numeric field's button: a small pocket calculator, in two
// states, normal and greyed for a disabled field.
QIcon CalculatorGlyph();

}  // namespace wirecalc::ui
