// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keyboard: the Tab sequence over the Tab stops of the whole
// window, and which keys press the button.
#include <QPushButton>
#include <QTest>

#include "support/form_driver.h"
#include "support/guarded_ui_test.h"

// Presses keys in a freshly shown window and reads back where the focus lands and what the result
// box holds. Each test pairs a _data function, which fills a table, with a slot that runs once per
// row and opens a new form, so no row inherits focus, checks or results from another. The column
// names and types declared in a _data function must match the QFETCH lines of its slot.
class WindowKeyboardTest : public wirecalc::test::GuardedUiTest {
    Q_OBJECT
private slots:
    void tabSequence_data();
    void tabSequence();
    void keysThatPressTheButton_data();
    void keysThatPressTheButton();
};

void WindowKeyboardTest::tabSequence_data()
{
    // Radio buttons clicked first, whether Shift is held, and the controls
    // the focus visits from the cross-section field, back to it.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("visits");
    QTest::newRow("start-up") << QStringList{} << false
                              << QStringList{"RxCalcEdit1", "Button1", "RadioButton6", "RadioButton1", "RadioButton4",
                                     "RxCalcEdit2", "RxCalcEdit3", "RxCalcEdit4"};
    QTest::newRow("start-up, Shift+Tab") << QStringList{} << true
                                         << QStringList{"RxCalcEdit3", "RxCalcEdit2", "RadioButton4", "RadioButton1",
                                                "RadioButton6", "Button1", "RxCalcEdit1", "RxCalcEdit4"};
    // Each radio pair is one stop, its checked button, so checking RadioButton2 puts it in the
    // place RadioButton1 had and leaves the other stops as they were.
    QTest::newRow("aluminium checked") << QStringList{"RadioButton2"} << false
                                       << QStringList{"RxCalcEdit1", "Button1", "RadioButton6", "RadioButton2",
                                              "RadioButton4", "RxCalcEdit2", "RxCalcEdit3", "RxCalcEdit4"};
    QTest::newRow("diameter and one conductor checked, Shift+Tab")
        << QStringList{"RadioButton5", "RadioButton3"} << true
        << QStringList{"RxCalcEdit3", "RxCalcEdit2", "RadioButton3", "RadioButton1", "RadioButton5", "Button1",
               "RxCalcEdit1", "RxCalcEdit4"};
}

void WindowKeyboardTest::tabSequence()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, backwards);
    QFETCH(QStringList, visits);
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    for (const QString& name : clicks)
        QTest::mouseClick(form->findChild<QWidget*>(name), Qt::LeftButton);
    // The clicks may have moved the focus, so the starting field gets it only after them. Every
    // row of visits ends with this field, which proves that the sequence closes after eight stops.
    form->RxCalcEdit4->setFocus(Qt::OtherFocusReason);
    QStringList visited;
    for (qsizetype step = 0; step < visits.size(); ++step) {
        // Qt reports Shift+Tab as Key_Backtab with Shift held, not as Key_Tab.
        if (backwards)
            wirecalc::test::PressKey(*form, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            wirecalc::test::PressKey(*form, Qt::Key_Tab);
        visited.append(wirecalc::test::FocusedControl(*form));
    }
    QCOMPARE(visited, visits);
}

void WindowKeyboardTest::keysThatPressTheButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("resistance");
    QTest::newRow("Enter on the button") << "Button1" << int(Qt::Key_Return) << 0 << "35.000";
    QTest::newRow("keypad Enter on the button")
        << "Button1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "35.000";
    QTest::newRow("Space on the button") << "Button1" << int(Qt::Key_Space) << 0 << "35.000";
    QTest::newRow("Enter in a field") << "RxCalcEdit2" << int(Qt::Key_Return) << 0 << "";
    QTest::newRow("Enter on a radio button") << "RadioButton1" << int(Qt::Key_Return) << 0 << "";
    QTest::newRow("Escape on the button") << "Button1" << int(Qt::Key_Escape) << 0 << "";
    QTest::newRow("Ctrl+Tab on the button stays") << "Button1" << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "";
}

void WindowKeyboardTest::keysThatPressTheButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, resistance);
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    form->findChild<QWidget*>(focus)->setFocus(Qt::TabFocusReason);
    wirecalc::test::PressKey(*form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The box is empty in a fresh form, so 35.000, the result of the start values, appears only if
    // the key pressed the button.
    QCOMPARE(form->Panel3->text(), resistance);
    // No key in the table may move the focus: Ctrl+Tab must leave it on the button, and Enter must
    // leave it in the field.
    QCOMPARE(wirecalc::test::FocusedControl(*form), focus);
}

QTEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"
