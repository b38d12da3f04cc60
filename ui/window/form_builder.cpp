// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/form_builder.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstring>

#include "numeric_field/field_number.h"
#include "ui/controls/panel.h"
#include "ui/controls/radio_button.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/rx_calc_edit.h"
#include "ui/controls/rx_label.h"
#include "ui/window/form_layout.h"
#include "ui/window/tform1.h"
#include "ui/window/window_font.h"

namespace wirecalc::ui {
namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The caption of the label named `name`: what a screen reader calls the box
// under it.
QString CaptionOf(const char* name)
{
    const auto layout = FormLayout();
    const auto row = std::find_if(
        layout.begin(), layout.end(), [name](const ControlRow& each) { return std::strcmp(each.name, name) == 0; });
    return row == layout.end() ? QString() : Utf8(row->caption);
}

// Labels size themselves to their one line of text.
void AutoSize(QLabel* label)
{
    const QFontMetrics metrics = label->fontMetrics();
    label->resize(metrics.horizontalAdvance(label->text()), metrics.height());
}

void Configure(QLabel* label, const ControlRow& row, const LayoutScale& scale)
{
    label->setText(Utf8(row.caption));
    // The banner lines' texts are chosen to fit their stored boxes, which
    // spares loading their face before the window is shown.
    if (row.bannerFontHeight > 0)
        label->setFont(BannerFont(scale.apply(row.bannerFontHeight)));
    else
        AutoSize(label);
}

void Configure(TRxLabel* label, const ControlRow& row, const LayoutScale&)
{
    label->setText(Utf8(row.caption));
    label->resize(label->sizeHint());
}

void Configure(TPanel* panel, const ControlRow& row, const LayoutScale&)
{
    panel->setText(Utf8(row.caption));
    if (row.captionedBy)
        panel->setAccessibleName(CaptionOf(row.captionedBy));
}

void Configure(TRxCalcEdit* field, const ControlRow& row, const LayoutScale&)
{
    field->setDecimalPlaces(row.decimalPlaces);
    field->setDisplayFormat(Utf8(row.displayFormat));
    field->setValue(ParseFieldNumber(row.startText, ".").value());
    field->setAccessibleName(CaptionOf(row.captionedBy));
}

// A screen reader names the button, the radio buttons and the frames by
// their captions, as Qt does for these controls by default.
void Configure(QPushButton* button, const ControlRow& row, const LayoutScale&)
{
    button->setText(Utf8(row.caption));
    // Enter presses the button while it has the focus; the window has no
    // default button, so Enter anywhere else presses nothing.
    button->setAutoDefault(true);
}

void Configure(TRadioGroup* frame, const ControlRow& row, const LayoutScale&)
{
    frame->setTitle(Utf8(row.caption));
}

void Configure(TRadioButton* radio, const ControlRow& row, const LayoutScale&)
{
    radio->setText(Utf8(row.caption));
    radio->setChecked(row.checked);
}

template<class Control> TabStop TabStopOf()
{
    if constexpr (std::is_same_v<Control, TRxCalcEdit> || std::is_same_v<Control, QPushButton>)
        return TabStop::Always;
    else if constexpr (std::is_same_v<Control, TRadioButton>)
        return TabStop::WhileChecked;
    else
        return TabStop::Never;
}

template<class Control>
Control* NewControl(QWidget* parent, const LocaleSeparators& separators, const UserFeedback& feedback)
{
    if constexpr (std::is_same_v<Control, TRxCalcEdit>)
        return new TRxCalcEdit(separators, feedback, parent);
    else
        return new Control(parent);
}

template<class Control>
void Create(TForm1& form, Control* TForm1::*slot, const ControlRow& row, QWidget* client, const LayoutScale& scale,
    const LocaleSeparators& separators, const UserFeedback& feedback, FocusNavigation& navigation)
{
    QWidget* parent = row.parent ? static_cast<QWidget*>(form.*row.parent) : client;
    auto* control = NewControl<Control>(parent, separators, feedback);
    form.*slot = control;
    control->setObjectName(QLatin1String(row.name));
    control->setGeometry(scale.apply(row.bounds));
    Configure(control, row, scale);
    if (row.tabOrder >= 0)
        navigation.add(control, parent, row.tabOrder, TabStopOf<Control>());
}

void Attach(TForm1& form, TRxCalcEdit* field, FormHandler handler)
{
    QObject::connect(field, &TRxCalcEdit::changed, &form, handler);
}

void Attach(TForm1& form, TRadioButton* radio, FormHandler handler)
{
    QObject::connect(radio, &TRadioButton::toggled, &form, [&form, handler](bool checked) {
        if (checked)
            (form.*handler)();
    });
}

void Attach(TForm1& form, QPushButton* button, FormHandler handler)
{
    QObject::connect(button, &QPushButton::clicked, &form, handler);
}

// Labels, panels and frames have no events.
void Attach(TForm1&, QWidget*, FormHandler)
{}

}  // namespace

void BuildForm(TForm1& form, QWidget* client, const LayoutScale& scale, const LocaleSeparators& separators,
    const UserFeedback& feedback, FocusNavigation& navigation)
{
    for (const ControlRow& row : FormLayout())
        std::visit(
            [&](auto slot) { Create(form, slot, row, client, scale, separators, feedback, navigation); }, row.control);
}

void AttachHandlers(TForm1& form)
{
    for (const ControlRow& row : FormLayout())
        if (row.handler)
            std::visit([&](auto slot) { Attach(form, form.*slot, row.handler); }, row.control);
}

}  // namespace wirecalc::ui
