// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux desktop: fontconfig finds the faces, and the desktop entry gives
// the window its menu name and icon.
#include <QApplication>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include "ui/desktop/desktop.h"

namespace wirecalc::ui::desktop {
namespace {

// Wine's bitmap face (Debian's fonts-wine) has the cell and the advance
// widths of the Windows face, so every caption fills exactly the box the
// layout gives it; Debian ships it outside the fontconfig search path.
constexpr char kBitmapFaceFile[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr auto kBitmapFamily = "MS Sans Serif";

// The faces' folders from Debian's fonts-liberation and fonts-dejavu-core,
// and the caches that fc-cache keeps for them.
constexpr char kConfiguration[] = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>
)";

const FcChar8* Bytes(const char* text)
{
    return reinterpret_cast<const FcChar8*>(text);
}

// Makes the bitmap face known to Qt, unless the program's font
// configuration already lists it.
void RegisterBitmapFace()
{
    static const bool registered = QFontDatabase::families().contains(QLatin1String(kBitmapFamily)) ||
        QFontDatabase::addApplicationFont(QString::fromLatin1(kBitmapFaceFile)) >= 0;
    Q_UNUSED(registered);
}

}  // namespace

// fontconfig gets a configuration of the program's own that knows only the
// faces the program shows: the bitmap face, Liberation Sans and, for
// characters those lack, DejaVu Sans. The system's configuration (dozens of
// files) is not parsed and its every installed face not listed, which is
// most of a small Qt program's start-up. When anything fails, the system's
// configuration stays in force.
void PrepareFonts()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    if (FcConfigParseAndLoadFromMemory(config, Bytes(kConfiguration), FcFalse) &&
        FcConfigAppFontAddFile(config, Bytes(kBitmapFaceFile)) && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
}

QStringList BitmapFaces()
{
    RegisterBitmapFace();
    return QStringList{QLatin1String(kBitmapFamily)} + ScalableFaces();
}

// Liberation Sans has Arial's metrics.
QStringList ScalableFaces()
{
    return {QStringLiteral("Liberation Sans")};
}

// Lets the desktop match the window with its menu entry and icon. A Linux
// program's locale is its environment's, fixed at its start: no notice of a
// change comes.
void JoinDesktop(QApplication& application)
{
    application.setDesktopFileName(QStringLiteral(WIRECALC_APP_ID));
}

}  // namespace wirecalc::ui::desktop
