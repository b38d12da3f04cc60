// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the keys that the numeric field tells apart a key press is.
#include "numeric_field/field_model.h"

class QKeyEvent;

namespace wirecalc::ui {

// Alt+Down (the keypad's too), Enter or Return, Escape, Backspace, the paste
// shortcut, printable text without Ctrl or Meta, or another key.
FieldKey FieldKeyOf(const QKeyEvent& event);

}  // namespace wirecalc::ui
