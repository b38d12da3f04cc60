// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Help > About: the program, its version and its licence.
#include <QString>

class QWidget;

namespace wirecalc::ui::sizing {

// Rich text: the name and version, what the program is for, the licence.
QString AboutText();

// Modal over `parent`, until the user closes it.
void ShowAbout(QWidget* parent);

}  // namespace wirecalc::ui::sizing
