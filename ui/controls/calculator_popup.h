// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drop-down calculator's window: its buttons and where it opens. It
// never takes the focus; the field keeps it and sends its keys to the
// calculator, and the field runs the arithmetic (numeric_field/calculator_engine.h).
#include <QFrame>

class QPushButton;

#include "calc/locale_separators.h"
#include "numeric_field/calculator_engine.h"

namespace wirecalc::ui {

class CalculatorPopup : public QFrame {
    Q_OBJECT
public:
    // What a screen reader calls the calculator: the pop-up and the field's
    // button that opens it.
    static QString accessibleTitle();

    // `field` owns the popup and is where it drops down from; its decimal
    // button shows the decimal separator of `separators` when it opens.
    CalculatorPopup(QWidget* field, const LocaleSeparators& separators);

    // Shows the popup under the field, or above it when the screen has no
    // room below, and starts watching for presses outside it.
    void open();
    void dismiss();

signals:
    void keyClicked(wirecalc::CalculatorKey key);
    // A mouse press somewhere else in the program while the popup is open.
    void pressedOutside(QWidget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPushButton* addButton(
        const QString& caption, const QString& accessibleName, CalculatorKey key, int row, int column, int rowSpan = 1);

    QWidget* field_;
    const LocaleSeparators& separators_;
    QPushButton* decimalButton_ = nullptr;  // captioned with the locale's separator when opened
};

}  // namespace wirecalc::ui
