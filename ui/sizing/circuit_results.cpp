// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/circuit_results.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include <algorithm>

#include "report/criteria.h"
#include "schedule/line_findings.h"
#include "schedule/line_report.h"
#include "sizing/nominal_sections.h"
#include "ui/sizing/criteria_panel.h"
#include "ui/sizing/typed_number.h"
#include "ui/sizing/verdict_colours.h"

namespace wirecalc::ui::sizing {
namespace {

using schedule::InputColumn;
using schedule::ResultField;
using schedule::ResultTexts;
using wirecalc::sizing::LineResults;

// Indexed by CriterionRow, so the order must follow that enum. The macro only marks the texts for
// translation; Translated() looks them up when the panel is built.
constexpr std::array<const char*, kCriterionRowCount> kRowNames = {
    QT_TRANSLATE_NOOP("CircuitResults", "Capacity (use of Iz)"),
    QT_TRANSLATE_NOOP("CircuitResults", "Overload protection"),
    QT_TRANSLATE_NOOP("CircuitResults", "Voltage drop"),
    QT_TRANSLATE_NOOP("CircuitResults", "Disconnection (fault loop)"),
    QT_TRANSLATE_NOOP("CircuitResults", "Short-circuit withstand"),
    QT_TRANSLATE_NOOP("CircuitResults", "Protective conductor"),
};

// The column that makes each row's check, as UncheckedCriteria names it.
constexpr std::array<InputColumn, kCriterionRowCount> kRowColumns = {InputColumn::Installation,
    InputColumn::ProtectiveDevice, InputColumn::MaxDrop, InputColumn::Earthing, InputColumn::FaultCurrent,
    InputColumn::Earthing};

// The order here is the order in which the criteria are named after "Limited by", whatever the
// values of their bits.
constexpr std::array<std::pair<unsigned, const char*>, 4> kCriterionWords = {{
    {wirecalc::sizing::kDropCriterion, QT_TRANSLATE_NOOP("CircuitResults", "the voltage drop")},
    {wirecalc::sizing::kCapacityCriterion, QT_TRANSLATE_NOOP("CircuitResults", "the current-carrying capacity")},
    {wirecalc::sizing::kShortCircuitCriterion, QT_TRANSLATE_NOOP("CircuitResults", "the short-circuit withstand")},
    {wirecalc::sizing::kDisconnectionCriterion,
        QT_TRANSLATE_NOOP("CircuitResults", "automatic disconnection (the fault loop)")},
}};

// The context must be the one given to the QT_TRANSLATE_NOOP entries above, or their translations
// are not found.
QString Translated(const char* text)
{
    return QCoreApplication::translate("CircuitResults", text);
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The section as its name reads, with the locale's decimal separator:
// "2.5 mm²", "2 × 185 mm²".
QString SectionName(std::size_t index, int parallel, const LocaleSeparators& separators)
{
    // The index must lie within kNominalSections; it is not tested here.
    QString name =
        Text(TypedNumberText(wirecalc::sizing::kNominalSections[index].text, separators)) + QStringLiteral(" mm²");
    // The count is put in front only for more than one cable, so a single one reads "185 mm²" and
    // not "1 × 185 mm²".
    return parallel > 1 ? QStringLiteral("%1 × %2").arg(parallel).arg(name) : name;
}

QString Figure(double value, const LocaleSeparators& separators)
{
    std::string text;
    schedule::AppendFigure(text, value, separators);
    return Text(text);
}

// Sets the label's text colour, the palette's own when none; a palette is
// set only when it changes, as each set repaints the label.
void SetTextColour(QLabel* label, std::optional<QColor> colour)
{
    // Without a colour the default palette is asked, not the label's, which may still carry the
    // colour of an earlier verdict.
    const QColor wanted = colour.value_or(QPalette().color(QPalette::WindowText));
    if (label->palette().color(QPalette::WindowText) == wanted)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, wanted);
    label->setPalette(palette);
}

}  // namespace

// The children are placed by hand in placeChildren(), with no layout, so each is given this widget
// as its parent here.
CircuitResults::CircuitResults(QWidget* parent) : QWidget(parent)
{
    section_ = new QLabel(this);
    section_->setObjectName(QStringLiteral("section"));
    // A copy of the label's font is enlarged, so the family stays the one the label already had.
    QFont large = section_->font();
    large.setPointSizeF(large.pointSizeF() * 2.2);
    large.setBold(true);
    section_->setFont(large);
    section_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A reader speaks the section itself as the label's name, then this.
    section_->setAccessibleDescription(tr("The cable's section"));
    limitedBy_ = new QLabel(this);
    limitedBy_->setObjectName(QStringLiteral("limitedBy"));
    QFont emphasised = limitedBy_->font();
    emphasised.setPointSizeF(emphasised.pointSizeF() * 1.15);
    limitedBy_->setFont(emphasised);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    line_ = new QLabel(this);
    line_->setObjectName(QStringLiteral("line"));
    line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QLabel* label : {section_, limitedBy_, status_, line_}) {
        // Texts come from inputs and messages too; as plain text, a "<" in them is shown and not
        // read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The section has room for one line only, while the other labels wrap within the lines
        // reserved for them.
        label->setWordWrap(label != section_);
    }
    QStringList names;
    for (const char* name : kRowNames)
        names << Translated(name);
    criteria_ = new CriteriaPanel(names, this);
    criteria_->setObjectName(QStringLiteral("criteria"));
    // Kept so that followCriteriaSize() can tell whether the panel has asked for another size
    // since.
    criteriaHint_ = criteria_->sizeHint();
    setStatus(QString(), std::nullopt);
    // Needs all four labels and the panel, so it comes after the last of them is made.
    placeChildren();
}

// The first line takes the font's height, each further one its line spacing, and 2 pixels are
// added. A height of 16 and a spacing of 18 give 16 + 18 + 2 = 36 for two lines. The text itself
// plays no part, which keeps the height fixed.
int CircuitResults::labelHeight(const QLabel* label, int lines) const
{
    const QFontMetrics metrics = label->fontMetrics();
    return metrics.height() + (lines - 1) * metrics.lineSpacing() + 2;
}

namespace {

// The space between the texts and the margins around them.
constexpr int kSpacing = 6;
constexpr int kMargin = 9;
// The lines reserved for each text, used by both sizeHint() and placeChildren(); a text that wraps
// onto more lines does not make its label grow.
constexpr int kLimitedByLines = 2;
constexpr int kStatusLines = 2;
constexpr int kLineLines = 2;

}  // namespace

// Must add up to what placeChildren() lays out: two margins, the five children, three single gaps
// and the double one before the criteria, hence five spacings. Margins and gaps come to 2 × 9 + 5
// × 6 = 48 pixels.
QSize CircuitResults::sizeHint() const
{
    const QSize criteria = criteria_->sizeHint();
    return {criteria.width() + 2 * kMargin,
        2 * kMargin + labelHeight(section_, 1) + labelHeight(limitedBy_, kLimitedByLines) +
            labelHeight(status_, kStatusLines) + labelHeight(line_, kLineLines) + criteria.height() + 5 * kSpacing};
}

// Only the width can shrink, down to the panel's shortest bar; the height stays that of the full
// hint since the labels' heights are fixed.
QSize CircuitResults::minimumSizeHint() const
{
    return {criteria_->minimumSizeHint().width() + 2 * kMargin, sizeHint().height()};
}

void CircuitResults::placeChildren()
{
    // A widget narrower than its two margins, 18 pixels, would otherwise give the children a
    // negative width.
    const int width = std::max(0, this->width() - 2 * kMargin);
    int top = kMargin;
    // Each call moves the top down by the child's height and its gap, so the calls below must stay
    // in the order shown on screen.
    const auto place = [&](QWidget* child, int height, int gap) {
        child->setGeometry(kMargin, top, width, height);
        top += height + gap;
    };
    place(section_, labelHeight(section_, 1), kSpacing);
    place(limitedBy_, labelHeight(limitedBy_, kLimitedByLines), kSpacing);
    place(status_, labelHeight(status_, kStatusLines), kSpacing);
    // The double gap sets the criteria apart from the texts above them; sizeHint() counts it as
    // two.
    place(line_, labelHeight(line_, kLineLines), 2 * kSpacing);
    place(criteria_, criteria_->sizeHint().height(), 0);
}

// No layout follows the widget's size, so the children are placed again at each resize.
void CircuitResults::resizeEvent(QResizeEvent* event)
{
    placeChildren();
    QWidget::resizeEvent(event);
}

// The heights come from the fonts. A new font therefore changes the size hint, which the parent's
// layout must hear of, and the places of the children.
void CircuitResults::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        placeChildren();
    }
    QWidget::changeEvent(event);
}

void CircuitResults::showSection(const QString& text)
{
    section_->setText(text);
}

// True and false give the two verdict colours; no value gives the ordinary text colour, for a
// status that is no verdict.
void CircuitResults::setStatus(const QString& text, std::optional<bool> sound)
{
    status_->setText(text);
    SetTextColour(status_, sound ? std::optional(VerdictColour(*sound)) : std::nullopt);
}

// An empty row has no verdict value, so the panel paints the criterion's name alone, with neither
// figure nor bar.
void CircuitResults::clearRows()
{
    for (std::size_t i = 0; i < kCriterionRowCount; ++i)
        criteria_->setRow(i, {});
}

// The panel widens its columns when a figure or limit needs more room. As no layout manages it
// here, its new hint has to be passed on by hand. When the hint is unchanged nothing is laid out,
// which keeps an ordinary update to a repaint.
void CircuitResults::followCriteriaSize()
{
    if (criteria_->sizeHint() == criteriaHint_)
        return;
    criteriaHint_ = criteria_->sizeHint();
    updateGeometry();
    placeChildren();
}

// The verdict is always set here, and that is what makes the panel paint the row as checked. No
// share means no bar. The size is compared after setRow(), which may have widened the columns.
void CircuitResults::showRow(
    CriterionRow which, const QString& figure, const QString& limit, std::optional<double> share, bool met)
{
    criteria_->setRow(std::size_t(which), {figure, limit, met ? tr("met") : tr("not met"), share, met});
    followCriteriaSize();
}

// Leaves the verdict value unset, so the panel paints the hint from the figure's column up to the
// verdict. The first text is not painted but is still returned by criterion(). Such rows do not
// widen the columns, so the panel's size need not be followed.
void CircuitResults::showUnchecked(CriterionRow which, const QString& what)
{
    criteria_->setRow(std::size_t(which), {tr("not checked"), what, tr("not checked"), std::nullopt, std::nullopt});
}

// Serves both a text that cannot be read as a number and a value refused by the calculation, which
// showOutcome() passes on to it.
void CircuitResults::showTypingError(const QString& field, const QString& reason)
{
    showSection(QStringLiteral("—"));
    limitedBy_->clear();
    line_->clear();
    clearRows();
    setStatus(tr("Not computed: %1: %2").arg(field, reason), false);
}

// Differs from a typing error in the colour: an unfinished form gets the ordinary text colour, not
// that of a failed check.
void CircuitResults::showNotSized(const QString& reason)
{
    showSection(QStringLiteral("—"));
    limitedBy_->clear();
    line_->clear();
    clearRows();
    setStatus(reason, std::nullopt);
}

// Handles the two kinds of failure first and returns, then fills the texts and all six rows from
// the results. Each row is either shown with its check or told what to fill in, so none keeps its
// content from the previous outcome.
void CircuitResults::showOutcome(
    const schedule::LineOutcome& outcome, const LocaleSeparators& separators, const FieldName& fieldName)
{
    if (const auto* bad = std::get_if<schedule::ValueError>(&outcome)) {
        QString field = fieldName(bad->column);
        // A column for which the form has no name is called by its name in the input table.
        if (field.isEmpty())
            field = QString::fromLatin1(schedule::kInputColumnNames[std::size_t(bad->column)]);
        showTypingError(field, Text(bad->reason));
        return;
    }
    if (const auto* failed = std::get_if<schedule::CalculationFailed>(&outcome)) {
        clearRows();
        showSection(QStringLiteral("—"));
        limitedBy_->clear();
        line_->clear();
        setStatus(tr("Cannot be sized: %1").arg(Text(failed->message)), false);
        return;
    }
    // The two tests above leave only this alternative; std::get would throw for another one.
    const LineResults& results = std::get<LineResults>(outcome);
    ResultTexts cells;
    schedule::AssembleResults(results, {separators}, cells);
    const auto cell = [&](ResultField field) { return Text(cells[field]); };

    // A nominal section is shown by its listed name with the number of cables. A given area not
    // taken as a nominal one has no such name and is written as a figure.
    if (results.nominal && (results.chosen || results.nominal->taking == wirecalc::sizing::SectionTaking::Nominal)) {
        showSection(SectionName(results.nominal->index, results.parallel, separators));
    } else {
        showSection(Figure(results.sectionArea, separators) + QStringLiteral(" mm²"));
    }
    // Three cases: a section given by the user, one chosen with no smaller candidate to reject,
    // and one chosen because the next smaller failed.
    if (!results.chosen) {
        limitedBy_->setText(tr("The section is given: it is checked, not chosen."));
    } else if (!results.smallerSection) {
        limitedBy_->setText(tr("Limited by: nothing, the smallest candidate passes every check"));
    } else {
        QStringList words;
        // One bit stands for each criterion and several may be set. Drop and capacity together
        // read "the voltage drop and the current-carrying capacity".
        for (const auto& [bit, text] : kCriterionWords) {
            if (results.limitedBy & bit)
                words << Translated(text);
        }
        QString text = tr("Limited by: %1").arg(words.join(tr(" and ")));
        // The rules behind the capacity limit are added in brackets only when at least one is
        // recorded.
        if (results.limitingRules != 0)
            text += QStringLiteral(" (%1)").arg(Text(std::string(report::CapacityRuleText(results.limitingRules))));
        limitedBy_->setText(text);
    }
    if (wirecalc::sizing::Sound(results))
        setStatus(tr("Every check made is met."), true);
    else
        setStatus(tr("Design failed: %1").arg(Text(schedule::FailedChecksText(results))), false);
    // May be empty when no percentage is available; the line below then says "n/a" instead of a
    // bare percent sign.
    QString dropPercent = cell(ResultField::DropPercent);
    line_->setText(tr("Resistance %1 Ω · drop %2 V (%3 %) · load voltage %4 V · power loss %5 W")
                       .arg(cell(ResultField::Resistance), cell(ResultField::Drop),
                           dropPercent.isEmpty() ? tr("n/a") : dropPercent, cell(ResultField::LoadVoltage),
                           cell(ResultField::PowerLoss)));

    const std::vector<schedule::UncheckedCriterion> unchecked = schedule::UncheckedCriteria(results);
    // Builds the hint from the column that would switch the check on, then adds the note recorded
    // for that column, if any. Disconnection and the protective conductor share the earthing
    // column, so both get the same words.
    const auto notChecked = [&](CriterionRow row) {
        const InputColumn column = kRowColumns[std::size_t(row)];
        QString what = tr("fill in %1 to check it").arg(fieldName(column));
        for (const schedule::UncheckedCriterion& criterion : unchecked) {
            if (criterion.column == schedule::kInputColumnNames[std::size_t(column)] && !criterion.note.empty())
                what += QStringLiteral(" (%1)").arg(Text(std::string(criterion.note)));
        }
        showUnchecked(row, what);
    };

    using wirecalc::sizing::kCapacityTabulated;
    using wirecalc::sizing::kLoadWithinCapacity;
    if (const auto& capacity = results.capacity) {
        // Only these two failures concern the capacity row. The others belong to the overload row,
        // so a device that is too large leaves this row met.
        const bool met = (capacity->failed & (kLoadWithinCapacity | kCapacityTabulated)) == 0;
        if (capacity->capacity > 0.0) {
            // The use is a percentage while the bar takes a fraction: 80 % becomes 0.8.
            showRow(CriterionRow::Capacity, cell(ResultField::CapacityUse) + QStringLiteral(" %"),
                tr("Iz %1 A").arg(cell(ResultField::Capacity)), capacity->use / 100.0, met);
        } else {
            // A capacity of zero means no tabulated value. The row fails and has no bar, as there
            // is nothing to divide by.
            showRow(
                CriterionRow::Capacity, tr("none"), tr("the table has no value for this section"), std::nullopt, false);
        }
        if (capacity->conventionalCurrent) {
            // The row is met only if none of the three checks on the device failed, although the
            // figures show just the one on I2. The verdict can thus be "not met" with a bar below
            // its limit.
            const unsigned overload = wirecalc::sizing::kDeviceWithinCapacity | wirecalc::sizing::kOverloadCovered |
                wirecalc::sizing::kDeviceCarriesLoad;
            // An Iz of 20 A gives a limit of 29 A, and an I2 of 23.2 A then fills 0.8 of the bar.
            // With a limit of zero no share is worked out.
            const double limit = 1.45 * capacity->capacity;
            showRow(CriterionRow::Overload, tr("I2 %1 A").arg(cell(ResultField::DeviceI2)),
                tr("1.45 × Iz = %1 A").arg(Figure(limit, separators)),
                limit > 0.0 ? std::optional(*capacity->conventionalCurrent / limit) : std::nullopt,
                (capacity->failed & overload) == 0);
        } else {
            notChecked(CriterionRow::Overload);
        }
    } else {
        // The overload check is part of the capacity result, so without one neither row can be
        // shown.
        notChecked(CriterionRow::Capacity);
        notChecked(CriterionRow::Overload);
    }
    if (const auto& drop = results.dropCheck) {
        const std::optional<double> percent = schedule::DropPercent(results);
        // The bar is the drop over its limit: 2.4 % of at most 3 % gives 0.8. Without a percentage
        // the row keeps its verdict but has no bar.
        showRow(CriterionRow::Drop, dropPercent + QStringLiteral(" %"),
            tr("at most %1 %").arg(Figure(drop->limit, separators)),
            percent ? std::optional(*percent / drop->limit) : std::nullopt, drop->met);
    } else {
        notChecked(CriterionRow::Drop);
    }
    if (const auto& check = results.disconnection) {
        // No disconnection time means that none is required, so the row counts as met without
        // looking at the check's own verdict.
        if (!check->time.seconds) {
            showRow(CriterionRow::Disconnection, tr("not required"), tr("U0 at most 50 V"), std::nullopt, true);
        } else if (check->touchVoltage) {
            // Here the touch voltage is what is judged, against 50 V: 40 V fills 0.8 of the bar.
            // Otherwise the loop impedance is compared with its maximum.
            showRow(CriterionRow::Disconnection, tr("RA × IΔn %1 V").arg(cell(ResultField::TouchVoltage)),
                tr("at most 50 V"), *check->touchVoltage / 50.0, check->met);
        } else {
            showRow(CriterionRow::Disconnection, tr("Zs %1 Ω").arg(cell(ResultField::LoopImpedance)),
                tr("at most %1 Ω").arg(cell(ResultField::MaxLoopImpedance)),
                check->loopImpedance / check->maxLoopImpedance, check->met);
        }
    } else {
        notChecked(CriterionRow::Disconnection);
    }
    if (const auto& shortCircuit = results.shortCircuit) {
        // The share is the needed section over the actual one, so a larger cable shortens the bar:
        // a minimum of 3 mm² on 4 mm² gives 0.75.
        showRow(CriterionRow::ShortCircuit, tr("minimum %1 mm²").arg(cell(ResultField::ShortCircuitMinimum)),
            tr("section %1 mm²").arg(Figure(results.sectionArea, separators)),
            shortCircuit->minimum / results.sectionArea, shortCircuit->met);
    } else {
        notChecked(CriterionRow::ShortCircuit);
    }
    if (const auto& conductor = results.protectiveConductor) {
        const QString section = tr("PE %1 mm²").arg(cell(ResultField::PeSection));
        // A protective conductor that was given is measured against its minimum, so its section
        // stands as the limit. One that was not given stands as the figure itself, and has no bar.
        if (conductor->given) {
            const double area = wirecalc::sizing::NominalArea(conductor->index);
            showRow(CriterionRow::ProtectiveConductor, tr("minimum %1 mm²").arg(Figure(conductor->minimum, separators)),
                section, conductor->minimum / area, conductor->met);
        } else {
            showRow(CriterionRow::ProtectiveConductor, section, tr("Table 54.2"), std::nullopt, conductor->met);
        }
    } else {
        notChecked(CriterionRow::ProtectiveConductor);
    }
}

// Reads the texts back from the panel, so they are the ones last set there and not worked out a
// second time.
CircuitResults::CriterionTexts CircuitResults::criterion(CriterionRow which) const
{
    const CriteriaPanel::Row& row = criteria_->row(std::size_t(which));
    return {criteria_->name(std::size_t(which)), row.figure, row.limit, row.verdict};
}

QString CircuitResults::sectionText() const
{
    return section_->text();
}

QString CircuitResults::limitedByText() const
{
    return limitedBy_->text();
}

QString CircuitResults::statusText() const
{
    return status_->text();
}

QString CircuitResults::lineText() const
{
    return line_->text();
}

}  // namespace wirecalc::ui::sizing
