// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small button at the right end of a numeric field's edit box that drops
// down its calculator. It takes no focus, and keeps its place inside the
// box's frame, clear of the text, when the box is resized.
#include <QToolButton>

class QLineEdit;

namespace wirecalc::ui {

class CalculatorButton : public QToolButton {
public:
    explicit CalculatorButton(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
};

}  // namespace wirecalc::ui
