// SPDX-License-Identifier: GPL-3.0-or-later
// wirecalc: the supply line of an electrical load, in one window.
#include "calc/locale_separators.h"
#include "ui/app/application.h"
#include "ui/app/font_configuration.h"
#include "ui/window/tform1.h"

int main(int argc, char** argv)
{
    // The separators are in place before the window exists.
    wirecalc::ReadLocaleSeparators();
    wirecalc::ui::UseProgramFontConfiguration();
    wirecalc::ui::Application application(argc, argv);
    wirecalc::ui::TForm1 Form1(wirecalc::ui::Application::pixelsPerInch());
    Form1.show();
    return wirecalc::ui::Application::exec();
}
