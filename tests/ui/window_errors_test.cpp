// SPDX-License-Identifier: GPL-3.0-or-later
// Failed calculations and failed field stores: the error reaches the error
// box with its "." rule, the result boxes keep their texts and CalcState
// holds what the failed step left behind.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "calc/calc_state.h"
#include "calc/locale_separators.h"
#include "support/form_driver.h"
#include "support/guarded_ui_test.h"
#include "ui/app/application.h"
#include "ui/app/error_display.h"
#include "ui/desktop/desktop.h"

namespace {

// These end in a full stop because they are compared with the text as displayed, not with the bare
// message that ErrorBoxText receives.
const QString kZeroDivide = QStringLiteral("Floating point division by zero.");
const QString kInvalidOp = QStringLiteral("Invalid floating point operation.");
const QString kOverflow = QStringLiteral("Floating point overflow.");

// The error box is titled after the program file, as the program's own
// application titles itself: this test's.
const QString kProgramTitle = QStringLiteral("window_errors_test");

// The separators that the application keeps current, as main's are.
wirecalc::LocaleSeparators programSeparators;

}  // namespace

// Qt Test runs these slots in declaration order, and repeats a test once for each row of its _data
// partner. The tests that calculate each start from a fresh form and compare three views of a
// failure: the error text, the result panels and the raw floats in the form's CalcState.
class WindowErrorsTest : public wirecalc::test::GuardedUiTest {
    Q_OBJECT
private slots:
    void errorBoxText_data();
    void errorBoxText();
    void failedCalculation_data();
    void failedCalculation();
    void fieldTooLargeForItsStore();
    void realErrorBox();
};

// The rows fit a rule on the code of the last character: one that sorts after "." gets a full
// stop, others do not. The neighbours of "." (0x2E) mark the boundary: "a-" ends in 0x2D and stays
// as it is, while "a/" ends in 0x2F and becomes "a/.". An empty message stays empty.
void WindowErrorsTest::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ends in a letter") << "Floating point overflow"
                                      << "Floating point overflow.";
    QTest::newRow("ends in a full stop") << "Done."
                                         << "Done.";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("ends in a digit") << "code 7"
                                     << "code 7.";
    QTest::newRow("ends in a closing bracket") << "(x)"
                                               << "(x)";
    QTest::newRow("ends in an exclamation mark") << "Stop!"
                                                 << "Stop!";
    QTest::newRow("ends in a space") << "wait "
                                     << "wait ";
    QTest::newRow("ends in a hyphen, before the full stop") << "a-"
                                                            << "a-";
    QTest::newRow("ends in a slash, after the full stop") << "a/"
                                                          << "a/.";
    QTest::newRow("ends in a quote") << "'+' is not a valid floating point value"
                                     << "'+' is not a valid floating point value.";
    QTest::newRow("ends in a Cyrillic letter") << "Ошибка"
                                               << "Ошибка.";
}

void WindowErrorsTest::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(wirecalc::ui::ErrorBoxText(message), shown);
}

void WindowErrorsTest::failedCalculation_data()
{
    // After a first completed calculation with the start-up values, the
    // fields get these texts and the button is pressed again.
    QTest::addColumn<bool>("diameter");
    // Typed into RxCalcEdit4, which holds a diameter instead when the diameter column is true.
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("error");
    // This and the next two columns are what CalcState holds after the failure, not what the
    // panels show.
    QTest::addColumn<float>("resistance");
    QTest::addColumn<float>("drop");
    QTest::addColumn<float>("area");
    // A null string, not merely an empty one: the test checks isNull() and leaves that field at
    // its start value.
    const QString keep;
    QTest::newRow("zero area") << false << "0" << keep << keep << kZeroDivide << 0.0f << 0.0f << 0.0f;
    // Zero over zero is an invalid operation, whereas a nonzero value over zero is a division by
    // zero.
    QTest::newRow("zero area and length") << false << "0"
                                          << "0" << keep << kInvalidOp << 0.0f << 0.0f << 0.0f;
    // The smallest positive float is about 1.4e-45, so 1e-46 rounds to zero when stored, and the
    // division then fails as for "0".
    QTest::newRow("area below the float range")
        << false << "1e-46" << keep << keep << kZeroDivide << 0.0f << 0.0f << 0.0f;
    // The diameter itself fits a float, but its area, about 7.9e-61, rounds to zero.
    QTest::newRow("diameter whose area is below the range")
        << true << "1e-30" << keep << keep << kZeroDivide << 0.0f << 0.0f << 0.0f;
    QTest::newRow("resistance overflow") << false << keep << "1e38" << keep << kOverflow << 0.0f << 0.0f << 0.001f;
    // The first step succeeds with 35, then 35 * 1e37 = 3.5e38 exceeds the largest float, about
    // 3.4e38. The resistance is therefore new and the drop is zero.
    QTest::newRow("drop overflow") << false << keep << keep << "1e37" << kOverflow << 35.0f << 0.0f << 0.001f;
    // The area of the first calculation stays: its step fails.
    QTest::newRow("area overflow") << true << "1e20" << keep << keep << kOverflow << 0.0f << 0.0f << 0.001f;
}

// Completes one good calculation, changes the inputs and calculates again. The first run leaves 35
// and 0.35 in the state, so an expected zero proves that the old result was cleared and not merely
// left alone.
void WindowErrorsTest::failedCalculation()
{
    QFETCH(bool, diameter);
    QFETCH(QString, section);
    QFETCH(QString, length);
    QFETCH(QString, current);
    QFETCH(QString, error);
    QFETCH(float, resistance);
    QFETCH(float, drop);
    QFETCH(float, area);
    guard_.expectErrors({error});
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const wirecalc::CalcState& state = form->state;
    // Copied now, because state refers to the live object that the second calculation works on.
    const float loadVoltage = state.LoadVoltage;

    // The entry mode is switched before typing, so that the text is entered as a diameter.
    if (diameter)
        QTest::mouseClick(form->RadioButton5, Qt::LeftButton);
    const std::pair<wirecalc::ui::TRxCalcEdit*, QString> typed[] = {
        {form->RxCalcEdit4, section}, {form->RxCalcEdit1, length}, {form->RxCalcEdit3, current}};
    for (const auto& [field, text] : typed)
        if (!text.isNull())
            wirecalc::test::TypeInto(field, text);
    // Typing alone must raise nothing; otherwise the error checked below could come from a field's
    // store instead of the calculation.
    QVERIFY(guard_.errors().isEmpty());
    form->Button1->setFocus();
    wirecalc::test::PressKey(*form, Qt::Key_Space);

    QCOMPARE(guard_.errors(), QStringList{error});
    // The panels still show the first run: 35 * 0.01 = 0.35, and 12 - 0.35 = 11.65.
    QCOMPARE(form->Panel3->text(), QStringLiteral("35.000"));
    QCOMPARE(form->Panel2->text(), QStringLiteral("0.350"));
    QCOMPARE(form->Panel6->text(), QStringLiteral("11.650"));
    QCOMPARE(state.WireResistance, resistance);
    QCOMPARE(state.VoltageDrop, drop);
    // A diameter of 1e20 would give an area of about 7.9e39, too large for a float, so the earlier
    // 0.001 is expected there.
    QCOMPARE(state.SectionArea, area);
    // Exact equality is right here: the value must be untouched, not recomputed.
    QCOMPARE(state.LoadVoltage, loadVoltage);
    QCOMPARE(state.ConductorCount, 2.0f);
    QCOMPARE(state.Resistivity, wirecalc::kCopperResistivity);
    // An overflow or invalid operation must not leave an infinity or a NaN behind.
    QVERIFY(wirecalc::test::AllFinite(state));
    QCOMPARE(wirecalc::test::FocusedControl(*form), QStringLiteral("Button1"));
}

// A value too large for a 32-bit float fails the field's own store at each
// change, and then every calculation at its first step.
void WindowErrorsTest::fieldTooLargeForItsStore()
{
    // Two errors come from the two changes to the field, and the third from the button.
    guard_.expectErrors({kOverflow, kOverflow, kOverflow});
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    // 1e39 is a well-formed number, but is above the float limit of about 3.4e38, so only the
    // store fails.
    wirecalc::test::TypeInto(form->RxCalcEdit1, QStringLiteral("1e39"));
    QCOMPARE(guard_.errors(), QStringList{kOverflow});
    const wirecalc::CalcState& state = form->state;
    QCOMPARE(state.WireLength, 1000.0f);

    // One more keystroke is another change, so the store is tried and fails again.
    QTest::keyClick(wirecalc::test::EditOf(form->RxCalcEdit1), Qt::Key_0);
    QCOMPARE(guard_.errors(), (QStringList{kOverflow, kOverflow}));
    QCOMPARE(state.WireLength, 1000.0f);

    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(guard_.errors(), (QStringList{kOverflow, kOverflow, kOverflow}));
    // No calculation has completed on this form, so the panels are still empty.
    QCOMPARE(form->Panel3->text(), QString());
    QCOMPARE(form->Panel2->text(), QString());
    QCOMPARE(form->Panel6->text(), QString());
    QCOMPARE(state.WireLength, 1000.0f);
    QCOMPARE(state.SupplyVoltage, 12.0f);
    QCOMPARE(state.SectionValue, 0.001f);
    // Still zero, since the calculation stopped before it reached the resistance.
    QCOMPARE(state.WireResistance, 0.0f);
}

// The box itself: the program file's title as caption, the stop icon, one OK
// button, the window blocked while it is open, and the focus back where it
// was afterwards.
void WindowErrorsTest::realErrorBox()
{
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    wirecalc::test::TypeInto(form->RxCalcEdit4, QStringLiteral("0"));
    form->Button1->setFocus();
    // The box is open only while the callback runs, so its properties are copied into these locals
    // and checked afterwards.
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    bool modal = false;
    // Registered before the key press, which is what opens the box. A QVERIFY that fails in here
    // returns from the lambda only, not from the test.
    guard_.expectRealBox([&](QWidget* box) {
        auto* messageBox = qobject_cast<QMessageBox*>(box);
        QVERIFY(messageBox);
        title = messageBox->windowTitle();
        text = messageBox->text();
        icon = messageBox->icon();
        buttons = messageBox->buttons();
        modal = messageBox->isModal() && QApplication::activeModalWidget() == messageBox;
    });
    wirecalc::test::PressKey(*form, Qt::Key_Return);

    QVERIFY(guard_.sawRealBox());
    QCOMPARE(title, kProgramTitle);
    QCOMPARE(text, kZeroDivide);
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons.size(), 1);
    QVERIFY(modal);
    QCOMPARE(form->Panel3->text(), QString());
    // Retried for a while, because the window system may hand the focus back only after the box
    // has closed.
    QTRY_COMPARE(wirecalc::test::FocusedControl(*form), QStringLiteral("Button1"));
    // The message went to the real box, so the list must not have received it too.
    QVERIFY(guard_.errors().isEmpty());
}

int main(int argc, char** argv)
{
    // Fonts are prepared before the application object exists, so that it starts with them in
    // place.
    wirecalc::ui::desktop::PrepareFonts();
    wirecalc::ui::Application application(argc, argv, programSeparators);
    WindowErrorsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "window_errors_test.moc"
