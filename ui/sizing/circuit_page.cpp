// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/circuit_page.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>

#include "schedule/candidate_checks.h"
#include "schedule/line_calculation.h"
#include "schedule/line_report.h"
#include "ui/sizing/circuit_form.h"
#include "ui/sizing/circuit_results.h"
#include "ui/sizing/decision_table.h"

namespace wirecalc::ui::sizing {
namespace {

using C = schedule::InputColumn;

// Reads the number of parallel cables from the row's text. from_chars leaves its target untouched
// when it finds no number or one too large for an int, so an empty text gives 1 and "3" gives 3.
int CablesOf(const std::string& text)
{
    int cables = 1;
    std::from_chars(text.data(), text.data() + text.size(), cables);
    return cables;
}

// One filled text among the installation, the fault current and the earthing is enough. The
// circuit from NewCircuit() passes, as its installation is "C"; a row with just a length, a
// voltage and a load does not.
bool RealCable(const schedule::CircuitRow& row)
{
    return !row[C::Installation].empty() || !row[C::FaultCurrent].empty() || !row[C::Earthing].empty();
}

// "Fill in the length, the voltage and the load current to size the cable."
QString FillInText(const std::vector<C>& missing)
{
    // The list must hold at least one column, since takeLast() below needs an element; recompute()
    // calls this only when something is missing.
    QStringList words;
    for (const C column : missing) {
        switch (column) {
        case C::Length:
            words << CircuitPage::tr("the length");
            break;
        case C::Voltage:
            words << CircuitPage::tr("the voltage");
            break;
        case C::Power:
            words << CircuitPage::tr("the power");
            break;
        default:
            words << CircuitPage::tr("the load current");
            break;
        }
    }
    // The last word is split off because it alone is joined with "and". Length, voltage and load
    // current leave "the length, the voltage" in the list, then "and the load current"; a single
    // missing column is named by itself.
    const QString last = words.takeLast();
    const QString all =
        words.isEmpty() ? last : CircuitPage::tr("%1 and %2").arg(words.join(QStringLiteral(", ")), last);
    return CircuitPage::tr("Fill in %1 to size the cable.").arg(all);
}

}  // namespace

// The separators are declared before the form in the class, so they are set by the time the form
// is built with them. Widgets made here without a parent get one when a scroll area, splitter or
// layout takes them in.
CircuitPage::CircuitPage(QWidget* parent)
    : QWidget(parent),
      separators_(UserLocaleSeparators()),
      form_(new CircuitForm(separators_)),
      results_(new CircuitResults),
      decisions_(new DecisionTableModel(this)),
      decisionView_(new DecisionTableView),
      decisionCaption_(new QLabel)
{
    auto* formArea = new QScrollArea;
    formArea->setWidget(form_);
    formArea->setWidgetResizable(true);
    formArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The horizontal scroll bar is off, so the area must stay wide enough for the whole form; the
    // 24 pixels come on top of the form's own width.
    formArea->setMinimumWidth(form_->sizeHint().width() + 24);
    formArea->setFrameShape(QFrame::NoFrame);
    formArea->setAccessibleName(tr("Circuit"));

    decisionView_->setModel(decisions_);
    decisionCaption_->setWordWrap(true);
    decisionCaption_->setObjectName(QStringLiteral("decisionCaption"));
    auto* decisionPane = new QWidget;
    auto* decisionLayout = new QVBoxLayout(decisionPane);
    decisionLayout->setContentsMargins(0, 0, 0, 0);
    auto* decisionTitle = new QLabel(tr("Candidate sections"));
    QFont bold = decisionTitle->font();
    bold.setBold(true);
    decisionTitle->setFont(bold);
    decisionLayout->addWidget(decisionTitle);
    decisionLayout->addWidget(decisionCaption_);
    decisionLayout->addWidget(decisionView_, 1);

    auto* resultsArea = new QScrollArea;
    resultsArea->setWidget(results_);
    resultsArea->setWidgetResizable(true);
    resultsArea->setFrameShape(QFrame::NoFrame);
    resultsArea->setAccessibleName(tr("Results"));
    auto* right = new QSplitter(Qt::Vertical);
    right->addWidget(resultsArea);
    right->addWidget(decisionPane);
    right->setStretchFactor(0, 0);  // the results take their height, the candidates the rest
    right->setStretchFactor(1, 1);
    // Neither the results nor the candidates can be dragged down to nothing.
    right->setChildrenCollapsible(false);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(formArea);
    layout->addWidget(right, 1);
    formArea_ = formArea;

    // The page recomputes before it emits, so whoever handles rowChanged() finds the results and
    // the candidates already matching the new row.
    connect(form_, &CircuitForm::edited, this, [this] {
        recompute();
        emit rowChanged();
    });
    // This comes last because setRow() runs recompute(), which writes to the form, the results,
    // the table's model and the caption.
    setRow(NewCircuit());
}

// The form beside the results and a table of some ten candidates, each
// whole, the form's height up to what a laptop's screen shows.
QSize CircuitPage::sizeHint() const
{
    constexpr int kCandidatesShown = 10;
    const QSize results = results_->sizeHint();
    // Ten candidates and the header make eleven rows, and three text heights are left for the
    // title and the caption. With rows of 24 pixels and a font 16 high that is 11 × 24 + 3 × 16 =
    // 312.
    const int table =
        (kCandidatesShown + 1) * decisionView_->verticalHeader()->defaultSectionSize() + 3 * fontMetrics().height();
    // The form counts for at most 760 pixels, as it can scroll. Results of 300 and a table of 312
    // need 612, so a form 900 high raises the hint to 760 and one 500 high leaves it at 612.
    const int height = std::max(results.height() + table, std::min(form_->sizeHint().height(), 760));
    return {formArea_->minimumWidth() + std::max(results.width(), 720) + 3 * layout()->spacing(), height};
}

// The values are the texts a user would type, not numbers. Columns not listed stay as a default
// CircuitRow has them.
schedule::CircuitRow CircuitPage::NewCircuit()
{
    schedule::CircuitRow row;
    for (const auto& [column, text] :
        {std::pair{C::Voltage, "230"}, std::pair{C::Phases, "1"}, std::pair{C::Material, "copper"},
            std::pair{C::Installation, "C"}, std::pair{C::Insulation, "pvc"}, std::pair{C::MaxDrop, "3"}})
        row[column] = std::string(text);
    return row;
}

// The form holds the only copy of the row; the page keeps none that could differ from it.
const schedule::CircuitRow& CircuitPage::row() const
{
    return form_->row();
}

// Recomputes directly and does not itself emit rowChanged(), which stands for the user's own
// edits.
void CircuitPage::setRow(const schedule::CircuitRow& row)
{
    form_->setRow(row);
    recompute();
}

// Both the page's copy and the form's must be replaced before recompute(), which reads the form's
// texts and writes figures with the page's separators.
void CircuitPage::setSeparators(const LocaleSeparators& separators)
{
    separators_ = separators;
    form_->setSeparators(separators);
    recompute();
}

// Works through the cases from the least complete input to a finished calculation. Each path sets
// the field mark, the load current, the results, the candidates and the caption, so nothing from
// an earlier input stays on screen; a new path must do the same.
void CircuitPage::recompute()
{
    const schedule::CircuitRow& row = form_->row();
    const auto fieldName = [this](C column) { return form_->fieldName(column); };
    // Typing errors are tested before missing fields and before any calculation.
    if (const std::optional<CircuitForm::TypingError> typing = form_->typingError()) {
        form_->markError(std::nullopt);
        form_->showLoadCurrent(std::nullopt);
        results_->showTypingError(typing->field, QString::fromStdString(typing->reason));
        decisions_->setCandidates({}, 0, std::nullopt, separators_);
        decisionCaption_->setText(tr("Nothing is computed while a field's text is no number."));
        return;
    }
    // An unfinished form is not an error, so any earlier mark is removed and the user is told what
    // to fill in.
    if (const std::vector<C> missing = form_->missingForSizing(); !missing.empty()) {
        form_->markError(std::nullopt);
        form_->showLoadCurrent(std::nullopt);
        results_->showNotSized(FillInText(missing));
        decisions_->setCandidates({}, 0, std::nullopt, separators_);
        decisionCaption_->setText(tr("The candidates are shown once the circuit can be sized."));
        return;
    }
    const schedule::LineOutcome outcome = schedule::CalculateLine(row.Texts());
    const auto* bad = std::get_if<schedule::ValueError>(&outcome);
    // Marks the field with the refused value, or clears the mark left by the previous calculation.
    form_->markError(bad ? std::optional(*bad) : std::nullopt);
    results_->showOutcome(outcome, separators_, fieldName);
    // Stays empty unless the calculation gave results, and an empty value clears the load current
    // shown before.
    std::optional<std::string> loadCurrent;
    if (const auto* results = std::get_if<schedule::LineResults>(&outcome)) {
        std::string figure;
        schedule::AppendFigure(figure, results->loadCurrent, separators_);
        loadCurrent = std::move(figure);
    }
    form_->showLoadCurrent(loadCurrent);

    if (const auto* results = std::get_if<schedule::LineResults>(&outcome)) {
        // With a section given by the user there was no choice to explain, so the table is
        // emptied.
        if (!results->chosen) {
            decisions_->setCandidates({}, 0, std::nullopt, separators_);
            decisionCaption_->setText(tr("The section is given: set Section to \"Choose\" to see the candidates."));
            return;
        }
        // Relies on a chosen section having its nominal entry. The index serves both to limit the
        // candidates and to tell the model which one was chosen.
        const std::size_t chosen = results->nominal->index;
        decisions_->setCandidates(schedule::CheckCandidates(row, RealCable(row), {results->parallel, chosen}),
            results->checked, chosen, separators_);
        decisionCaption_->setText(results->parallel > 1
                ? tr("Cables in parallel: the candidates of %1 cables, up to two sections above the one chosen.")
                      .arg(results->parallel)
                : tr("The candidates up to two sections above the one chosen: the row above the chosen one shows "
                     "why no smaller section will do."));
        return;
    }
    // No section was found, so there are no results to take the parallel count or the set of
    // checks from. The count is read from the row's text and the set is gathered from the
    // candidates.
    if (std::holds_alternative<schedule::CalculationFailed>(outcome)) {
        const int cables = CablesOf(row[C::Parallel]);
        std::vector<schedule::CandidateCheck> candidates =
            schedule::CheckCandidates(row, RealCable(row), {.parallel = cables, .chosen = std::nullopt});
        // Collects the checks made on at least one candidate: masks 1 and 3 give 3. A candidate
        // without results adds nothing. The loop must run before the list is moved into the model.
        unsigned asked = 0;
        for (const schedule::CandidateCheck& candidate : candidates) {
            if (const auto* results = std::get_if<schedule::LineResults>(&candidate.outcome))
                asked |= results->checked;
        }
        decisions_->setCandidates(std::move(candidates), asked, std::nullopt, separators_);
        decisionCaption_->setText(tr("No candidate passes every criterion."));
        return;
    }
    // What reaches this point is a refused value, whose field was marked above.
    decisions_->setCandidates({}, 0, std::nullopt, separators_);
    decisionCaption_->setText(tr("Nothing is computed until the marked field is mended."));
}

}  // namespace wirecalc::ui::sizing
