// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Creates the window's controls from its stored layout, and attaches their
// handlers once every stored value and check is in place.
#include "calc/locale_separators.h"
#include "ui/controls/user_feedback.h"
#include "ui/window/focus_navigation.h"
#include "ui/window/layout_scaling.h"

class QWidget;

namespace wirecalc::ui {

class TForm1;

// Creates every control of the layout into `client` (the window's client
// area), in the layout's order, with its stored settings and no handler, and
// registers each one that can take the focus with `navigation`. The numeric
// fields use `separators` and `feedback`, which outlive them.
void BuildForm(TForm1& form, QWidget* client, const LayoutScale& scale, const LocaleSeparators& separators,
    const UserFeedback& feedback, FocusNavigation& navigation);

// Connects each control's change or click event to its handler. A radio
// button's handler runs only when the button becomes checked.
void AttachHandlers(TForm1& form);

}  // namespace wirecalc::ui
