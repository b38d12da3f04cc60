// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: its title and icon, the user's locale separators
// kept current, and the display density the window is laid out for.
#include <QApplication>

#include "calc/locale_separators.h"

namespace wirecalc::ui {

class Application : public QApplication {
    Q_OBJECT
public:
    // Titles the application after the program file (ApplicationTitle),
    // gives it the icon MAINICON, which every window of the program shows,
    // and the window font. `separators` are the program's, read again here
    // when the user's locale changes.
    Application(int& argc, char** argv, LocaleSeparators& separators);

    // The title that stands in the caption of every error box.
    static QString title();

    // The primary screen's logical pixels per inch, rounded.
    static int pixelsPerInch();

protected:
    // A change of the user's locale reads the separators again, then tells
    // every widget (QEvent::LocaleChange): the numeric fields write their
    // numbers again with the new separators, so that they still read as
    // shown. The results already shown keep theirs until the next
    // calculation.
    bool event(QEvent* event) override;

private:
    LocaleSeparators& separators_;
};

}  // namespace wirecalc::ui
