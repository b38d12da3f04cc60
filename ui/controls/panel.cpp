#include "ui/controls/panel.h"

namespace wirecalc::ui {

TPanel::TPanel(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

}  // namespace wirecalc::ui
