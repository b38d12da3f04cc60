// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wirecalc::ui {

// Gives fontconfig a configuration of the program's own that knows only the
// faces the program shows: Wine's bitmap "MS Sans Serif", Liberation Sans
// and, for characters those lack, DejaVu Sans. The system's configuration
// (dozens of files) is not parsed and its every installed face not listed,
// which is most of a small Qt program's start-up. Call it before the
// application object exists; when anything fails, the system's
// configuration stays in force.
void UseProgramFontConfiguration();

}  // namespace wirecalc::ui
