// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numeric field: a one-line edit with a small button at its right end
// that drops down a calculator. Its text is the truth: every read of value()
// converts the text afresh by the field rules (numeric_field/), with the locale
// separators as they are at that moment.
#include <QString>
#include <QWidget>

#include "calc/extended.h"
#include "calc/locale_separators.h"
#include "numeric_field/calculator_engine.h"

class QLineEdit;
class QToolButton;

namespace wirecalc::ui {

class CalculatorPopup;

class TRxCalcEdit : public QWidget {
    Q_OBJECT
public:
    // The field writes and reads numbers with `separators` as they are at
    // each use; they outlive the field.
    explicit TRxCalcEdit(const LocaleSeparators& separators, QWidget* parent = nullptr);

    // Converts the current text afresh and stores the result; a text that is
    // no number reads, and stores, 0. Never fails; always finite.
    wirecalc::Extended value();
    // Stores `value` unchanged and rewrites the text in the editing pattern
    // (empty for 0); emits changed() when the text changed.
    void setValue(wirecalc::Extended value);

    int decimalPlaces() const { return decimalPlaces_; }
    void setDecimalPlaces(int places);  // default 2; below 0 counts as 0

    QString displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format);  // default ",0.##"

    // The field's text: what it holds while editing, also while the display
    // format or the calculator is shown in its place.
    QString text() const;

    // Names the field for assistive technology. The name goes to the editable
    // text inside, which is what a screen reader meets when the field has the
    // focus; the field's own frame is not announced separately.
    void setAccessibleName(const QString& name);

    bool isCalculatorOpen() const { return mode_ == Mode::Calculator; }

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What the edit box shows: the display format without the focus, the
    // editing text with it, or the calculator's text while that is open.
    enum class Mode { Display, Editing, Calculator };

    bool handleKey(QKeyEvent* event);
    bool handleCalculatorKey(QKeyEvent* event);
    void handleFocusIn(QFocusEvent* event);
    bool handleFocusOut(QFocusEvent* event);
    void showContextMenu(QContextMenuEvent* event);
    void placeButton();

    void enter(Qt::FocusReason reason);
    void leave();
    void type(const QString& typed);
    void paste(const QString& clipboardText);
    void revert();
    QString withSelectionReplaced(const QString& insertion) const;

    void buttonClicked();
    CalculatorPopup* calculatorPopup();
    void openCalculator();
    void pressCalculator(CalculatorKey key);
    void takeResult(bool completePending);
    void closeCalculator();
    void showCalculatorText();

    QString editingTextOf(Extended value) const;
    void setEditingText(const QString& text, bool notify);
    void showInEdit(const QString& text, Qt::Alignment alignment);
    void storeValue(Extended value);
    void showDisplay();

    const LocaleSeparators& separators_;
    QLineEdit* edit_;
    QToolButton* button_;
    CalculatorPopup* popup_ = nullptr;
    CalculatorEngine engine_{0.0};
    Mode mode_ = Mode::Display;
    Extended value_ = 0.0L;
    QString editingText_;  // the field's text whenever the edit box shows something else
    int decimalPlaces_ = 2;
    QString displayFormat_ = QStringLiteral(",0.##");
    bool rewriting_ = false;  // the edit box changes by the field's own hand
};

}  // namespace wirecalc::ui
