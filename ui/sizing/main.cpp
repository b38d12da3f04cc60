// SPDX-License-Identifier: GPL-3.0-or-later
// wirecalc-sizing: which cable a circuit needs, and why, in a window.
#include <QApplication>

#include "ui/sizing/sizing_window.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    wirecalc::ui::sizing::SizingWindow window;
    window.show();
    return QApplication::exec();
}
