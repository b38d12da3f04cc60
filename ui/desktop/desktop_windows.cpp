// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows desktop: the system lists the faces, and tells every top-level
// window when the user changes the regional settings.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>

#include <cwchar>

#include <windows.h>

#include "ui/desktop/desktop.h"

namespace wirecalc::ui::desktop {
namespace {

// Windows broadcasts WM_SETTINGCHANGE with the section name "intl" after a
// change of the regional settings; Qt itself passes it on to no one.
class RegionalSettingsWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
            std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") == 0) {
            QEvent change(QEvent::LocaleChange);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        }
        return false;  // every other window and filter sees it too
    }
};

}  // namespace

// Windows lists its own faces to Qt.
void PrepareFonts()
{}

// "MS Sans Serif" is one of Windows' own faces.
QStringList BitmapFaces()
{
    return QStringList{QStringLiteral("MS Sans Serif")} + ScalableFaces();
}

// Arial has the metrics of the Liberation Sans that the Linux build shows;
// where it is missing (Wine without Microsoft's faces), Liberation Sans.
QStringList ScalableFaces()
{
    return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
}

void JoinDesktop(QApplication& application)
{
    static RegionalSettingsWatch watch;
    application.installNativeEventFilter(&watch);
}

}  // namespace wirecalc::ui::desktop
