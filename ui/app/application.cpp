// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/application.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QScreen>
#include <QWidget>

#include <vector>

#include "calc/locale_separators.h"
#include "ui/app/app_title.h"
#include "ui/desktop/desktop.h"
#include "ui/window/layout_scaling.h"
#include "ui/window/window_font.h"

namespace wirecalc::ui {
namespace {

// The icon resource is an XPM picture, whose text is C: the picture is its
// quoted strings. Reading them here spares the start-up the search for
// image-format plug-ins that a QImageReader makes.
QImage ReadXpm(const QByteArray& text)
{
    std::vector<QByteArray> lines;
    for (qsizetype open = text.indexOf('"'); open >= 0; open = text.indexOf('"', open + 1)) {
        const qsizetype close = text.indexOf('"', open + 1);
        if (close < 0)
            break;
        lines.push_back(text.mid(open + 1, close - open - 1));
        open = close;
    }
    std::vector<const char*> pointers;
    for (const QByteArray& line : lines)
        pointers.push_back(line.constData());
    return pointers.empty() ? QImage() : QImage(pointers.data());
}

}  // namespace

Application::Application(int& argc, char** argv, LocaleSeparators& separators)
    : QApplication(argc, argv), separators_(separators)
{
    setApplicationName(ApplicationTitle(applicationFilePath()));
    desktop::JoinDesktop(*this);
    setWindowIcon(QIcon(QPixmap::fromImage(ReadXpm(QResource(QStringLiteral(":/MAINICON")).uncompressedData()))));
    // The program's one font, also in its pop-up windows and message boxes:
    // no second face is loaded at start-up.
    setFont(WindowFont(ScaledFontHeight(kWindowFontHeight, pixelsPerInch())));
}

QString Application::title()
{
    return applicationName();
}

int Application::pixelsPerInch()
{
    return qRound(primaryScreen()->logicalDotsPerInchY());
}

bool Application::event(QEvent* event)
{
    if (event->type() != QEvent::LocaleChange)
        return QApplication::event(event);
    separators_ = UserLocaleSeparators();
    const bool handled = QApplication::event(event);
    for (QWidget* widget : allWidgets())
        sendEvent(widget, event);
    return handled;
}

}  // namespace wirecalc::ui
