// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the numeric field reads Qt's key and focus events.
#include <Qt>

#include "numeric_field/field_model.h"

class QKeyEvent;

namespace wirecalc::ui {

// Alt+Down (the keypad's too), Enter or Return, Escape, Backspace, the paste
// shortcut, printable text without Ctrl or Meta, or another key.
FieldKey FieldKeyOf(const QKeyEvent& event);

// Whether losing the focus for `reason` leaves the field. Leaving for another
// window, or for a menu of its own, is no leaving: the field keeps its
// editing state until the focus comes back.
bool LeavesTheField(Qt::FocusReason reason);

}  // namespace wirecalc::ui
