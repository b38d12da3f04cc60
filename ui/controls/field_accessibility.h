// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a numeric field appears to assistive technology: as the editable text
// inside it, which carries the field's name; the field's own frame is a
// nameless grouping, so the name is met once, where the focus is.

namespace wirecalc::ui {

// Registers the field's accessible interface with Qt; safe to call often.
void RegisterFieldAccessibility();

}  // namespace wirecalc::ui
