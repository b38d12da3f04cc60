// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/about_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace wirecalc::ui::sizing {

QString AboutText()
{
    // The three-argument arg() fills all places in one pass, so a "%1" inside a translation stays
    // as text. Translations go in as HTML, unescaped.
    return QStringLiteral("<p><b>wirecalc-sizing %1</b></p><p>%2</p><p>%3</p>")
        .arg(QStringLiteral(WIRECALC_VERSION),
            QCoreApplication::translate("AboutBox",
                "Which cable a circuit needs, and why: every criterion of its sizing at a glance, the "
                "cable schedule and a report of the design."),
            QCoreApplication::translate("AboutBox",
                "Free software under the GNU General Public License, version 3 or any later version "
                "(GPL-3.0-or-later), with no warranty."));
}

void ShowAbout(QWidget* parent)
{
    // The box detects rich text by the tags in the string; without them it would show plain text.
    QMessageBox::about(parent, QCoreApplication::translate("AboutBox", "About wirecalc-sizing"), AboutText());
}

}  // namespace wirecalc::ui::sizing
