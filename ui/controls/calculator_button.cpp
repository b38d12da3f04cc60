// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/calculator_button.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>

#include "ui/controls/calculator_glyph.h"
#include "ui/controls/calculator_popup.h"

namespace wirecalc::ui {
namespace {

// Keeps a 17-pixel button inside a line edit: the constructor reserves that width as right text
// margin and filters the edit's events, and eventFilter places the button again at each resize.
constexpr int kButtonWidth = 17;

}  // namespace

CalculatorButton::CalculatorButton(QLineEdit* edit) : QToolButton(edit), edit_(edit)
{
    setIcon(CalculatorGlyph());
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setAutoRaise(false);
    setAccessibleName(CalculatorPopup::accessibleTitle());
    edit->setTextMargins(0, 0, kButtonWidth, 0);
    edit->installEventFilter(this);
}

bool CalculatorButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::Resize) {
        const int frame = edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
        // With an edit 100 wide and 22 high and a frame of 2, the button lands at x 81, y 2, sized
        // 17 by 18.
        setGeometry(edit_->width() - frame - kButtonWidth, frame, kButtonWidth, edit_->height() - 2 * frame);
    }
    return QToolButton::eventFilter(watched, event);
}

}  // namespace wirecalc::ui
