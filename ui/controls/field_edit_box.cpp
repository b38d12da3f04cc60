// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/field_edit_box.h"

#include <limits>

namespace wirecalc::ui {

// A line edit that separates the user's edits from the model's: textChanged is passed on as edited
// unless showView is at work, which the showing_ flag marks.
FieldEditBox::FieldEditBox(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());  // no length limit
    setAcceptDrops(false);                          // dropped text would bypass the field's rules
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_)
            emit edited(text);
    });
}

void FieldEditBox::showView(const FieldView& view)
{
    const QString shown = QString::fromStdString(view.text);
    // setText emits textChanged before it returns, so the flag must be up first, or the model's
    // own text would come back as an edit.
    showing_ = true;
    if (text() != shown)
        setText(shown);
    setAlignment((view.alignment == FieldAlignment::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    setReadOnly(view.readOnly);
    showing_ = false;
}

TextAround FieldEditBox::aroundSelection() const
{
    // With "2." selected in "12.5", start is 1 and end 3, giving "1" and "5".
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? start + selectionLength() : start;
    return {text().left(start).toStdString(), text().mid(end).toStdString()};
}

}  // namespace wirecalc::ui
