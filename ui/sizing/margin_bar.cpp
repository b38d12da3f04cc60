// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/margin_bar.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "ui/sizing/verdict_colours.h"

namespace wirecalc::ui::sizing {
namespace {

// The limit's mark stands at this part of the bar, so that a figure above
// the limit shows how far above, up to 1.25 times it.
constexpr double kLimitAt = 0.8;

}  // namespace

MarginBar::MarginBar(QWidget* parent) : QWidget(parent)
{
    setMinimumWidth(80);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MarginBar::setMargin(double share, bool met)
{
    share_ = std::isfinite(share) ? std::max(share, 0.0) : 0.0;
    met_ = met;
    update();
}

QSize MarginBar::sizeHint() const
{
    return {120, fontMetrics().height() - 2};
}

void MarginBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF track = QRectF(rect()).adjusted(0.5, 2.5, -0.5, -2.5);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(track);
    const double filled = std::min(share_ * kLimitAt, 1.0) * track.width();
    painter.fillRect(QRectF(track.left(), track.top(), filled, track.height()), VerdictColour(met_));
    const double limit = track.left() + kLimitAt * track.width();
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    painter.drawLine(QPointF(limit, rect().top()), QPointF(limit, rect().bottom()));
}

}  // namespace wirecalc::ui::sizing
