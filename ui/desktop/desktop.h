// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window program does differently on each desktop: where its faces
// come from and how it hears of the user's changes. One source file a
// platform answers it.
#include <QStringList>

class QApplication;

namespace wirecalc::ui::desktop {

// Call before the application object exists: makes the program's faces
// known to the font system in the fastest way the desktop allows.
void PrepareFonts();

// The faces of the window font at the layout's own size, first choice first:
// the bitmap "MS Sans Serif" (made known to Qt here where the desktop does
// not list it), then the scalable faces.
QStringList BitmapFaces();

// The scalable faces close in shape to "MS Sans Serif", first choice first:
// the window font at other sizes, and the banner.
QStringList ScalableFaces();

// Ties the running application to the desktop. Where the desktop tells a
// running program that the user changed the regional settings (Windows),
// the application gets a QEvent::LocaleChange for each such notice.
void JoinDesktop(QApplication& application);

}  // namespace wirecalc::ui::desktop
