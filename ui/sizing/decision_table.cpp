// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/decision_table.h"

#include <QFont>
#include <QHeaderView>
#include <QPalette>

#include "schedule/line_report.h"
#include "sizing/nominal_sections.h"
#include "ui/sizing/typed_number.h"
#include "ui/sizing/verdict_colours.h"

namespace wirecalc::ui::sizing {
namespace {

using schedule::ResultField;
using wirecalc::sizing::LineResults;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

// Builds the new table in full before touching the shown one, then compares the two. With the same
// columns and as many rows, only the cells that differ are announced; otherwise the model is
// reset.
void DecisionTableModel::setCandidates(std::vector<schedule::CandidateCheck> candidates, unsigned asked,
    std::optional<std::size_t> chosen, const LocaleSeparators& separators)
{
    separators_ = separators;
    // The section comes first and the verdict last, whatever is asked. With the drop and short
    // circuit bits set, the columns are Section, Drop, ShortCircuit and Verdict; with no bit set,
    // just Section and Verdict.
    std::vector<Column> columns{Column::Section};
    for (const auto& [bit, column] : {std::pair{wirecalc::sizing::kDropCriterion, Column::Drop},
             std::pair{wirecalc::sizing::kCapacityCriterion, Column::Capacity},
             std::pair{wirecalc::sizing::kShortCircuitCriterion, Column::ShortCircuit},
             std::pair{wirecalc::sizing::kDisconnectionCriterion, Column::Disconnection}}) {
        if (asked & bit)
            columns.push_back(column);
    }
    columns.push_back(Column::Verdict);
    std::vector<Row> rows;
    for (const schedule::CandidateCheck& candidate : candidates) {
        Row row;
        // An empty optional equals no index, so without a choice no row is marked.
        row.chosen = chosen == candidate.section;
        for (const Column column : columns)
            row.cells.push_back(cellOf(candidate, column, row.chosen));
        rows.push_back(std::move(row));
    }
    // The same shape, as after most edits: the cells change, the view keeps its place.
    if (columns == columns_ && rows.size() == rows_.size()) {
        // Rows are matched by position, not by section. When another section takes a row, the
        // differing text of its first cell announces it.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const bool chosenMoved = rows[r].chosen != rows_[r].chosen;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const Cell& before = rows_[r].cells[c];
                const Cell& after = rows[r].cells[c];
                // The mark shows as bold type and a background on the whole row, which the cells'
                // own fields don't record. When it moves, each cell of the row must be announced,
                // even with the same text.
                if (chosenMoved || before.text != after.text || before.met != after.met) {
                    rows_[r].cells[c] = after;
                    emit dataChanged(index(int(r), int(c)), index(int(r), int(c)));
                }
            }
            rows_[r].chosen = rows[r].chosen;
        }
        return;
    }
    // A reset makes the views drop their selection and indexes, so it is kept for a change in the
    // columns or the number of rows.
    beginResetModel();
    columns_ = std::move(columns);
    rows_ = std::move(rows);
    endResetModel();
}

// The section's name needs no outcome, so it is made first and shows even for a candidate whose
// calculation failed. The other columns depend on which alternative the outcome holds.
DecisionTableModel::Cell DecisionTableModel::cellOf(
    const schedule::CandidateCheck& candidate, Column column, bool chosen) const
{
    if (column == Column::Section) {
        QString name = Text(TypedNumberText(wirecalc::sizing::kNominalSections[candidate.section].text, separators_)) +
            QStringLiteral(" mm²");
        // Two cables in parallel with a section text of 95 read "2 × 95 mm²"; a single one reads
        // "95 mm²".
        if (candidate.parallel > 1)
            name = QStringLiteral("%1 × %2").arg(candidate.parallel).arg(name);
        return {name, std::nullopt};
    }
    const auto* results = std::get_if<LineResults>(&candidate.outcome);
    if (!results) {
        // A failed candidate has no figures, so its criterion cells stay empty and unjudged. The
        // reason stands in the verdict column alone, coloured as not met.
        if (column != Column::Verdict)
            return {};
        if (const auto* bad = std::get_if<schedule::ValueError>(&candidate.outcome))
            return {Text(bad->reason), false};
        // std::get throws on another alternative, so a further kind of outcome needs its own
        // branch before this line.
        return {Text(std::get<schedule::CalculationFailed>(candidate.outcome).message), false};
    }
    schedule::ResultTexts cells;
    schedule::AssembleResults(*results, {separators_}, cells);
    // The verdict comes from the candidate's bit and isn't worked out again from the figure. A
    // figure of "2.243 %" with its bit set reads "2.243 %, met".
    const auto judged = [&](unsigned bit, const QString& figure) {
        const bool met = (candidate.met & bit) != 0;
        return Cell{figure + QStringLiteral(", ") + (met ? tr("met") : tr("not met")), met};
    };
    switch (column) {
    case Column::Section:
        break;
    case Column::Drop:
        return judged(wirecalc::sizing::kDropCriterion, Text(cells[ResultField::DropPercent]) + QStringLiteral(" %"));
    case Column::Capacity:
        // An empty text means there is no figure to show. The words take its place, and the
        // verdict from the bit still follows them.
        return judged(wirecalc::sizing::kCapacityCriterion,
            cells[ResultField::CapacityUse].empty() ? tr("no table value")
                                                    : Text(cells[ResultField::CapacityUse]) + QStringLiteral(" %"));
    case Column::ShortCircuit:
        return judged(wirecalc::sizing::kShortCircuitCriterion,
            tr("min. %1 mm²").arg(Text(cells[ResultField::ShortCircuitMinimum])));
    case Column::Disconnection:
        // The touch voltage goes before the loop impedance when both have a text. With neither,
        // the cell reads "not required" and then the verdict of its bit.
        if (!cells[ResultField::TouchVoltage].empty())
            return judged(wirecalc::sizing::kDisconnectionCriterion,
                tr("RA × IΔn %1 V").arg(Text(cells[ResultField::TouchVoltage])));
        if (!cells[ResultField::LoopImpedance].empty())
            return judged(
                wirecalc::sizing::kDisconnectionCriterion, tr("Zs %1 Ω").arg(Text(cells[ResultField::LoopImpedance])));
        return judged(wirecalc::sizing::kDisconnectionCriterion, tr("not required"));
    case Column::Verdict: {
        const unsigned asked = results->checked;
        // All the checked bits must be met, and other met bits don't count. Checked 0b101 with met
        // 0b001 leaves 0b001, which fails; met 0b111 leaves 0b101, which passes.
        const bool passes = (candidate.met & asked) == asked;
        // The chosen row takes its words from the caller's choice and doesn't look at the bits.
        if (chosen)
            return {tr("chosen: the smallest that passes"), true};
        return {passes ? tr("passes") : tr("fails"), passes};
    }
    }
    // Not reached for the section, which returned at the top; the other cases return within the
    // switch.
    return {};
}

// Empty both when nothing was chosen and when the chosen section isn't among the candidates.
std::optional<int> DecisionTableModel::chosenRow() const
{
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].chosen)
            return int(i);
    }
    return std::nullopt;
}

int DecisionTableModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent has no rows; Qt's item models expect this of a
    // table.
    return parent.isValid() ? 0 : int(rows_.size());
}

int DecisionTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant DecisionTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Row& row = rows_[std::size_t(index.row())];
    const Cell& cell = row.cells[std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cell.text;
    case Qt::ForegroundRole:
        // An unjudged cell has no colour of its own and falls back to the view's text colour. The
        // test is whether a verdict exists, not whether it is true.
        if (cell.met)
            return VerdictColour(*cell.met).darker(120);
        return {};
    case Qt::BackgroundRole:
        // A model has no widget to ask, so the colour comes from the application's palette.
        if (row.chosen)
            return QPalette().color(QPalette::Highlight).lighter(180);
        return {};
    case Qt::FontRole:
        if (row.chosen) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        // The section column is aligned right, so that its units stand under each other. The flags
        // go out as an int, which a view can read from the variant.
        return int(Qt::AlignVCenter | (index.column() == 0 ? Qt::AlignRight : Qt::AlignLeft));
    default:
        return {};
    }
}

QVariant DecisionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= int(columns_.size()))
        return {};
    switch (columns_[std::size_t(section)]) {
    case Column::Section:
        return tr("Section");
    case Column::Drop:
        return tr("Drop");
    case Column::Capacity:
        return tr("Use of Iz");
    case Column::ShortCircuit:
        return tr("Short circuit");
    case Column::Disconnection:
        return tr("Fault loop");
    case Column::Verdict:
        return tr("Verdict");
    }
    return {};
}

DecisionTableView::DecisionTableView(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    // Stretching shares the view's width among the columns, so they can't be resized by hand.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setAccessibleName(tr("Candidate sections"));
    setAccessibleDescription(tr("Each candidate section with its figure and verdict for every criterion"));
}

}  // namespace wirecalc::ui::sizing
