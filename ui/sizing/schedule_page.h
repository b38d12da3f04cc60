// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule tab: a table of circuits, read from and written to the CSV
// that wirecalc-cli --batch reads and writes.
#include <QString>
#include <QWidget>

#include "schedule/circuit_row.h"

namespace wirecalc::ui::sizing {

class SchedulePage : public QWidget {
    Q_OBJECT
public:
    explicit SchedulePage(QWidget* parent = nullptr);

signals:
    // The user asked to see one circuit on its own (a double click on its row).
    void circuitActivated(const schedule::CircuitRow& row);
};

}  // namespace wirecalc::ui::sizing
