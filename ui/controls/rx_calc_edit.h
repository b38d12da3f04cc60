// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numeric field: a one-line edit with a small button at its right end
// that drops down a calculator. The field's state and rules are its model
// (numeric_field/field_model.h); this widget maps Qt's events to the model
// and shows what it says. Its text is the truth: every read of the value
// converts the text afresh, with the locale separators as they are then; so
// a change of the separators (QEvent::LocaleChange) first writes the text
// again from the stored number, with the new ones.
#include <QString>
#include <QWidget>

#include "calc/extended.h"
#include "calc/locale_separators.h"
#include "numeric_field/field_model.h"
#include "ui/controls/user_feedback.h"

namespace wirecalc::ui {

class CalculatorButton;
class CalculatorPopup;
class FieldEditBox;

class TRxCalcEdit : public QWidget {
    Q_OBJECT
public:
    // `separators` are read at each use; they and `feedback` outlive the
    // field.
    TRxCalcEdit(const LocaleSeparators& separators, const UserFeedback& feedback, QWidget* parent = nullptr);

    // The number of the current text, converted afresh; a text that is no
    // number reads 0. Never fails; always finite; stores nothing.
    wirecalc::Extended value() const { return model_.value(); }
    // value(), also stored as the field's number: the one its display shows
    // and Escape brings back. The window's handlers read the field this way.
    wirecalc::Extended readAndStoreValue();
    // Stores `value` unchanged and rewrites the text in the editing pattern
    // (empty for 0); emits changed() when the text changed.
    void setValue(wirecalc::Extended value);

    int decimalPlaces() const { return model_.decimalPlaces(); }
    void setDecimalPlaces(int places) { model_.setDecimalPlaces(places); }  // default 2; below 0 counts as 0

    QString displayFormat() const { return QString::fromStdString(model_.displayFormat()); }
    void setDisplayFormat(const QString& format);  // default ",0.##"

    // The field's text: what it holds while editing, also while the display
    // format or the calculator is shown in its place.
    QString text() const { return QString::fromStdString(model_.text()); }

    // Names the field for assistive technology. The name goes to the editable
    // text inside, which is what a screen reader meets when the field has the
    // focus; the field's own frame is not announced separately.
    void setAccessibleName(const QString& name);

    bool isCalculatorOpen() const { return model_.mode() == FieldMode::Calculator; }

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool handleEditEvent(QEvent* event);
    bool handleFocusOut(QFocusEvent* event);
    void rewriteText();
    bool paste(const QString& clipboardText);
    CalculatorPopup* calculatorPopup();

    // Does what the model answered (field_model.h); true when it took the key.
    bool act(const FieldOutcome& outcome);
    // Shows what the model says, then fires the change event when `changed`.
    void refresh(bool changed = false);

    const UserFeedback& feedback_;
    FieldModel model_;
    FieldEditBox* edit_;
    CalculatorButton* button_;
    CalculatorPopup* popup_ = nullptr;
};

}  // namespace wirecalc::ui
