// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace wirecalc::ui {

// The application title, made from the program file's name: the directory
// dropped, everything from the first full stop on cut off, every letter
// after the first in lower case (the first keeps its case).
// Example: ApplicationTitle("C:/TOOLS/DODIZIDU.EXE") == "Dodizidu".
QString ApplicationTitle(const QString& programFile);

}  // namespace wirecalc::ui
