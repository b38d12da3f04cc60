// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace wirecalc::ui {
namespace {

constexpr auto kBitmapFamily = "MS Sans Serif";

// Makes the bitmap face known to Qt, unless the program's font
// configuration already lists it.
void RegisterBitmapFace()
{
    static const bool registered = QFontDatabase::families().contains(QLatin1String(kBitmapFamily)) ||
        QFontDatabase::addApplicationFont(QString::fromLatin1(kBitmapFaceFile)) >= 0;
    Q_UNUSED(registered);
}

}  // namespace

QFont WindowFont(int pixelHeight)
{
    QFont font;
    // The bitmap face has the one size, the window font's at 96 pixels per inch.
    if (pixelHeight == kWindowFontHeight) {
        RegisterBitmapFace();
        font.setFamilies({QLatin1String(kBitmapFamily), QStringLiteral("Liberation Sans")});
    } else {
        font.setFamilies({QStringLiteral("Liberation Sans")});
    }
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

QFont BannerFont(int pixelHeight)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    font.setItalic(true);
    // Its fixed texts need no other face to fill in missing characters.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace wirecalc::ui
