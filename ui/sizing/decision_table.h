// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The decision of a section choice as a table: the candidate sections as
// rows, the criteria asked for as columns, each cell the candidate's figure
// and whether it meets the criterion, the chosen row marked.
#include <QAbstractTableModel>
#include <QTableView>

#include <optional>
#include <vector>

#include "calc/locale_separators.h"
#include "schedule/candidate_checks.h"

namespace wirecalc::ui::sizing {

class DecisionTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // `asked`: the sizing::Criterion bits the choice checks; `chosen`: the
    // index in kNominalSections of the section chosen, if any.
    void setCandidates(std::vector<schedule::CandidateCheck> candidates, unsigned asked,
        std::optional<std::size_t> chosen, const LocaleSeparators& separators);

    // The row of the chosen section, if shown.
    std::optional<int> chosenRow() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // A column: the section, a criterion's, or the candidate's verdict.
    enum class Column { Section, Drop, Capacity, ShortCircuit, Disconnection, Verdict };
    struct Cell {
        QString text;
        std::optional<bool> met;  // none: nothing to judge
    };
    struct Row {
        std::vector<Cell> cells;
        bool chosen = false;
    };

    Cell cellOf(const schedule::CandidateCheck& candidate, Column column, bool chosen) const;

    std::vector<Column> columns_;
    std::vector<Row> rows_;
    LocaleSeparators separators_;
};

// The table's view: read-only, whole rows selected, the columns sized to
// their texts.
class DecisionTableView : public QTableView {
    Q_OBJECT
public:
    explicit DecisionTableView(QWidget* parent = nullptr);
};

}  // namespace wirecalc::ui::sizing
