// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/rx_label.h"

#include <QPainter>

namespace wirecalc::ui {

// Sizes and paints one line of text twice, offset by a pixel, and draws it itself instead of
// leaving it to QLabel.
TRxLabel::TRxLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QSize TRxLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // Text 40 pixels wide asks for 42, which leaves paintEvent an area of 40.
    return {metrics.horizontalAdvance(text()) + 2, metrics.height()};
}

void TRxLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect().adjusted(1, 0, -1, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(area.translated(-1, -1), Qt::AlignLeft | Qt::AlignTop, text());
    painter.setPen(palette().color(QPalette::WindowText));
    // Drawn second, so it covers the highlight where they overlap.
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, text());
}

}  // namespace wirecalc::ui
