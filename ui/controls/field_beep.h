// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's default beep for refused input in the numeric fields.
#include <functional>

namespace wirecalc::ui {

void FieldBeep();

// Tests count the beeps: the observer is told of each one. An empty
// function leaves only the beep.
void SetFieldBeepObserver(std::function<void()> observer);

}  // namespace wirecalc::ui
