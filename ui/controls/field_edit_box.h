// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numeric field's edit box: it shows what the field's model says, tells
// the field of the user's own edits, and says where an insertion would go.
#include <QLineEdit>

#include "numeric_field/field_model.h"

namespace wirecalc::ui {

class FieldEditBox : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldEditBox(QWidget* parent);

    // The text is set only when it differs, so that the caret, the selection
    // and the undo steps survive a view that did not change.
    void showView(const FieldView& view);

    // The text before and after the selection, or the caret (UTF-8).
    TextAround aroundSelection() const;

signals:
    // The user changed the text: a key, a cut, an undo, an insertion; not
    // showView.
    void edited(const QString& text);

private:
    bool showing_ = false;
};

}  // namespace wirecalc::ui
