// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/panel.h"

#include "ui/controls/panel_accessible.h"

namespace wirecalc::ui {

// Gives the label its bevel and centring, and sees that the accessible factory is installed once a
// panel exists.
TPanel::TPanel(QWidget* parent) : QLabel(parent)
{
    InstallPanelAccessibility();
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

}  // namespace wirecalc::ui
