// SPDX-License-Identifier: GPL-3.0-or-later
// wirecalc: the supply line of an electrical load, in one window.
#include "calc/calc_state.h"
#include "calc/locale_separators.h"
#include "ui/app/application.h"
#include "ui/app/error_display.h"
#include "ui/controls/user_feedback.h"
#include "ui/desktop/desktop.h"
#include "ui/window/tform1.h"

int main(int argc, char** argv)
{
    // The run's one calculation state and one set of separators, alive as
    // long as the program; the separators are in place before the window.
    wirecalc::CalcState state;
    wirecalc::LocaleSeparators separators = wirecalc::UserLocaleSeparators();
    wirecalc::ui::desktop::PrepareFonts();
    wirecalc::ui::Application application(argc, argv, separators);
    // Errors go to the application's error box, refused input beeps.
    const wirecalc::ui::UserFeedback feedback{wirecalc::ui::ShowErrorMessage, wirecalc::ui::Application::beep};
    wirecalc::ui::TForm1 Form1(state, separators, feedback, wirecalc::ui::Application::pixelsPerInch());
    Form1.show();
    return wirecalc::ui::Application::exec();
}
