// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-circuit tab: the circuit's form on the left, its results on the
// right, recomputed on every change, and the decision of its section below
// them.
#include <QWidget>

#include "calc/locale_separators.h"
#include "schedule/circuit_row.h"

class QLabel;

namespace wirecalc::ui::sizing {

class CircuitForm;
class CircuitResults;
class DecisionTableModel;
class DecisionTableView;

class CircuitPage : public QWidget {
    Q_OBJECT
public:
    // Numbers are typed and shown with the user's locale separators.
    explicit CircuitPage(QWidget* parent = nullptr);

    // The circuit shown, as the user typed it.
    const schedule::CircuitRow& row() const;
    void setRow(const schedule::CircuitRow& row);

    // The circuit a new page starts with: 230 V on one phase, a copper PVC
    // cable on a wall (method C), a drop of at most 3 %.
    static schedule::CircuitRow NewCircuit();

    // Numbers are typed and shown with these from now on.
    void setSeparators(const LocaleSeparators& separators);

    CircuitForm* form() const { return form_; }
    CircuitResults* results() const { return results_; }
    DecisionTableModel* decisions() const { return decisions_; }

signals:
    // The user changed a text of the circuit.
    void rowChanged();

private:
    void recompute();

    LocaleSeparators separators_;
    CircuitForm* form_ = nullptr;
    CircuitResults* results_ = nullptr;
    DecisionTableModel* decisions_ = nullptr;
    DecisionTableView* decisionView_ = nullptr;
    QLabel* decisionCaption_ = nullptr;
};

}  // namespace wirecalc::ui::sizing
