#include "ui/window/window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace wirecalc::ui {
namespace {

// Wine ships its faces outside the fontconfig search path. The face has
// one size, the window font's at 96 pixels per inch.
constexpr auto kBitmapFaceFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";

void RegisterBitmapFace()
{
    static const bool registered = QFontDatabase::addApplicationFont(QString::fromLatin1(kBitmapFaceFile)) >= 0;
    Q_UNUSED(registered);
}

}  // namespace

QFont WindowFont(int pixelHeight)
{
    QFont font;
    if (pixelHeight == kWindowFontHeight) {
        RegisterBitmapFace();
        font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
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
