// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/field_events.h"

#include <QKeyEvent>

namespace wirecalc::ui {

// Sorts a key press by key code first, then as the paste shortcut, then by the text it produces;
// the first match wins, so Enter and Escape never count as characters.
FieldKey FieldKeyOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Down:
        // The keypad flag is masked out, but any further modifier, as in Ctrl+Alt+Down, fails the
        // comparison and goes on to the checks below.
        if ((event.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier)
            return FieldKey::AltDown;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return FieldKey::Enter;
    case Qt::Key_Escape:
        return FieldKey::Escape;
    case Qt::Key_Backspace:
        return FieldKey::Backspace;
    default:
        break;
    }
    if (event.matches(QKeySequence::Paste))
        return FieldKey::Paste;
    const QString text = event.text();
    if (!text.isEmpty() && text.at(0).isPrint() && !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return FieldKey::Character;
    return FieldKey::Other;
}

bool LeavesTheField(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace wirecalc::ui
