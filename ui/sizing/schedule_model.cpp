// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/schedule_model.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QUndoStack>

#include <algorithm>
#include <iterator>
#include <utility>

#include "ui/sizing/schedule_columns.h"
#include "ui/sizing/schedule_commands.h"
#include "ui/sizing/schedule_sort.h"

namespace wirecalc::ui::sizing {
namespace {

// Holds the circuits with their sized outcomes and serves both to Qt's views. Whenever a row's
// texts are set, sized() computes its outcome, so data() reads stored texts and calculates
// nothing. A user's edit goes from setData() to the undo stack, whose command calls back into
// replaceCircuit(); the other commands use the insert, remove, move and reorder methods. Each of
// these announces its change to the views in the order Qt requires, with entries_ altered between
// the begin and end signals.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A tint of the palette's base towards red: the failed rows stand out in a
// light and a dark theme alike, their text keeping its contrast.
QColor FailedRowBackground()
{
    // Each channel goes a quarter of the way to the red: a white base (255, 255, 255) becomes
    // (246, 201, 201). The palette is read on each call, so a change of theme is followed.
    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    const QColor red(220, 40, 40);
    constexpr double kRedShare = 0.25;
    auto mix = [&](int from, int to) { return static_cast<int>(from + (to - from) * kRedShare); };
    return QColor(mix(base.red(), red.red()), mix(base.green(), red.green()), mix(base.blue(), red.blue()));
}

// Returns a reference into `row`, so writing through it changes the row. Only for name, from and
// input columns: the default branch treats whatever is left as an input, and setData() checks the
// flags first.
std::string& EditableText(schedule::CircuitRow& row, int column)
{
    switch (KindOfColumn(column)) {
    case ColumnKind::Name:
        return row.name;
    case ColumnKind::From:
        return row.from;
    default:
        return row[InputAt(column)];
    }
}

}  // namespace

ScheduleModel::ScheduleModel(QUndoStack* undoStack, const LocaleSeparators& separators, QObject* parent)
    : QAbstractTableModel(parent), undoStack_(undoStack), separators_(separators)
{}

int ScheduleModel::rowCount(const QModelIndex& parent) const
{
    // A table has rows under the invisible root only; a valid parent is a cell, which has no
    // children.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int ScheduleModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QString ScheduleModel::text(const Entry& entry, int column) const
{
    switch (KindOfColumn(column)) {
    case ColumnKind::Name:
        return FromUtf8(entry.row.name);
    case ColumnKind::From:
        return FromUtf8(entry.row.from);
    case ColumnKind::Input:
        return FromUtf8(entry.row[InputAt(column)]);
    case ColumnKind::Result:
        return FromUtf8(entry.outcome.results[ResultAt(column)]);
    case ColumnKind::Error:
        break;
    }
    return FromUtf8(entry.outcome.error);
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Entry& entry = entries_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    // The kind is tested first because InputAt() has a meaning for input columns only. An empty
    // faultyColumn equals no column, so a row without a bad value marks no cell.
    const bool faultyCell = KindOfColumn(column) == ColumnKind::Input && entry.outcome.faultyColumn == InputAt(column);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(entry, column);
    case Qt::ToolTipRole:
        if (entry.outcome.failed)
            return FromUtf8(entry.outcome.error);
        return {};
    case Qt::BackgroundRole:
        if (entry.outcome.failed)
            return FailedRowBackground();
        return {};
    case Qt::FontRole:
        // Bold marks where to look: the input at fault, and the error cell of any failed row.
        if (faultyCell || (entry.outcome.failed && column == kErrorColumn)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::AccessibleDescriptionRole:
        // The cell at fault gets its own wording before the row's general one, since its row has
        // failed as well.
        if (faultyCell)
            return tr("This value is at fault: %1").arg(FromUtf8(entry.outcome.error));
        if (entry.outcome.failed)
            return tr("This circuit fails: %1").arg(FromUtf8(entry.outcome.error));
        return {};
    case RowFailedRole:
        return entry.outcome.failed;
    case CellFaultRole:
        return faultyCell;
    default:
        return {};
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // Row numbers count from 1, as in the undo texts.
        if (role == Qt::DisplayRole)
            return section + 1;
        return {};
    }
    if (section < 0 || section >= kColumnCount)
        return {};
    // The table file's own column names, as the user's spreadsheet shows them.
    if (role == Qt::DisplayRole)
        return FromUtf8(ColumnName(section));
    if (role == Qt::ToolTipRole) {
        switch (KindOfColumn(section)) {
        case ColumnKind::Name:
            return tr("Your own reference of the circuit");
        case ColumnKind::From:
            return tr("What the circuit is fed from");
        case ColumnKind::Input:
            return tr("An input of the circuit; an empty cell takes the usual value");
        case ColumnKind::Result:
            return tr("A result, filled when the circuit is sized");
        case ColumnKind::Error:
            return tr("Why the circuit fails, empty when it does not");
        }
    }
    return {};
}

Qt::ItemFlags ScheduleModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const ColumnKind kind = KindOfColumn(index.column());
    const bool editable = kind == ColumnKind::Name || kind == ColumnKind::From || kind == ColumnKind::Input;
    return QAbstractTableModel::flags(index) | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

bool ScheduleModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Refuses result and error cells, which are computed and not typed.
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Works on a copy: the stored row must keep its old texts until the command has saved them for
    // undo.
    schedule::CircuitRow edited = circuit(index.row());
    const std::string typed = value.toString().toStdString();
    std::string& cell = EditableText(edited, index.column());
    // An unchanged text counts as accepted but pushes nothing, so leaving a cell as it was adds no
    // undo step.
    if (cell == typed)
        return true;
    cell = typed;
    // The line's fault in its file no longer stands once the row is mended.
    edited.fault.clear();
    // The stack takes ownership of the command and runs its redo() at once, so the row is already
    // replaced and sized again when push() returns.
    undoStack_->push(new EditRowCommand(this, index.row(), std::move(edited),
        tr("Edit %1 of row %2").arg(FromUtf8(ColumnName(index.column()))).arg(index.row() + 1)));
    return true;
}

std::vector<schedule::CircuitRow> ScheduleModel::circuits() const
{
    std::vector<schedule::CircuitRow> rows;
    rows.reserve(entries_.size());
    for (const Entry& entry : entries_)
        rows.push_back(entry.row);
    return rows;
}

ScheduleModel::Entry ScheduleModel::sized(schedule::CircuitRow row) const
{
    // The row is moved into the entry first and sized from there, as the parameter is empty of use
    // after the move.
    Entry entry{std::move(row), {}};
    SizeRow(entry.row, separators_, entry.outcome);
    return entry;
}

void ScheduleModel::setSeparators(const LocaleSeparators& separators)
{
    separators_ = separators;
    for (Entry& entry : entries_)
        SizeRow(entry.row, separators_, entry.outcome);
    // Only the result and error columns depend on the separators. Without rows there is no last
    // row to name, so nothing is emitted.
    if (!entries_.empty())
        emit dataChanged(index(0, kFirstResultColumn), index(rowCount() - 1, kErrorColumn));
}

std::vector<int> ScheduleModel::sortedOrder(int column, Qt::SortOrder order) const
{
    std::vector<SortKey> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        switch (KindOfColumn(column)) {
        case ColumnKind::Input:
            keys.push_back(InputSortKey(entry.row[InputAt(column)]));
            break;
        case ColumnKind::Result:
            // The stored result is text written with separators_, so the key must read it with the
            // same ones.
            keys.push_back(ResultSortKey(entry.outcome.results[ResultAt(column)], separators_));
            break;
        case ColumnKind::Name:
            keys.push_back(TextSortKey(entry.row.name));
            break;
        case ColumnKind::From:
            keys.push_back(TextSortKey(entry.row.from));
            break;
        case ColumnKind::Error:
            keys.push_back(TextSortKey(entry.outcome.error));
            break;
        }
    }
    return SortedOrder(keys, order);
}

void ScheduleModel::setCircuits(std::vector<schedule::CircuitRow> rows)
{
    // A reset makes the views drop their selection and indexes. The undo stack is left as it is,
    // and its commands address rows by number.
    beginResetModel();
    entries_.clear();
    entries_.reserve(rows.size());
    for (schedule::CircuitRow& row : rows)
        entries_.push_back(sized(std::move(row)));
    endResetModel();
}

void ScheduleModel::replaceCircuit(int row, schedule::CircuitRow circuit)
{
    entries_[static_cast<std::size_t>(row)] = sized(std::move(circuit));
    // The whole row is announced, since a changed input can alter each result, the error and the
    // failed row's background.
    emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
}

void ScheduleModel::insertCircuits(int at, std::vector<schedule::CircuitRow> rows)
{
    // Qt's insert signals need at least one row, as they name the first and last: three rows at 2
    // are announced as 2 to 4.
    if (rows.empty())
        return;
    beginInsertRows({}, at, at + static_cast<int>(rows.size()) - 1);
    std::vector<Entry> added;
    added.reserve(rows.size());
    for (schedule::CircuitRow& row : rows)
        added.push_back(sized(std::move(row)));
    // The new entries are sized in their own vector and moved in together, so the rows below shift
    // once.
    entries_.insert(
        entries_.begin() + at, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    endInsertRows();
}

std::vector<schedule::CircuitRow> ScheduleModel::removeCircuits(int at, int count)
{
    std::vector<schedule::CircuitRow> removed;
    if (count <= 0)
        return removed;
    beginRemoveRows({}, at, at + count - 1);
    const auto first = entries_.begin() + at;
    const auto last = first + count;
    removed.reserve(static_cast<std::size_t>(count));
    // Only the circuits are handed back; their outcomes are dropped and computed again if
    // insertCircuits() returns them.
    for (auto it = first; it != last; ++it)
        removed.push_back(std::move(it->row));
    entries_.erase(first, last);
    endRemoveRows();
    return removed;
}

void ScheduleModel::moveCircuits(int first, int count, int to)
{
    if (count <= 0 || first == to)
        return;
    // Qt names the row before which the moved rows go, counted before the move.
    const int destination = to > first ? to + count : to;
    // Moving two rows from 1 to 3 gives the destination 5. Qt refuses a destination inside the
    // moved rows or just after them, which the check for first == to rules out.
    beginMoveRows({}, first, first + count - 1, {}, destination);
    const auto begin = entries_.begin();
    // Rotating keeps the order within the moved rows and carries their outcomes along. With A B C
    // D E, moving two rows from 1 to 3 gives A D E B C; moving two from 3 to 0 gives D E A B C.
    if (to > first)
        std::rotate(begin + first, begin + first + count, begin + to + count);
    else
        std::rotate(begin + to, begin + first, begin + first + count);
    endMoveRows();
}

void ScheduleModel::reorderCircuits(const std::vector<int>& order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The inverse of `order`, from old row to new, needed to redirect the persistent indexes.
    // `order` must name each row exactly once, as its entries are moved from below.
    std::vector<int> newRowOf(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        newRowOf[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    // Read after layoutAboutToBeChanged, because views may create persistent indexes in answer to
    // that signal.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after.append(index(newRowOf[static_cast<std::size_t>(old.row())], old.column()));
    std::vector<Entry> reordered;
    reordered.reserve(entries_.size());
    for (const int from : order)
        reordered.push_back(std::move(entries_[static_cast<std::size_t>(from)]));
    entries_ = std::move(reordered);
    // Must come before layoutChanged, so that selections and the current cell already follow their
    // circuits when the views refresh.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace wirecalc::ui::sizing
