// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one window.
//
// How the pieces meet: the controls are created from the stored layout
// (form_layout.cpp) by form_builder.cpp, with their start values and checks
// applied before any handler is attached, so CalcState stays all zeros until
// the user acts. Each numeric field's change and each radio button's check
// runs one handler below, which stores one value into the CalcState that
// main owns and hands to the window;
// Button1Click runs Calculate and only then writes the three result boxes
// with FormatResult. Every handler runs through RunGuarded, which reports an
// error (to the application's error box, through the UserFeedback that main
// hands down) instead of unwinding through Qt. The handlers read a field with
// readAndStoreValue: each read also stores the number the field falls back
// to on Escape.
// The keyboard rules (Tab stops, arrow keys within a panel) live in
// focus_navigation.h; the window's fonts in window_font.h.
#include <QScrollArea>

#include "calc/calc_state.h"
#include "calc/locale_separators.h"
#include "ui/controls/user_feedback.h"
#include "ui/window/focus_navigation.h"

class QLabel;
class QPushButton;

namespace wirecalc::ui {

class TPanel;
class TRadioButton;
class TRadioGroup;
class TRxCalcEdit;
class TRxLabel;

// The window scrolls its client area when it is made smaller than its
// controls; nothing is anchored to its edges, so resizing or maximising it
// moves and stretches nothing.
class TForm1 : public QScrollArea {
    Q_OBJECT
public:
    // `state`, `separators` and `feedback` are the program's and outlive the
    // window; the fields read the separators as they are at each use, and
    // report their errors and beep through `feedback`, as the handlers report
    // theirs. `pixelsPerInch`: the display's logical density; the layout is
    // stored for 96.
    TForm1(CalcState& state, const LocaleSeparators& separators, const UserFeedback& feedback, int pixelsPerInch = 96,
        QWidget* parent = nullptr);

    // The window's place on the screen, frame and title bar included.
    static constexpr QRect kOuterGeometry{231, 108, 536, 296};

    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* Panel3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    TRxCalcEdit* RxCalcEdit2 = nullptr;
    TRxCalcEdit* RxCalcEdit3 = nullptr;
    TRxLabel* RxLabel1 = nullptr;
    TRxLabel* RxLabel2 = nullptr;
    TRxLabel* RxLabel3 = nullptr;
    TRxLabel* RxLabel4 = nullptr;
    TRxCalcEdit* RxCalcEdit4 = nullptr;
    TRxCalcEdit* RxCalcEdit1 = nullptr;
    QPushButton* Button1 = nullptr;
    TPanel* Panel4 = nullptr;
    TPanel* Panel5 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TRadioButton* RadioButton3 = nullptr;
    TRadioButton* RadioButton4 = nullptr;
    TPanel* Panel6 = nullptr;
    QLabel* Label3 = nullptr;
    TRadioGroup* RadioGroup3 = nullptr;
    TRadioButton* RadioButton5 = nullptr;
    TRadioButton* RadioButton6 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;

    void RxCalcEdit1Change();  // WireLength := length field
    void RxCalcEdit2Change();  // SupplyVoltage := voltage field
    void RxCalcEdit3Change();  // LoadCurrent := current field
    void RadioButton1Click();  // copper
    void RadioButton2Click();  // aluminium
    void RadioButton3Click();  // one conductor
    void RadioButton4Click();  // two conductors
    void Button1Click();       // calculates and shows the three results
    void RxCalcEdit4Change();  // SectionValue := cross-section field
    void RadioButton6Click();  // cross-section entered as an area
    void RadioButton5Click();  // cross-section entered as a diameter

protected:
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Moves the focus to the next or previous control of the same panel
    // (arrow keys); a radio button that the focus lands on becomes checked.
    void stepAmongSiblings(QWidget* from, bool forward);

    CalcState& state_;
    const LocaleSeparators& separators_;
    const UserFeedback& feedback_;
    FocusNavigation navigation_;
    bool shown_ = false;
};

}  // namespace wirecalc::ui
