// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/calculator_glyph.h"

#include <QPainter>
#include <QPixmap>

namespace wirecalc::ui {
namespace {

constexpr int kSize = 13;

// The body, the display strip and three rows of three keys, in one colour;
// `offset` shifts the whole drawing (the greyed state's light relief).
void DrawCalculator(QPainter& painter, const QColor& color, QPoint offset)
{
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(1, 0) + offset, QSize(10, 12)));
    painter.fillRect(QRect(QPoint(3, 2) + offset, QSize(7, 2)), color);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.fillRect(QRect(QPoint(3 + 3 * column, 6 + 2 * row) + offset, QSize(2, 1)), color);
    }
}

QPixmap Picture(bool greyed)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (greyed) {
        DrawCalculator(painter, QColor(255, 255, 255), QPoint(1, 1));
        DrawCalculator(painter, QColor(128, 128, 128), QPoint(0, 0));
    } else {
        DrawCalculator(painter, QColor(0, 0, 0), QPoint(0, 0));
    }
    return pixmap;
}

}  // namespace

QIcon CalculatorGlyph()
{
    QIcon icon;
    icon.addPixmap(Picture(false), QIcon::Normal);
    icon.addPixmap(Picture(true), QIcon::Disabled);
    return icon;
}

}  // namespace wirecalc::ui
