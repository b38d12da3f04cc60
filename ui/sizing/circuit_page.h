// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-circuit tab: the circuit's form and its results.
#include <QWidget>

#include "schedule/circuit_row.h"

namespace wirecalc::ui::sizing {

class CircuitPage : public QWidget {
    Q_OBJECT
public:
    explicit CircuitPage(QWidget* parent = nullptr);

    // The circuit shown, as the user typed it.
    const schedule::CircuitRow& row() const { return row_; }
    void setRow(const schedule::CircuitRow& row);

signals:
    // The user changed a text of the circuit.
    void rowChanged();

private:
    schedule::CircuitRow row_;
};

}  // namespace wirecalc::ui::sizing
