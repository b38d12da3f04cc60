// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/window_font.h"

#include "ui/desktop/desktop.h"

namespace wirecalc::ui {

QFont WindowFont(int pixelHeight)
{
    QFont font;
    // The bitmap face has the one size, the window font's at 96 pixels per inch.
    font.setFamilies(pixelHeight == kWindowFontHeight ? desktop::BitmapFaces() : desktop::ScalableFaces());
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

QFont BannerFont(int pixelHeight)
{
    QFont font;
    font.setFamilies(desktop::ScalableFaces());
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    font.setItalic(true);
    // Its fixed texts need no other face to fill in missing characters.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace wirecalc::ui
