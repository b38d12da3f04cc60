// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/radio_group.h"

#include <QPainter>
#include <qdrawutil.h>

namespace wirecalc::ui {

// Paints an etched frame and its caption in place of the group box's own look, and keeps focus it
// is given.
TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent)
{
    // Tab and clicks pass it by; an explicit setFocus() still works.
    setFocusPolicy(Qt::NoFocus);
}

void TRadioGroup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // A font height of 13 gives 13 / 2 - 1 = 5.
    const int top = metrics.height() / 2 - 1;
    qDrawShadeRect(&painter, QRect(0, top, width(), height() - top), palette(), true, 1, 0);
    if (title().isEmpty())
        return;
    const QRect caption(8, 0, metrics.horizontalAdvance(title()), metrics.height());
    // Clears the etched line behind the caption before the text goes on.
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop, title());
}

void TRadioGroup::focusInEvent(QFocusEvent* event)
{
    // Past QGroupBox on purpose: its handler passes the focus on.
    QWidget::focusInEvent(event);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace wirecalc::ui
