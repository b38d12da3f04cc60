// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wirecalc::ui {

// Makes a screen reader meet TForm1 as a window (frame), not as the bare
// scrolling area it is built on. The first call installs the factory.
void InstallFormAccessibility();

}  // namespace wirecalc::ui
