// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/schedule_page.h"

namespace wirecalc::ui::sizing {

SchedulePage::SchedulePage(QWidget* parent) : QWidget(parent)
{}

}  // namespace wirecalc::ui::sizing
