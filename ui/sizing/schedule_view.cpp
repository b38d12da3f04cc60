// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/schedule_view.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>

#include <algorithm>

#include "ui/sizing/schedule_columns.h"

namespace wirecalc::ui::sizing {

ScheduleView::ScheduleView(QWidget* parent) : QTableView(parent)
{
    // DoubleClicked is left out, since a double click opens the circuit and would otherwise start
    // an editor as well.
    setEditTriggers(
        QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    // Every row the same height: the view then lays out 10,000 rows without
    // measuring them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    setAccessibleName(tr("Schedule"));
    setAccessibleDescription(tr("One circuit a row: its inputs, then its results and why it fails. Type to edit a "
                                "cell; a double click opens the circuit on its own."));

    connect(this, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex& index) { emit rowActivated(index.row()); });
    // The vertical header's section number is the model's row, so it can be passed on as it is.
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this, &ScheduleView::rowActivated);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = newColumnMenu(this);
        // The menu is a child of the view and would otherwise stay until the view goes, one more
        // for each request. popup() returns at once, so it cannot live on the stack either.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(horizontalHeader()->viewport()->mapToGlobal(at));
    });
}

void ScheduleView::setModel(QAbstractItemModel* model)
{
    // First, because the header has no sections to move before it knows the model.
    QTableView::setModel(model);
    // The three columns go to this place and the two after it. moveSection() takes visual places,
    // and each move shifts others, so visualIndex() is asked anew each time.
    int place = kFirstInputColumn;
    for (const int column :
        {ColumnOf(schedule::ResultField::ChosenSection), ColumnOf(schedule::ResultField::LimitedBy), kErrorColumn})
        horizontalHeader()->moveSection(horizontalHeader()->visualIndex(column), place++);
}

// Needs a model, as there is no selection model without one. Sorting comes first because unique()
// drops only neighbouring doubles: cells in rows 3, 1 and 3 give 1 and 3.
std::vector<int> ScheduleView::chosenRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty() && currentIndex().isValid())
        rows.push_back(currentIndex().row());
    return rows;
}

QMenu* ScheduleView::newColumnMenu(QWidget* parent)
{
    auto* menu = new QMenu(tr("Columns"), parent);
    menu->setAccessibleName(tr("Columns shown"));
    QMenu* inputs = menu->addMenu(tr("&Inputs"));
    QMenu* results = menu->addMenu(tr("&Results"));
    for (int column = 0; column < kColumnCount; ++column) {
        const ColumnKind kind = KindOfColumn(column);
        // Columns that are neither input nor result go straight into the top menu.
        QMenu* into = kind == ColumnKind::Input ? inputs : (kind == ColumnKind::Result ? results : menu);
        const std::string_view name = ColumnName(column);
        QAction* shown = into->addAction(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        shown->setCheckable(true);
        // Set before toggled is connected, so building the menu does not itself show or hide a
        // column.
        shown->setChecked(!isColumnHidden(column));
        connect(shown, &QAction::toggled, this, [this, column](bool on) { setColumnHidden(column, !on); });
    }
    return menu;
}

}  // namespace wirecalc::ui::sizing
