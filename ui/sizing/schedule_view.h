// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule's table view: a cell is edited by typing or F2 (a double
// click opens the row's circuit instead), and the header's context menu
// shows and hides columns.
#include <QTableView>

#include <vector>

class QMenu;

namespace wirecalc::ui::sizing {

class ScheduleView : public QTableView {
    Q_OBJECT
public:
    explicit ScheduleView(QWidget* parent = nullptr);

    // Shows the answers first: after the name and the feed stand the
    // section chosen, what limited it and the error, then the inputs and
    // the other results; the model's columns keep the batch's order.
    void setModel(QAbstractItemModel* model) override;

    // The rows with a selected cell, top to bottom; else the current row.
    std::vector<int> chosenRows() const;

    // The menu of columns the header's context menu shows, built afresh.
    QMenu* newColumnMenu(QWidget* parent);

signals:
    // A double click on a row, or on its number.
    void rowActivated(int row);
};

}  // namespace wirecalc::ui::sizing
