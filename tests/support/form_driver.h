// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test support: a fresh main window, shown and active, driven the way a
// person drives it (keys into the focused control, clicks, typing).
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <array>
#include <cmath>
#include <memory>

#include "calc/calc_state.h"
#include "ui/app/error_display.h"
#include "ui/controls/panel.h"
#include "ui/controls/radio_button.h"
#include "ui/controls/rx_calc_edit.h"
#include "ui/window/form_layout.h"
#include "ui/window/tform1.h"

namespace wirecalc::test {

// What main owns and hands to the window: one calculation state, all zeros,
// the separators, and where errors and beeps go: the application's error box
// (which a ModalGuard turns into a list) and the system beep.
struct ProgramState {
    CalcState state;
    LocaleSeparators separators;
    ui::UserFeedback feedback;
};

// A window with a state, separators and feedback of its own, made before it.
class TestForm : public ProgramState, public ui::TForm1 {
public:
    explicit TestForm(const LocaleSeparators& separators = {}, int pixelsPerInch = 96)
        : ProgramState{{}, separators, {ui::ShowErrorMessage, QApplication::beep}},
          ui::TForm1(state, this->separators, feedback, pixelsPerInch)
    {}
};

// A new window, shown and active as after start-up.
inline std::unique_ptr<TestForm> ShowFreshForm(const LocaleSeparators& separators = {})
{
    auto form = std::make_unique<TestForm>(separators);
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

// The line edit a numeric field types into.
inline QLineEdit* EditOf(ui::TRxCalcEdit* field)
{
    return qobject_cast<QLineEdit*>(field->focusProxy());
}

// Replaces the field's whole text by typing `text` (empty: deletes it).
inline void TypeInto(ui::TRxCalcEdit* field, const QString& text)
{
    field->setFocus(Qt::TabFocusReason);
    QLineEdit* edit = EditOf(field);
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// A key pressed and released where the keyboard focus is, through the
// window as the window system delivers it.
inline void PressKey(const ui::TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

// The name of the window's control that holds the keyboard focus.
inline QString FocusedControl(const ui::TForm1& form)
{
    const auto layout = ui::FormLayout();
    for (const QWidget* widget = QApplication::focusWidget(); widget && widget != &form;
         widget = widget->parentWidget())
        for (const ui::ControlRow& row : layout)
            if (widget->objectName() == QLatin1String(row.name))
                return widget->objectName();
    return {};
}

inline std::array<float, 11> StateValues(const CalcState& s)
{
    return {s.SectionValue, s.SectionMode, s.WireLength, s.SectionArea, s.ConductorCount, s.Resistivity, s.LoadCurrent,
        s.SupplyVoltage, s.WireResistance, s.VoltageDrop, s.LoadVoltage};
}

inline bool AllFinite(const CalcState& state)
{
    for (const float value : StateValues(state))
        if (!std::isfinite(value))
            return false;
    return true;
}

}  // namespace wirecalc::test
