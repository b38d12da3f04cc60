// SPDX-License-Identifier: GPL-3.0-or-later
// wirecalc-sizing: which cable a circuit needs, and why, in a window.
#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "ui/sizing/program_translations.h"
#include "ui/sizing/sizing_window.h"
#include "ui/sizing/window_settings.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    wirecalc::ui::sizing::NameTheProgram();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/wirecalc-sizing.xpm")));
    wirecalc::ui::sizing::InstallTranslations(application, QLocale::system());
    wirecalc::ui::sizing::SizingWindow window;
    window.show();
    return QApplication::exec();
}
