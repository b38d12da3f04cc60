// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/circuit_page.h"

namespace wirecalc::ui::sizing {

CircuitPage::CircuitPage(QWidget* parent) : QWidget(parent)
{}

void CircuitPage::setRow(const schedule::CircuitRow& row)
{
    row_ = row;
}

}  // namespace wirecalc::ui::sizing
