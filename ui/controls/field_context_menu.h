// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numeric field's context menu: the edit box's usual one, with Paste
// going through the field's paste rule.
#include <QPoint>

#include <functional>

#include "ui/controls/user_feedback.h"

class QLineEdit;

namespace wirecalc::ui {

// Shows the menu of `edit` at `where` until it closes. Only Copy and Select
// All act unless `editable`; Paste runs `paste`.
void ShowFieldContextMenu(
    QLineEdit* edit, QPoint where, bool editable, const UserFeedback& feedback, const std::function<void()>& paste);

}  // namespace wirecalc::ui
