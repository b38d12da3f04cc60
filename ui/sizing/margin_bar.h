// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A criterion's margin as a bar: how much of its limit the figure takes,
// green when met, red when not, with a mark at the limit.
#include <QPainter>
#include <QPalette>
#include <QRectF>

namespace wirecalc::ui::sizing {

// `share`: the figure over its limit (1 is at the limit).
void PaintMarginBar(QPainter& painter, const QRectF& area, double share, bool met, const QPalette& palette);

}  // namespace wirecalc::ui::sizing
