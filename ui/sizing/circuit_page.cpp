// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/circuit_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <charconv>

#include "schedule/candidate_checks.h"
#include "schedule/line_calculation.h"
#include "ui/sizing/circuit_form.h"
#include "ui/sizing/circuit_results.h"
#include "ui/sizing/decision_table.h"

namespace wirecalc::ui::sizing {
namespace {

using C = schedule::InputColumn;

int CablesOf(const std::string& text)
{
    int cables = 1;
    std::from_chars(text.data(), text.data() + text.size(), cables);
    return cables;
}

bool RealCable(const schedule::CircuitRow& row)
{
    return !row[C::Installation].empty() || !row[C::FaultCurrent].empty() || !row[C::Earthing].empty();
}

}  // namespace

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
    formArea->setMinimumWidth(form_->sizeHint().width() + 24);
    formArea->setFrameShape(QFrame::NoFrame);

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
    auto* right = new QSplitter(Qt::Vertical);
    right->addWidget(resultsArea);
    right->addWidget(decisionPane);
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(formArea);
    layout->addWidget(right, 1);

    connect(form_, &CircuitForm::edited, this, [this] {
        recompute();
        emit rowChanged();
    });
    setRow(NewCircuit());
}

schedule::CircuitRow CircuitPage::NewCircuit()
{
    schedule::CircuitRow row;
    for (const auto& [column, text] :
        {std::pair{C::Voltage, "230"}, std::pair{C::Phases, "1"}, std::pair{C::Material, "copper"},
            std::pair{C::Installation, "C"}, std::pair{C::Insulation, "pvc"}, std::pair{C::MaxDrop, "3"}})
        row[column] = std::string(text);
    return row;
}

const schedule::CircuitRow& CircuitPage::row() const
{
    return form_->row();
}

void CircuitPage::setRow(const schedule::CircuitRow& row)
{
    form_->setRow(row);
    recompute();
}

void CircuitPage::setSeparators(const LocaleSeparators& separators)
{
    separators_ = separators;
    form_->setSeparators(separators);
    recompute();
}

void CircuitPage::recompute()
{
    const schedule::CircuitRow& row = form_->row();
    const auto fieldName = [this](C column) { return form_->fieldName(column); };
    if (const std::optional<CircuitForm::TypingError> typing = form_->typingError()) {
        form_->markError(std::nullopt);
        results_->showTypingError(typing->field, QString::fromStdString(typing->reason));
        decisions_->setCandidates({}, 0, std::nullopt, separators_);
        decisionCaption_->setText(tr("Nothing is computed while a field's text is no number."));
        return;
    }
    const schedule::LineOutcome outcome = schedule::CalculateLine(row.Texts());
    const auto* bad = std::get_if<schedule::ValueError>(&outcome);
    form_->markError(bad ? std::optional(*bad) : std::nullopt);
    results_->showOutcome(outcome, separators_, fieldName);

    if (const auto* results = std::get_if<schedule::LineResults>(&outcome)) {
        if (!results->chosen) {
            decisions_->setCandidates({}, 0, std::nullopt, separators_);
            decisionCaption_->setText(tr("The section is given: set Section to \"Choose\" to see the candidates."));
            return;
        }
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
    if (std::holds_alternative<schedule::CalculationFailed>(outcome)) {
        const int cables = CablesOf(row[C::Parallel]);
        std::vector<schedule::CandidateCheck> candidates =
            schedule::CheckCandidates(row, RealCable(row), {.parallel = cables, .chosen = std::nullopt});
        unsigned asked = 0;
        for (const schedule::CandidateCheck& candidate : candidates) {
            if (const auto* results = std::get_if<schedule::LineResults>(&candidate.outcome))
                asked |= results->checked;
        }
        decisions_->setCandidates(std::move(candidates), asked, std::nullopt, separators_);
        decisionCaption_->setText(tr("No candidate passes every criterion."));
        return;
    }
    decisions_->setCandidates({}, 0, std::nullopt, separators_);
    decisionCaption_->setText(tr("Nothing is computed until the marked field is mended."));
}

}  // namespace wirecalc::ui::sizing
