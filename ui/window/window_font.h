// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's fonts. The bitmap face "MS Sans Serif" has the cell and the
// advance widths the layout is made for, so every caption fills exactly the
// box the layout gives it. It has that one size only; a scalable face close
// in shape stands in at other sizes (a display of another density) and
// where it is missing. Where the faces come from is the desktop's matter
// (ui/desktop).
#include <QFont>

namespace wirecalc::ui {

// The window font's character height in pixels at 96 pixels per inch, the
// size the layout is stored for.
inline constexpr int kWindowFontHeight = 11;

// The font of the window and of every control but the banner: character
// height `pixelHeight` (11 at 96 pixels per inch, the bitmap face's size),
// regular.
QFont WindowFont(int pixelHeight);

// The banner lines' bold italic font. The bitmap face has no bold or italic
// cut, so the banner uses the scalable face of the same shape.
QFont BannerFont(int pixelHeight);

}  // namespace wirecalc::ui
