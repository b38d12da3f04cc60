// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's layout is stored for 96 pixels per inch, where "0" in the
// window font is 13 pixels high. On another pixel density the font height
// follows the density and, when the text height then differs from 13, the
// controls' edges follow the text height.
#include <QRect>

namespace wirecalc::ui {

// value * numerator / denominator, rounded half away from zero.
// Example: MulDiv(11, 120, 96) == 14.
int MulDiv(int value, int numerator, int denominator);

// The window font's pixel height on a display of `pixelsPerInch`.
// Example: ScaledFontHeight(11, 144) == 17.
int ScaledFontHeight(int pixelHeight, int pixelsPerInch);

// Scales each edge of a stored rectangle by textHeight / 13; the size
// follows from the scaled edges.
class LayoutScale {
public:
    static constexpr int kReferenceTextHeight = 13;

    LayoutScale() = default;
    // The scale for a window created at `pixelsPerInch` whose font has the
    // given text height; at 96 pixels per inch nothing is scaled.
    LayoutScale(int pixelsPerInch, int textHeight);

    bool isIdentity() const { return textHeight_ == kReferenceTextHeight; }
    int apply(int length) const { return MulDiv(length, textHeight_, kReferenceTextHeight); }
    QRect apply(const QRect& stored) const;

private:
    int textHeight_ = kReferenceTextHeight;
};

}  // namespace wirecalc::ui
