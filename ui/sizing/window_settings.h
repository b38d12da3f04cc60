// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window keeps from one run to the next, in the user's settings
// (QSettings: a file in the user's configuration folder, HKCU on Windows).
#include <QByteArray>
#include <QString>

#include "schedule/circuit_row.h"

namespace wirecalc::ui::sizing {

// The organisation and program names the settings are kept under; main
// gives them to the application before the window reads its settings.
void NameTheProgram();

struct WindowSettings {
    QByteArray geometry;           // QWidget::saveGeometry's
    int currentTab = 0;            // the tab shown
    QString scheduleFile;          // the schedule last opened or saved, empty for none
    schedule::CircuitRow circuit;  // the circuit tab's texts
};

WindowSettings ReadWindowSettings();
void WriteWindowSettings(const WindowSettings& settings);

// Drops a schedule file that can no longer be opened, keeping the rest.
void ForgetScheduleFile();

}  // namespace wirecalc::ui::sizing
