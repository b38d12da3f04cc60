// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/program_translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace wirecalc::ui::sizing {
namespace {

// Where the build puts the .qm files among the program's resources.
const QString kFolder = QStringLiteral(":/translations");

bool Install(QCoreApplication& application, const QLocale& locale, const QString& catalogue)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(locale, catalogue, QStringLiteral("_"), kFolder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace

bool InstallTranslations(QCoreApplication& application, const QLocale& locale)
{
    if (!Install(application, locale, QStringLiteral("wirecalc-sizing")))
        return false;
    // Qt's texts only beside the program's own: a window half in a language
    // the program does not speak would be worse than one in English.
    Install(application, locale, QStringLiteral("qtbase"));
    return true;
}

}  // namespace wirecalc::ui::sizing
