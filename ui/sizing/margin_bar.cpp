// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/margin_bar.h"

#include <algorithm>
#include <cmath>

#include "ui/sizing/verdict_colours.h"

namespace wirecalc::ui::sizing {
namespace {

// The limit's mark stands at this part of the bar, so that a figure above
// the limit shows how far above, up to 1.25 times it.
constexpr double kLimitAt = 0.8;

}  // namespace

void PaintMarginBar(QPainter& painter, const QRectF& area, double share, bool met, const QPalette& palette)
{
    const double shown = std::isfinite(share) ? std::max(share, 0.0) : 0.0;
    const QRectF track = area.adjusted(0.5, 2.5, -0.5, -2.5);
    painter.save();
    painter.setPen(palette.color(QPalette::Mid));
    painter.setBrush(palette.color(QPalette::Base));
    painter.drawRect(track);
    const double filled = std::min(shown * kLimitAt, 1.0) * track.width();
    painter.fillRect(QRectF(track.left(), track.top(), filled, track.height()), VerdictColour(met));
    const double limit = track.left() + kLimitAt * track.width();
    painter.setPen(QPen(palette.color(QPalette::WindowText), 2));
    painter.drawLine(QPointF(limit, area.top()), QPointF(limit, area.bottom()));
    painter.restore();
}

}  // namespace wirecalc::ui::sizing
