// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/layout_scaling.h"

#include <cstdint>
#include <cstdlib>

namespace wirecalc::ui {

namespace {
// Converts stored lengths and font heights to the display's scale, with MulDiv doing the rounding
// for both. Fonts scale by pixels per inch over 96, rectangles by text height over 13.
constexpr int kReferencePixelsPerInch = 96;
}

int MulDiv(int value, int numerator, int denominator)
{
    // Widened first, since the product of two ints can overflow an int.
    const std::int64_t product = std::int64_t{value} * numerator;
    // Rounds on magnitudes so that ties move away from zero for either sign; the denominator must
    // not be zero. For 11 * 120 / 96: (2640 + 96) / 192 = 14.
    const std::int64_t magnitude = (std::llabs(product) * 2 + std::llabs(denominator)) / (2 * std::llabs(denominator));
    return static_cast<int>((product < 0) != (denominator < 0) ? -magnitude : magnitude);
}

int ScaledFontHeight(int pixelHeight, int pixelsPerInch)
{
    return MulDiv(pixelHeight, pixelsPerInch, kReferencePixelsPerInch);
}

LayoutScale::LayoutScale(int pixelsPerInch, int textHeight)
    : textHeight_(pixelsPerInch == kReferencePixelsPerInch ? kReferenceTextHeight : textHeight)
{}

QRect LayoutScale::apply(const QRect& stored) const
{
    const int left = apply(stored.x());
    const int top = apply(stored.y());
    // Scaling edges rather than sizes keeps touching controls touching. At text height 16, x 328
    // and width 185 give edges 404 and 631, so the width is 227, where scaling 185 alone would
    // give 228.
    const int right = apply(stored.x() + stored.width());
    const int bottom = apply(stored.y() + stored.height());
    return {left, top, right - left, bottom - top};
}

}  // namespace wirecalc::ui
