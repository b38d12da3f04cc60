// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include "ui/window/window_font.h"

namespace wirecalc::ui {
namespace {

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

}  // namespace

void UseProgramFontConfiguration()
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

}  // namespace wirecalc::ui
