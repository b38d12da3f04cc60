// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRadioButton>

namespace wirecalc::ui {

// A radio button that a click anywhere in its box checks, as a person
// expects of the whole caption area, not only of the mark and the text.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget* parent = nullptr);

protected:
    bool hitButton(const QPoint& pos) const override;
};

}  // namespace wirecalc::ui
