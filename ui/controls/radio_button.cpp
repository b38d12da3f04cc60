// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/radio_button.h"

namespace wirecalc::ui {

// Makes Qt's hit test accept a press anywhere in the widget's rectangle, edges included.
TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent)
{}

bool TRadioButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

}  // namespace wirecalc::ui
