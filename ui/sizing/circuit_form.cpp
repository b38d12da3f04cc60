// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/circuit_form.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPolygonF>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "sizing/cable_tables.h"
#include "sizing/nominal_sections.h"
#include "ui/sizing/installation_drawing.h"
#include "ui/sizing/typed_number.h"

namespace wirecalc::ui::sizing {
namespace {

using C = schedule::InputColumn;
using schedule::CircuitRow;

// The context has to be the same "CircuitForm" that the QT_TRANSLATE_NOOP marks name: a string
// marked under another context would not be found and would show untranslated.
QString Translated(const char* text)
{
    return QCoreApplication::translate("CircuitForm", text);
}

// Turns a label into a plain name for messages and screen readers: "Ear&thing" gives "Earthing".
QString WithoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The arrangement and the soil's resistivity exclude each other through this test: D1 and D2 take
// the resistivity, the other methods the arrangement, and an empty installation neither.
bool Buried(const CircuitRow& row)
{
    return row[C::Installation] == "D1" || row[C::Installation] == "D2";
}

// A field's background when its text cannot be used: a light red that
// keeps dark text readable.
const QColor kMarkedBase(0xff, 0xe0, 0xe0);
// Shared by the warning triangle and the reason's text, so that the two read as one mark.
const QColor kMarkedText(0xb0, 0x00, 0x20);

// A warning triangle in the marked colour with a white "!", `size` pixels
// square: painted, as the style's own icon is looked up in the icon
// themes' folders, a tenth of the window's start.
QPixmap WarningMark(int size, qreal pixelRatio)
{
    // The pixmap is allocated in device pixels, but once its ratio is set the painter works in
    // logical ones. A size of 16 at a ratio of 2 gives 32 by 32 pixels, drawn on with coordinates
    // from 0 to 16.
    QPixmap mark(QSize(size, size) * pixelRatio);
    mark.setDevicePixelRatio(pixelRatio);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkedText);
    // The corners stay half a pixel inside the edges so that antialiasing is not cut off: for a
    // size of 16 the apex is at (8, 0.5) and the base runs from 0.5 to 15.5.
    painter.drawPolygon(QPolygonF({QPointF(s / 2, 0.5), QPointF(s - 0.5, s - 0.5), QPointF(0.5, s - 0.5)}));
    // The round cap makes the single point below a dot as wide as the stroke. At a size of 16 the
    // pen is 2 wide, the stroke runs from about 6.1 to 10.6 and the dot sits at about 13.1.
    painter.setPen(QPen(Qt::white, s / 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s / 2, s * 0.38), QPointF(s / 2, s * 0.66));
    painter.drawPoint(QPointF(s / 2, s * 0.82));
    return mark;
}

// The standard series of rated currents of breakers and fuses, A.
constexpr std::array<std::string_view, 20> kRatedSeries = {"6", "10", "13", "16", "20", "25", "32", "40", "50", "63",
    "80", "100", "125", "160", "200", "250", "315", "400", "500", "630"};
// In milliamperes. Like the rated currents these are suggestions: the fields that offer them are
// editable and take other numbers too.
constexpr std::array<std::string_view, 5> kResidualSeries = {"10", "30", "100", "300", "500"};

// The characters a choice's field shows of its choice.
constexpr int kComboCharacters = 16;

// The values are the indexes of device_'s items and of the two tables in writeDevice, and are cast
// both ways. A new device needs its place in all three, in the same order.
enum class Device { None, BreakerB, BreakerC, BreakerD, Fuse };
// The values are the indexes of loadBy_'s items, in the order buildLoad adds them.
enum class LoadBy { Current, Power };

}  // namespace

// One entry of a list, pairing what the row stores with what the user sees. Without a label the
// row's text itself is shown, as for sections and rated currents. An entry given to addChoice
// needs a label or a method, since its label is translated there without a check for null.
struct CircuitForm::Choice {
    std::string rowText;  // as the tool spells it; empty: the tool's default
    const char* label = nullptr;
    std::optional<wirecalc::sizing::Method> method{};
};

// Decides which widgets of a Field are set and how its text is read: Number has a line, Choice a
// combo read by its index, NumberChoice an editable combo read by the text in its line.
enum class EditorKind { Number, Choice, NumberChoice };

// What the form knows of one line of its grid. The form owns it through fields_, while the widgets
// belong to their Qt parents. Since it lives on the heap, current_, power_ and the references the
// add methods return stay valid when fields_ grows.
struct CircuitForm::Field {
    // Empty for the device and the load's choice, which are not the text of one column: the loops
    // that move texts between fields and row pass them by, and showDevice, writeDevice and
    // switchLoad handle them instead.
    std::optional<schedule::InputColumn> column;
    EditorKind kind = EditorKind::Number;
    QString name;
    QLabel* label = nullptr;
    QWidget* editor = nullptr;
    QLineEdit* line = nullptr;   // the text typed: a line edit's, an editable combo's
    QComboBox* combo = nullptr;  // Choice, NumberChoice
    QLabel* unit = nullptr;
    QWidget* errorRow = nullptr;
    QLabel* errorText = nullptr;
    std::vector<Choice> choices;
    // The item shown when the row's text is empty; the row itself stays empty.
    int defaultIndex = 0;
    // When it answers no, the user's next edit clears the column in the row; the editor is
    // disabled once the column is empty.
    std::function<bool(const CircuitRow&)> applies;  // none: always
    std::string shownAs;   // what the field gave as shown for the row's text: unchanged by the user
    bool touched = false;  // the user changed its text since the row was set
    QString description;   // the editor's when not marked
};

// Builds the groups in reading order, which is also the order of fields_ and so the order in which
// typingError looks for the first bad field. showTexts comes last because it uses the device and
// load lists, the drawing and the other widgets the build methods create.
CircuitForm::CircuitForm(const LocaleSeparators& separators, QWidget* parent) : QWidget(parent), separators_(separators)
{
    auto* layout = new QVBoxLayout(this);
    // Gives a box with the grid that addField, buildCable and alignColumns cast its layout to;
    // column 1, the editors', takes the spare width.
    const auto group = [&](const char* title) {
        auto* box = new QGroupBox(Translated(title), this);
        box->setLayout(new QGridLayout);
        static_cast<QGridLayout*>(box->layout())->setColumnStretch(1, 1);
        layout->addWidget(box);
        return box;
    };
    buildSupply(group(QT_TRANSLATE_NOOP("CircuitForm", "Supply")));
    buildLoad(group(QT_TRANSLATE_NOOP("CircuitForm", "Load")));
    buildCable(group(QT_TRANSLATE_NOOP("CircuitForm", "Cable")));
    buildProtection(group(QT_TRANSLATE_NOOP("CircuitForm", "Protection")));
    buildLimit(group(QT_TRANSLATE_NOOP("CircuitForm", "Limit")));
    layout->addStretch();
    // These columns need a field with a text line, as neither pointer is checked. updateStates
    // later swaps the current's hint when the power gives the current.
    for (const C needed : {C::Length, C::Voltage, C::Current, C::Power})
        fieldOf(needed)->line->setPlaceholderText(tr("required"));
    alignColumns();
    showTexts();
}

// The labels and the units stand in the same columns in every group.
void CircuitForm::alignColumns()
{
    int labels = 0;
    int units = 0;
    for (const std::unique_ptr<Field>& field : fields_) {
        labels = std::max(labels, field->label->sizeHint().width());
        units = std::max(units, field->unit->sizeHint().width());
    }
    // The voltage's unit changes to this longer text when three phases are chosen. Its width is
    // reserved from the start, so the columns do not shift at that moment.
    units = std::max(units, fontMetrics().horizontalAdvance(tr("V line to line")));
    for (QGroupBox* box : findChildren<QGroupBox*>()) {
        auto* grid = static_cast<QGridLayout*>(box->layout());
        grid->setColumnMinimumWidth(0, labels);
        grid->setColumnMinimumWidth(2, units);
    }
}

// Defined here, where Field is a complete type: the header only declares it, and the unique_ptrs
// in fields_ need its destructor.
CircuitForm::~CircuitForm() = default;

void CircuitForm::buildSupply(QWidget* box)
{
    addChoice(box, C::Phases, QT_TRANSLATE_NOOP("CircuitForm", "Phases"),
        {{"1", QT_TRANSLATE_NOOP("CircuitForm", "Single phase")},
            {"3", QT_TRANSLATE_NOOP("CircuitForm", "Three phases")}},
        0);
    // The unit's label is kept because updateStates rewrites it with the number of phases.
    voltageUnit_ =
        addNumber(box, C::Voltage, QT_TRANSLATE_NOOP("CircuitForm", "&Voltage"), QT_TRANSLATE_NOOP("CircuitForm", "V"))
            .unit;
    addChoice(box, C::Earthing, QT_TRANSLATE_NOOP("CircuitForm", "Ear&thing"),
        {{"", QT_TRANSLATE_NOOP("CircuitForm", "Not checked")}, {"TN", "TN"}, {"TT", "TT"}}, 0);
    // An empty earthing means that the protection against earth faults is not checked, so the
    // fields with this rule have nothing to describe then.
    const auto earthed = [](const CircuitRow& row) { return !row[C::Earthing].empty(); };
    addNumber(box, C::EarthLoopImpedance, QT_TRANSLATE_NOOP("CircuitForm", "Earth loop &Ze"),
        QT_TRANSLATE_NOOP("CircuitForm", "Ω"))
        .applies = earthed;
    addNumber(box, C::EarthElectrodeResistance, QT_TRANSLATE_NOOP("CircuitForm", "Electrode RA"),
        QT_TRANSLATE_NOOP("CircuitForm", "Ω"))
        .applies = [](const CircuitRow& row) { return row[C::Earthing] == "TT"; };
    addChoice(box, C::Circuit, QT_TRANSLATE_NOOP("CircuitForm", "Circuit &kind"),
        {{"final", QT_TRANSLATE_NOOP("CircuitForm", "Final")},
            {"distribution", QT_TRANSLATE_NOOP("CircuitForm", "Distribution")}},
        0)
        .applies = earthed;
}

void CircuitForm::buildLoad(QWidget* box)
{
    loadBy_ = new QComboBox;
    loadBy_->setObjectName(QStringLiteral("loadBy"));
    loadBy_->addItem(Translated(QT_TRANSLATE_NOOP("CircuitForm", "Current")));
    loadBy_->addItem(Translated(QT_TRANSLATE_NOOP("CircuitForm", "Power and power factor")));
    // Added without a column, so showFieldText and fieldText are not called for it.
    addField(box, QT_TRANSLATE_NOOP("CircuitForm", "Load &given as"), loadBy_, "");
    // activated comes from the user's choice, not from setCurrentIndex, so showing a row does not
    // count as an edit.
    connect(loadBy_, &QComboBox::activated, this, &CircuitForm::userEdited);
    power_ =
        &addNumber(box, C::Power, QT_TRANSLATE_NOOP("CircuitForm", "Po&wer"), QT_TRANSLATE_NOOP("CircuitForm", "kW"));
    addNumber(box, C::PowerFactor, QT_TRANSLATE_NOOP("CircuitForm", "Powe&r factor"), "");
    current_ = &addNumber(
        box, C::Current, QT_TRANSLATE_NOOP("CircuitForm", "Load c&urrent"), QT_TRANSLATE_NOOP("CircuitForm", "A"));
}

void CircuitForm::buildCable(QWidget* box)
{
    addChoice(box, C::Material, QT_TRANSLATE_NOOP("CircuitForm", "Material"),
        {{"copper", QT_TRANSLATE_NOOP("CircuitForm", "Copper")},
            {"aluminium", QT_TRANSLATE_NOOP("CircuitForm", "Aluminium")}},
        0);
    // The insulation matters for the capacity, which needs an installation method, and for the
    // fault check, which needs a fault current; with neither, the field does not apply.
    addChoice(box, C::Insulation, QT_TRANSLATE_NOOP("CircuitForm", "I&nsulation"),
        {{"pvc", QT_TRANSLATE_NOOP("CircuitForm", "PVC (70 °C)")},
            {"xlpe", QT_TRANSLATE_NOOP("CircuitForm", "XLPE or EPR (90 °C)")}},
        0)
        .applies = [](const CircuitRow& row) { return !row[C::Installation].empty() || !row[C::FaultCurrent].empty(); };
    addNumber(box, C::Length, QT_TRANSLATE_NOOP("CircuitForm", "&Length"), QT_TRANSLATE_NOOP("CircuitForm", "m"));
    std::vector<Choice> methods{{"", QT_TRANSLATE_NOOP("CircuitForm", "None (capacity not checked)")}};
    // The index is cast to Method, so kMethodNames has to list the names in the order of the
    // enumerators.
    for (std::size_t i = 0; i < wirecalc::sizing::kMethodNames.size(); ++i)
        methods.push_back(Choice{std::string(wirecalc::sizing::kMethodNames[i]), nullptr, wirecalc::sizing::Method(i)});
    Field& method =
        addChoice(box, C::Installation, QT_TRANSLATE_NOOP("CircuitForm", "Installation &method"), methods, 0);
    method.combo->setIconSize({40, 24});
    drawing_ = new InstallationDrawing;
    drawing_->setFixedSize(drawing_->sizeHint());
    auto* grid = static_cast<QGridLayout*>(box->layout());
    // Takes the next free row, right below the method's field. The fields added afterwards ask for
    // rowCount again and so land under the drawing.
    grid->addWidget(drawing_, grid->rowCount(), 1, Qt::AlignLeft);
    const auto installed = [](const CircuitRow& row) { return !row[C::Installation].empty(); };
    addNumber(box, C::Ambient, QT_TRANSLATE_NOOP("CircuitForm", "Am&bient"), QT_TRANSLATE_NOOP("CircuitForm", "°C"))
        .applies = installed;
    addNumber(box, C::Circuits, QT_TRANSLATE_NOOP("CircuitForm", "C&ircuits together"), "").applies = installed;
    addChoice(box, C::Arrangement, QT_TRANSLATE_NOOP("CircuitForm", "Arrangement"),
        {{"bunched", QT_TRANSLATE_NOOP("CircuitForm", "Bunched")},
            {"single-layer-wall", QT_TRANSLATE_NOOP("CircuitForm", "Single layer on a wall")},
            {"single-layer-perforated-tray", QT_TRANSLATE_NOOP("CircuitForm", "Single layer on a perforated tray")}},
        0)
        .applies = [](const CircuitRow& row) { return !row[C::Installation].empty() && !Buried(row); };
    addNumber(box, C::SoilResistivity, QT_TRANSLATE_NOOP("CircuitForm", "Soil resistivit&y"),
        QT_TRANSLATE_NOOP("CircuitForm", "K·m/W"))
        .applies = Buried;
    addNumber(
        box, C::Reactance, QT_TRANSLATE_NOOP("CircuitForm", "Reactance"), QT_TRANSLATE_NOOP("CircuitForm", "mΩ/m"));
    // Applies as soon as one of the three is given: the installation method, the fault current or
    // the earthing.
    addNumber(box, C::Parallel, QT_TRANSLATE_NOOP("CircuitForm", "Parallel cables"), "").applies =
        [](const CircuitRow& row) {
            return !row[C::Installation].empty() || !row[C::FaultCurrent].empty() || !row[C::Earthing].empty();
        };
    // The first choice has an empty row text and a label: showFieldText selects it for an empty
    // section, and fieldText turns the word back into an empty text.
    std::vector<Choice> sections{{"", QT_TRANSLATE_NOOP("CircuitForm", "Choose")}};
    for (const wirecalc::sizing::NominalSection& section : wirecalc::sizing::kNominalSections)
        sections.push_back({std::string(section.text)});
    addNumberChoice(box, C::Section, QT_TRANSLATE_NOOP("CircuitForm", "Secti&on"),
        QT_TRANSLATE_NOOP("CircuitForm", "mm²"), sections);
}

void CircuitForm::buildProtection(QWidget* box)
{
    device_ = new QComboBox;
    device_->setObjectName(QStringLiteral("device"));
    // In the order of Device: the item's index is cast to it.
    for (const char* name : {QT_TRANSLATE_NOOP("CircuitForm", "None (overload not checked)"),
             QT_TRANSLATE_NOOP("CircuitForm", "Breaker, curve B"), QT_TRANSLATE_NOOP("CircuitForm", "Breaker, curve C"),
             QT_TRANSLATE_NOOP("CircuitForm", "Breaker, curve D"), QT_TRANSLATE_NOOP("CircuitForm", "gG fuse")})
        device_->addItem(Translated(name));
    addField(box, QT_TRANSLATE_NOOP("CircuitForm", "&Device"), device_, "");
    connect(device_, &QComboBox::activated, this, &CircuitForm::userEdited);
    std::vector<Choice> rated;
    for (const std::string_view amperes : kRatedSeries)
        rated.push_back({std::string(amperes)});
    // Asks the list and not the row: writeDevice leaves the device's type empty until a rated
    // current is given, so a rule on the row would keep this field shut just when the user has
    // chosen a device and wants to enter its current.
    addNumberChoice(box, C::ProtectiveDevice, QT_TRANSLATE_NOOP("CircuitForm", "R&ated current"),
        QT_TRANSLATE_NOOP("CircuitForm", "A"), rated)
        .applies = [this](const CircuitRow&) { return device_->currentIndex() != int(Device::None); };
    std::vector<Choice> residual;
    for (const std::string_view milliamperes : kResidualSeries)
        residual.push_back({std::string(milliamperes)});
    addNumberChoice(
        box, C::Rcd, QT_TRANSLATE_NOOP("CircuitForm", "RCD IΔn"), QT_TRANSLATE_NOOP("CircuitForm", "mA"), residual)
        .applies = [](const CircuitRow& row) { return !row[C::Earthing].empty(); };
    addNumber(box, C::FaultCurrent, QT_TRANSLATE_NOOP("CircuitForm", "Fault current"),
        QT_TRANSLATE_NOOP("CircuitForm", "kA"));
    addNumber(box, C::FaultTime, QT_TRANSLATE_NOOP("CircuitForm", "Fault time"), QT_TRANSLATE_NOOP("CircuitForm", "s"));
}

void CircuitForm::buildLimit(QWidget* box)
{
    addNumber(
        box, C::MaxDrop, QT_TRANSLATE_NOOP("CircuitForm", "Largest dro&p"), QT_TRANSLATE_NOOP("CircuitForm", "%"));
}

// The common part of all fields: label, editor and unit in one row of the grid, and below them a
// hidden row for the reason of an error. The caller fills in the column, the kind and the line or
// combo on the reference it gets back.
CircuitForm::Field& CircuitForm::addField(QWidget* box, const char* label, QWidget* editor, const char* unit)
{
    auto field = std::make_unique<Field>();
    field->name = WithoutMnemonic(Translated(label));
    field->label = new QLabel(Translated(label));
    // With a buddy, the label's mnemonic moves the focus to the editor.
    field->label->setBuddy(editor);
    field->editor = editor;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // As wide as a number's field: the list shows the long choices whole.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(kComboCharacters);
    }
    field->unit = new QLabel(Translated(unit));
    // The unit is part of the name a screen reader speaks, as in "Voltage (V)".
    editor->setAccessibleName(
        field->unit->text().isEmpty() ? field->name : field->name + QStringLiteral(" (%1)").arg(field->unit->text()));
    field->errorRow = new QWidget;
    auto* errorLayout = new QHBoxLayout(field->errorRow);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel;
    // Painted for the first field and reused for the rest.
    if (warningMark_.isNull())
        warningMark_ = WarningMark(style()->pixelMetric(QStyle::PM_SmallIconSize), devicePixelRatioF());
    icon->setPixmap(warningMark_);
    icon->setAlignment(Qt::AlignTop);
    field->errorText = new QLabel;
    field->errorText->setWordWrap(true);
    QPalette palette = field->errorText->palette();
    palette.setColor(QPalette::WindowText, kMarkedText);
    field->errorText->setPalette(palette);
    errorLayout->addWidget(icon);
    errorLayout->addWidget(field->errorText, 1);
    field->errorRow->hide();
    auto* grid = static_cast<QGridLayout*>(box->layout());
    // A field takes two rows, this one and the one for its error, so the next field's rowCount is
    // two higher.
    const int row = grid->rowCount();
    grid->addWidget(field->label, row, 0);
    grid->addWidget(editor, row, 1);
    grid->addWidget(field->unit, row, 2);
    grid->addWidget(field->errorRow, row + 1, 1, 1, 2);
    fields_.push_back(std::move(field));
    return *fields_.back();
}

CircuitForm::Field& CircuitForm::addNumber(QWidget* box, C column, const char* label, const char* unit)
{
    auto* line = new QLineEdit;
    line->setObjectName(
        QStringLiteral("field_%1").arg(QLatin1String(schedule::kInputColumnNames[std::size_t(column)])));
    line->setAlignment(Qt::AlignRight);
    Field& field = addField(box, label, line, unit);
    field.column = column;
    field.line = line;
    // textEdited is sent for the user's typing and not for setText, so filling the field from the
    // row does not come back as an edit.
    connect(line, &QLineEdit::textEdited, this, &CircuitForm::userEdited);
    return field;
}

CircuitForm::Field& CircuitForm::addChoice(
    QWidget* box, C column, const char* label, std::vector<Choice> choices, int defaultIndex)
{
    auto* combo = new QComboBox;
    combo->setObjectName(
        QStringLiteral("field_%1").arg(QLatin1String(schedule::kInputColumnNames[std::size_t(column)])));
    // Items and choices have to stay in step: fieldText uses the combo's current index as the
    // index into choices.
    for (const Choice& choice : choices) {
        if (choice.method) {
            const QString text =
                QString::fromStdString(choice.rowText) + QStringLiteral(": ") + InstallationWords(*choice.method);
            // The closed field has room for the icon and the short name; the description in words
            // goes into the tooltip and the accessible description.
            combo->addItem(InstallationIcon(*choice.method), QString::fromStdString(choice.rowText));
            combo->setItemData(combo->count() - 1, text, Qt::ToolTipRole);
            combo->setItemData(combo->count() - 1, text, Qt::AccessibleDescriptionRole);
        } else {
            combo->addItem(Translated(choice.label));
        }
    }
    Field& field = addField(box, label, combo, "");
    field.column = column;
    field.kind = EditorKind::Choice;
    field.combo = combo;
    field.choices = std::move(choices);
    field.defaultIndex = defaultIndex;
    connect(combo, &QComboBox::activated, this, &CircuitForm::userEdited);
    return field;
}

// The list is left empty here. showFieldText fills it, since the numbers' spelling depends on the
// separators, which can change later.
CircuitForm::Field& CircuitForm::addNumberChoice(
    QWidget* box, C column, const char* label, const char* unit, std::vector<Choice> choices)
{
    auto* combo = new QComboBox;
    combo->setObjectName(
        QStringLiteral("field_%1").arg(QLatin1String(schedule::kInputColumnNames[std::size_t(column)])));
    combo->setEditable(true);
    // Keeps a typed number from being added to the list when the user presses Enter.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setAlignment(Qt::AlignRight);
    Field& field = addField(box, label, combo, unit);
    field.column = column;
    field.kind = EditorKind::NumberChoice;
    field.combo = combo;
    field.line = combo->lineEdit();
    // The text field is a Tab stop of its own: a reader names it as the box.
    field.line->setAccessibleName(combo->accessibleName());
    field.choices = std::move(choices);
    // Typing in the line and picking from the list are separate signals, and both change the
    // field.
    connect(field.line, &QLineEdit::textEdited, this, &CircuitForm::userEdited);
    connect(combo, &QComboBox::activated, this, &CircuitForm::userEdited);
    return field;
}

// The field's text as the row would store it, the reverse of showFieldText. A labelled choice
// typed by hand counts as chosen, whatever its case: "choose" in the section's field gives the
// empty text. A text that is no number is passed on as typed, so the row shows what was entered
// while notANumber gives the reason.
std::string CircuitForm::fieldText(const Field& field) const
{
    if (field.kind == EditorKind::Choice) {
        const int index = field.combo->currentIndex();
        return index < 0 ? std::string() : field.choices[std::size_t(index)].rowText;
    }
    const QString typed = field.line->text();
    for (const Choice& choice : field.choices) {
        if (choice.label && typed.compare(Translated(choice.label), Qt::CaseInsensitive) == 0)
            return choice.rowText;
    }
    const std::string text = typed.toStdString();
    return RowNumberText(text, separators_).value_or(text);
}

// Shows a row's text in the form the user reads. It changes the widgets and, for an unknown text,
// the field's choices, but not row_, shownAs or touched, which showTexts sets.
void CircuitForm::showFieldText(Field& field, const std::string& rowText)
{
    switch (field.kind) {
    case EditorKind::Number:
        field.line->setText(QString::fromStdString(TypedNumberText(rowText, separators_)));
        return;
    case EditorKind::Choice: {
        // An empty text takes the default at once; otherwise -1 keeps the search going until a
        // choice matches.
        int index = rowText.empty() ? field.defaultIndex : -1;
        for (std::size_t i = 0; i < field.choices.size() && index < 0; ++i) {
            if (field.choices[i].rowText == rowText)
                index = int(i);
        }
        if (index < 0) {  // a text from a table that no choice spells: shown, for the tool to refuse
            // The choice and the item are added together to keep their indexes equal. Both stay,
            // so showing the same text again finds it and adds nothing.
            field.choices.push_back({rowText});
            field.combo->addItem(QString::fromStdString(rowText));
            index = field.combo->count() - 1;
        }
        field.combo->setCurrentIndex(index);
        return;
    }
    case EditorKind::NumberChoice:
        // Filled anew each time, because the separators may have changed since the last call.
        field.combo->clear();
        for (const Choice& choice : field.choices) {
            field.combo->addItem(choice.label ? Translated(choice.label)
                                              : QString::fromStdString(TypedNumberText(choice.rowText, separators_)));
        }
        if (rowText.empty() && !field.choices.empty() && field.choices.front().rowText.empty()) {
            field.combo->setCurrentIndex(0);
        } else {
            // The first item added to an empty combo becomes current by itself, so the selection
            // is taken off. This comes before the text is set, as changing the index rewrites the
            // line.
            field.combo->setCurrentIndex(-1);
            field.combo->setEditText(QString::fromStdString(TypedNumberText(rowText, separators_)));
        }
        return;
    }
}

// Does not emit edited(): that signal stands for the user's changes alone.
void CircuitForm::setRow(const CircuitRow& row)
{
    row_ = row;
    showTexts();
}

// Rewrites the fields from the row, which itself stays as it is; the touched flags are reset as
// well.
void CircuitForm::setSeparators(const LocaleSeparators& separators)
{
    separators_ = separators;
    showTexts();
}

// Brings the widgets in line with row_ and records what they then give, the state against which
// userEdited finds changes.
void CircuitForm::showTexts()
{
    showing_ = true;
    for (const std::unique_ptr<Field>& field : fields_) {
        if (field->column)
            showFieldText(*field, row_[*field->column]);
    }
    showDevice();
    for (const std::unique_ptr<Field>& field : fields_) {
        // Read back from the field and not copied from the row, as the two can differ. An empty
        // Phases shows "Single phase" and reads back as "1"; with "1" recorded here, an edit
        // elsewhere leaves the row's Phases empty.
        if (field->column)
            field->shownAs = fieldText(*field);
    }
    // A row with a power is shown as given by power, even if it has a current too; without one it
    // is shown as given by current.
    shownLoadBy_ = int(row_[C::Power].empty() ? LoadBy::Current : LoadBy::Power);
    loadBy_->setCurrentIndex(shownLoadBy_);
    for (const std::unique_ptr<Field>& field : fields_)
        field->touched = false;
    showing_ = false;
    updateStates();
}

// Chooses the device's item from three columns. "fuse" gives the fuse; another type, or a rated
// current without a type, counts as a breaker, with curve C unless the row says B or D. A rated
// current of "16" alone thus shows curve C.
void CircuitForm::showDevice()
{
    Device device = Device::None;
    if (row_[C::DeviceType] == "fuse") {
        device = Device::Fuse;
    } else if (!row_[C::DeviceType].empty() || !row_[C::ProtectiveDevice].empty()) {
        device = row_[C::Curve] == "B" ? Device::BreakerB : row_[C::Curve] == "D" ? Device::BreakerD : Device::BreakerC;
    }
    device_->setCurrentIndex(int(device));
    // Recorded so that userEdited can leave the row's device columns alone until something they
    // depend on changes: a curve assumed for display is not written back by an edit elsewhere.
    shownDevice_ = int(device);
}

// The reverse of showDevice. Both columns are emptied first, so that no type or curve is left
// behind when there is no device or no rated current.
void CircuitForm::writeDevice(CircuitRow& row) const
{
    const auto device = Device(device_->currentIndex());
    row[C::DeviceType].clear();
    row[C::Curve].clear();
    if (device == Device::None || row[C::ProtectiveDevice].empty())
        return;
    // Both tables are indexed by Device. A fuse has a type but no curve.
    static const std::array<std::string, 5> kDeviceTypes = {"", "breaker", "breaker", "breaker", "fuse"};
    static const std::array<std::string, 5> kCurves = {"", "B", "C", "D", ""};
    row[C::DeviceType] = kDeviceTypes[std::size_t(device)];
    // The curve is written only along with an earthing. The list still holds the chosen curve, so
    // when userEdited calls this after an earthing is chosen, the curve is filled in from there.
    if (!row[C::Earthing].empty())
        row[C::Curve] = kCurves[std::size_t(device)];
}

// Reads the user's choice in the list, which can differ from the row while the power is still
// empty.
bool CircuitForm::powerGiven() const
{
    return loadBy_->currentIndex() == int(LoadBy::Power);
}

// A row may carry both a power and a current; the current is then the row's own text and stays
// editable.
bool CircuitForm::currentDerived() const
{
    return shownLoadBy_ == int(LoadBy::Power) && row_[C::Current].empty();
}

// A load given by its power has no current of its own, and one given by
// its current no power: the current the power gave stays as the current.
void CircuitForm::switchLoad(CircuitRow& next)
{
    showing_ = true;
    if (powerGiven()) {
        // The line is emptied too, so the old current does not pass for one the power gave;
        // showLoadCurrent fills it in later.
        next[C::Current].clear();
        current_->line->clear();
    } else {
        // The row, the line and shownAs are emptied together, so the loop in userEdited sees no
        // change in this field and does not mark it as touched.
        next[C::Power].clear();
        power_->line->clear();
        power_->shownAs.clear();
        // Has to be taken over here: a current shown from the power is still read-only at this
        // point, and the loop in userEdited passes over read-only lines. A figure that is missing
        // or cannot be read leaves the current empty.
        next[C::Current] = RowNumberText(current_->line->text().toStdString(), separators_).value_or(std::string());
    }
    current_->shownAs = next[C::Current];
    showing_ = false;
    // From here on currentDerived answers for the new choice, which updateStates relies on.
    shownLoadBy_ = loadBy_->currentIndex();
}

// Takes the user's change into the row. It works on a copy, so that the device check can compare
// the new texts with the old, then replaces row_ and tells the listeners. The order matters: load
// choice, typed texts, fields that no longer apply, device columns.
void CircuitForm::userEdited()
{
    if (showing_)
        return;
    CircuitRow next = row_;
    if (loadBy_->currentIndex() != shownLoadBy_)
        switchLoad(next);
    for (const std::unique_ptr<Field>& field : fields_) {
        // A read-only current shows a computed figure, which must not get into the row as if it
        // had been typed.
        if (!field->column || (field->line && field->line->isReadOnly()))
            continue;
        std::string text = fieldText(*field);
        if (text == field->shownAs)
            continue;  // the row's own text stays, spelt as the row spells it
        field->shownAs = text;
        field->touched = true;
        next[*field->column] = std::move(text);
    }
    // Runs after all texts are in, as the rules look at other columns: choosing D1 clears the
    // arrangement, and an earthing set to "Not checked" clears the loop impedance and the RCD. One
    // pass is enough, because the columns the rules read (installation, fault current, earthing)
    // have no rule themselves.
    for (const std::unique_ptr<Field>& field : fields_) {
        if (field->column && field->applies && !field->applies(next))
            next[*field->column].clear();
    }
    // Comes after the clearing above, since choosing no device has just emptied the rated current
    // that writeDevice looks at.
    if (device_->currentIndex() != shownDevice_ || next[C::ProtectiveDevice] != row_[C::ProtectiveDevice] ||
        next[C::Earthing] != row_[C::Earthing]) {
        writeDevice(next);
        shownDevice_ = device_->currentIndex();
    }
    // Replaced before the signal, so that a listener calling row() gets the new texts.
    row_ = std::move(next);
    updateStates();
    emit edited();
}

// Derives from row_ and the load's choice what can be edited and which hints, unit and drawing are
// shown. It has to run after each change of either.
void CircuitForm::updateStates()
{
    for (const std::unique_ptr<Field>& field : fields_) {
        if (!field->column || !field->applies)
            continue;
        // A row from a table can hold a text in a field that does not apply. That field stays
        // enabled, so the user can reach the text and notANumber still checks it.
        const bool enabled = field->applies(row_) || !row_[*field->column].empty();
        field->editor->setEnabled(enabled);
        field->label->setEnabled(enabled);
    }
    const bool byPower = powerGiven();
    // The same rule for the power: a text the row holds stays reachable.
    power_->editor->setEnabled(byPower || !row_[C::Power].empty());
    power_->label->setEnabled(power_->editor->isEnabled());
    const bool derived = currentDerived();
    current_->line->setReadOnly(derived);
    current_->line->setPlaceholderText(derived ? tr("from the power") : tr("required"));
    current_->description = derived ? tr("The load current that the power gives") : QString();
    // While the field is marked, its description carries the error; unmarkField puts this one back
    // when the mark goes.
    if (current_->errorRow->isHidden())
        current_->editor->setAccessibleDescription(current_->description);
    // An empty Phases counts as single phase here, in keeping with that list's default.
    voltageUnit_->setText(row_[C::Phases] == "3" ? tr("V line to line") : tr("V"));
    // Stays empty when the installation is empty or matches no known name; the drawing then has no
    // method to show.
    std::optional<wirecalc::sizing::Method> method;
    for (std::size_t i = 0; i < wirecalc::sizing::kMethodNames.size(); ++i) {
        if (row_[C::Installation] == wirecalc::sizing::kMethodNames[i])
            method = wirecalc::sizing::Method(i);
    }
    if (method != drawing_->method())
        drawing_->setMethod(method);
}

// Null for a column without a field of its own, such as the device's type or the curve. A field
// without a column matches none.
CircuitForm::Field* CircuitForm::fieldOf(C column) const
{
    for (const std::unique_ptr<Field>& field : fields_) {
        if (field->column == column)
            return field.get();
    }
    return nullptr;
}

// The reason why a field's text cannot be read, or nothing. Disabled and read-only fields are
// passed over, as their text is not the user's to correct, and so is a labelled choice: "Choose"
// is no number but a valid entry.
std::optional<std::string> CircuitForm::notANumber(const Field& field) const
{
    if (!field.line || !field.editor->isEnabled() || field.line->isReadOnly())
        return std::nullopt;
    const QString typed = field.line->text();
    for (const Choice& choice : field.choices) {
        if (choice.label && typed.compare(Translated(choice.label), Qt::CaseInsensitive) == 0)
            return std::nullopt;
    }
    const std::string text = typed.toStdString();
    if (RowNumberText(text, separators_))
        return std::nullopt;
    return NotANumberReason(text);
}

std::optional<CircuitForm::TypingError> CircuitForm::typingError() const
{
    for (const std::unique_ptr<Field>& field : fields_) {
        if (std::optional<std::string> reason = notANumber(*field))
            return TypingError{field->name, std::move(*reason)};
    }
    return std::nullopt;
}

// Which of power and current is needed follows the load's choice, not what the row holds.
std::vector<C> CircuitForm::missingForSizing() const
{
    std::vector<C> missing;
    for (const C column : {C::Length, C::Voltage, powerGiven() ? C::Power : C::Current}) {
        // A row that came with both and then lost its power still has its current, so the power is
        // not reported as missing.
        if (row_[column].empty() && !(column == C::Power && !row_[C::Current].empty()))
            missing.push_back(column);
    }
    return missing;
}

// Gives a field at most one reason, in this order: its text is no number, the given error names
// its column, it is needed but empty. If the error's field has an unreadable text, that reason is
// shown instead and the result is false.
bool CircuitForm::markError(const std::optional<schedule::ValueError>& error)
{
    bool shown = false;
    const std::vector<C> missing = missingForSizing();
    for (const std::unique_ptr<Field>& field : fields_) {
        if (std::optional<std::string> reason = notANumber(*field)) {
            const QString message = QString::fromStdString(*reason);
            markField(*field, message, tr("Not usable: %1").arg(message));
        } else if (error && field->column == error->column) {
            const QString message = QString::fromStdString(error->reason);
            markField(*field, message, tr("Not usable: %1").arg(message));
            // The touched test keeps a newly set row free of these marks; there the placeholder
            // alone says that the field is required.
            shown = true;
        } else if (field->touched && field->column && std::ranges::find(missing, *field->column) != missing.end()) {
            const QString message = tr("Needed to size the cable");
            markField(*field, message, tr("Required: %1").arg(message));
        } else {
            unmarkField(*field);
        }
    }
    return shown;
}

// Does nothing when the current is the user's own, so that a computed figure cannot overwrite
// typed text.
void CircuitForm::showLoadCurrent(const std::optional<std::string>& figure)
{
    if (!currentDerived())
        return;
    const QString text = figure ? QString::fromStdString(*figure) : QString();
    // setText moves the cursor and drops the selection, so an unchanged figure is left alone.
    if (current_->line->text() != text)
        current_->line->setText(text);
}

// Marks the field in three ways: the reason below it, the background, and a description for screen
// readers.
void CircuitForm::markField(Field& field, const QString& message, const QString& description)
{
    if (!field.errorRow->isHidden() && field.errorText->text() == message)
        return;
    field.errorText->setText(message);
    field.errorRow->show();
    QPalette palette = field.editor->palette();
    // Base is the background of text fields; Button is set too for combos that cannot be edited,
    // which are drawn like buttons in many styles.
    palette.setColor(QPalette::Base, kMarkedBase);
    palette.setColor(QPalette::Button, kMarkedBase);
    field.editor->setPalette(palette);
    field.editor->setAccessibleDescription(description);
}

void CircuitForm::unmarkField(Field& field)
{
    if (field.errorRow->isHidden())
        return;
    field.errorRow->hide();
    // An empty palette lets the editor take its colours from its parent and the style again, so a
    // changed theme is followed; restoring a saved palette would freeze the old colours.
    field.editor->setPalette(QPalette());
    field.editor->setAccessibleDescription(field.description);
}

QString CircuitForm::fieldName(C column) const
{
    const Field* field = fieldOf(column);
    return field ? field->name : QString();
}

QWidget* CircuitForm::editorOf(C column) const
{
    const Field* field = fieldOf(column);
    return field ? field->editor : nullptr;
}

}  // namespace wirecalc::ui::sizing
