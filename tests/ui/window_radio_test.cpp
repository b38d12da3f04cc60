// SPDX-License-Identifier: GPL-3.0-or-later
// The three radio pairs: a handler runs only when its button becomes
// checked, and checking a button unchecks only the other button of its own
// panel.
#include <QTest>

#include "calc/calc_state.h"
#include "support/form_driver.h"
#include "support/guarded_ui_test.h"

namespace {

// A value no handler ever stores: a store shows as a change of it.
constexpr float kUntouched = -7.0f;

// Must run after the last step that may store a choice and before the action under test, so that a
// mark still in place means nothing was stored.
void MarkChoicesUntouched(wirecalc::CalcState& state)
{
    state.SectionMode = kUntouched;
    state.Resistivity = kUntouched;
    state.ConductorCount = kUntouched;
}

// The three values the radio buttons store, in one list.
QList<float> Choices(const wirecalc::CalcState& state)
{
    return {state.SectionMode, state.Resistivity, state.ConductorCount};
}

// findChildren follows the object tree, not the names, so the list is sorted. Expected lists must
// therefore be in ascending name order, such as RadioButton2, RadioButton4, RadioButton6.
QStringList CheckedButtons(const wirecalc::ui::TForm1& form)
{
    QStringList checked;
    for (const auto* radio : form.findChildren<wirecalc::ui::TRadioButton*>())
        if (radio->isChecked())
            checked.append(radio->objectName());
    checked.sort();
    return checked;
}

}  // namespace

// Checks the radio buttons by two traces: the values their handlers store in the form's state and
// the buttons left checked. Each test overwrites the three choices with a mark, acts by mouse or
// key, and compares all three, so a store by the wrong pair's handler shows as well as a missing
// one. arrowKeys also follows the focus, because an arrow key that moves it onto an unchecked
// button checks that button.
class WindowRadioTest : public wirecalc::test::GuardedUiTest {
    Q_OBJECT
private slots:
    void clicks_data();
    void clicks();
    void spaceOnTheCheckedButtonRunsNothing();
    void arrowKeys_data();
    void arrowKeys();
};

void WindowRadioTest::clicks_data()
{
    // Buttons clicked one after the other (the values marked untouched
    // before the last click), the choices stored by the last click
    // (SectionMode, Resistivity, ConductorCount), the buttons then checked.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QList<float>>("choices");
    QTest::addColumn<QStringList>("checked");
    const float u = kUntouched;
    const QStringList start{"RadioButton1", "RadioButton4", "RadioButton6"};
    // Clicking a button that is already checked stores nothing, so all three marks remain.
    QTest::newRow("copper, already checked") << QStringList{"RadioButton1"} << QList<float>{u, u, u} << start;
    QTest::newRow("two conductors, already checked") << QStringList{"RadioButton4"} << QList<float>{u, u, u} << start;
    QTest::newRow("area, already checked") << QStringList{"RadioButton6"} << QList<float>{u, u, u} << start;
    QTest::newRow("aluminium") << QStringList{"RadioButton2"} << QList<float>{u, wirecalc::kAluminiumResistivity, u}
                               << QStringList{"RadioButton2", "RadioButton4", "RadioButton6"};
    QTest::newRow("one conductor") << QStringList{"RadioButton3"} << QList<float>{u, u, 1.0f}
                                   << QStringList{"RadioButton1", "RadioButton3", "RadioButton6"};
    QTest::newRow("diameter") << QStringList{"RadioButton5"} << QList<float>{1.0f, u, u}
                              << QStringList{"RadioButton1", "RadioButton4", "RadioButton5"};
    QTest::newRow("copper after aluminium")
        << QStringList{"RadioButton2", "RadioButton1"} << QList<float>{u, wirecalc::kCopperResistivity, u} << start;
    QTest::newRow("two after one conductor")
        << QStringList{"RadioButton3", "RadioButton4"} << QList<float>{u, u, 2.0f} << start;
    // Area is stored as 0, which is also the start-up value of SectionMode. Only the mark of -7
    // lets the test tell this store from no store at all.
    QTest::newRow("area after diameter") << QStringList{"RadioButton5", "RadioButton6"} << QList<float>{0.0f, u, u}
                                         << start;
    QTest::newRow("aluminium twice") << QStringList{"RadioButton2", "RadioButton2"} << QList<float>{u, u, u}
                                     << QStringList{"RadioButton2", "RadioButton4", "RadioButton6"};
}

void WindowRadioTest::clicks()
{
    QFETCH(QStringList, clicks);
    QFETCH(QList<float>, choices);
    QFETCH(QStringList, checked);
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    for (const QString& name : clicks) {
        // Marking inside the loop wipes what earlier clicks stored. In "copper after aluminium"
        // the aluminium value is overwritten before the second click, so only a store by that
        // click can show.
        MarkChoicesUntouched(form->state);
        auto* radio = form->findChild<wirecalc::ui::TRadioButton*>(name);
        // Anywhere in the button's box, not only on its mark or caption.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->width() - 2, radio->height() / 2));
    }
    QCOMPARE(Choices(form->state), choices);
    QCOMPARE(CheckedButtons(*form), checked);
}

void WindowRadioTest::spaceOnTheCheckedButtonRunsNothing()
{
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    MarkChoicesUntouched(form->state);
    // These are the three buttons checked at start-up. The marks are set once, before the loop, so
    // a store by any of the three presses still shows at the end.
    for (auto* radio : {form->RadioButton1, form->RadioButton4, form->RadioButton6}) {
        radio->setFocus(Qt::TabFocusReason);
        wirecalc::test::PressKey(*form, Qt::Key_Space);
    }
    QCOMPARE(Choices(form->state), (QList<float>{kUntouched, kUntouched, kUntouched}));
}

void WindowRadioTest::arrowKeys_data()
{
    // The control holding the focus, the key, where the focus goes, and the
    // choices stored (SectionMode, Resistivity, ConductorCount).
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QList<float>>("choices");
    const float u = kUntouched;
    const QList<float> none{u, u, u};
    // Down and Right step forward, Up and Left step back, among the controls of one panel,
    // wrapping at its ends. Frames and result boxes take part although Tab skips them. Around
    // Button1 the order is RxCalcEdit1, Button1, Panel6, RadioGroup3, RadioButton5, RadioButton6,
    // and then Panel2 again.
    QTest::newRow("down onto aluminium checks it")
        << "RadioButton1" << int(Qt::Key_Down) << "RadioButton2" << QList<float>{u, wirecalc::kAluminiumResistivity, u};
    QTest::newRow("right onto aluminium checks it") << "RadioButton1" << int(Qt::Key_Right) << "RadioButton2"
                                                    << QList<float>{u, wirecalc::kAluminiumResistivity, u};
    QTest::newRow("up onto the frame") << "RadioButton1" << int(Qt::Key_Up) << "RadioGroup1" << none;
    QTest::newRow("down wraps round to the frame") << "RadioButton4" << int(Qt::Key_Down) << "RadioGroup2" << none;
    QTest::newRow("left onto one conductor checks it")
        << "RadioButton4" << int(Qt::Key_Left) << "RadioButton3" << QList<float>{u, u, 1.0f};
    QTest::newRow("up onto diameter checks it")
        << "RadioButton6" << int(Qt::Key_Up) << "RadioButton5" << QList<float>{1.0f, u, u};
    QTest::newRow("down wraps round within the panel") << "RadioButton6" << int(Qt::Key_Down) << "Panel2" << none;
    QTest::newRow("right from the button onto a result box") << "Button1" << int(Qt::Key_Right) << "Panel6" << none;
    QTest::newRow("left from the button into a field") << "Button1" << int(Qt::Key_Left) << "RxCalcEdit1" << none;
    QTest::newRow("down from a result box onto a frame") << "Panel6" << int(Qt::Key_Down) << "RadioGroup3" << none;
    QTest::newRow("down from a frame onto its unchecked button")
        << "RadioGroup3" << int(Qt::Key_Down) << "RadioButton5" << QList<float>{1.0f, u, u};
    // RadioButton6 is already checked, so reaching it stores nothing, unlike the step onto
    // RadioButton5 in the row above.
    QTest::newRow("up from the first result box wraps to the last control")
        << "Panel2" << int(Qt::Key_Up) << "RadioButton6" << none;
}

void WindowRadioTest::arrowKeys()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    QFETCH(QList<float>, choices);
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    form->findChild<QWidget*>(from)->setFocus(Qt::OtherFocusReason);
    // Stops the row if the start control did not take the focus, since the key would then act from
    // some other place.
    QCOMPARE(wirecalc::test::FocusedControl(*form), from);
    // Marked only after the focus is placed, so a store caused by placing it cannot be taken for
    // the work of the key.
    MarkChoicesUntouched(form->state);
    wirecalc::test::PressKey(*form, Qt::Key(key));
    QCOMPARE(wirecalc::test::FocusedControl(*form), to);
    QCOMPARE(Choices(form->state), choices);
}

QTEST_MAIN(WindowRadioTest)
#include "window_radio_test.moc"
