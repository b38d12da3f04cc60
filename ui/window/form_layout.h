// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stored layout of the window: one row per control, in creation order,
// read by one loop (form_builder.h).
#include <QRect>

#include <span>
#include <string_view>
#include <variant>

class QLabel;
class QPushButton;

namespace wirecalc::ui {

class TForm1;
class TPanel;
class TRadioButton;
class TRadioGroup;
class TRxCalcEdit;
class TRxLabel;

// The TForm1 member a row creates; its type says which kind of control.
using ControlSlot = std::variant<QLabel * TForm1::*, TPanel * TForm1::*, TRxLabel * TForm1::*, TRxCalcEdit * TForm1::*,
    QPushButton * TForm1::*, TRadioGroup * TForm1::*, TRadioButton * TForm1::*>;

using FormHandler = void (TForm1::*)();

struct ControlRow {
    ControlSlot control;
    const char* name;
    TPanel* TForm1::*parent = nullptr;    // null: the window itself
    QRect bounds;                         // in the parent, at 96 pixels per inch
    const char* caption = "";             // UTF-8
    int tabOrder = -1;                    // among its parent's controls; -1: takes no focus
    bool checked = false;                 // radio buttons
    std::string_view startText{};         // numeric fields, read as typed
    int decimalPlaces = 2;                // numeric fields
    const char* displayFormat = ",0.##";  // numeric fields
    int bannerFontHeight = 0;             // the banner lines' own font, in pixels
    const char* captionedBy = nullptr;    // the label whose caption names this box
    FormHandler handler = nullptr;        // change or click handler
};

std::span<const ControlRow> FormLayout();

}  // namespace wirecalc::ui
