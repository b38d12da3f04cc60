#include "ui/app/application.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include "calc/locale_separators.h"
#include "ui/app/app_title.h"

namespace wirecalc::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(ApplicationTitle(applicationFilePath()));
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(QStringLiteral(":/MAINICON"), "XPM"))));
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
    if (event->type() == QEvent::LocaleChange)
        ReadLocaleSeparators();
    return QApplication::event(event);
}

}  // namespace wirecalc::ui
