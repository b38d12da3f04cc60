// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard focus may go: keys that a field has no use for stay in
// the field, and a click takes the focus only onto a field, the button or a
// radio button; anywhere else the focus stays where it was.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "support/form_driver.h"
#include "support/guarded_ui_test.h"

class WindowFocusTest : public wirecalc::test::GuardedUiTest {
    Q_OBJECT
private slots:
    void unusedKeysStayInTheField_data();
    void unusedKeysStayInTheField();
    void unusedKeysDoNothingWhileTheCalculatorIsOpen();
    void clickWhereNoControlTakesTheFocus_data();
    void clickWhereNoControlTakesTheFocus();
    void clickAnywhereElseKeepsTheFocus_data();
    void clickAnywhereElseKeepsTheFocus();
};

namespace {

// Whether a click on `widget` may take the focus: inside a numeric field, on
// the button or on a radio button.
bool TakesFocusByClick(const QWidget* widget, const wirecalc::ui::TForm1& form)
{
    for (; widget && widget != &form; widget = widget->parentWidget())
        if (qobject_cast<const wirecalc::ui::TRxCalcEdit*>(widget) || widget == form.Button1 ||
            qobject_cast<const wirecalc::ui::TRadioButton*>(widget))
            return true;
    return false;
}

}  // namespace

void WindowFocusTest::unusedKeysStayInTheField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Down in the cross-section field") << "RxCalcEdit4" << int(Qt::Key_Down) << 0;
    QTest::newRow("Up in the cross-section field") << "RxCalcEdit4" << int(Qt::Key_Up) << 0;
    QTest::newRow("Down in the length field") << "RxCalcEdit1" << int(Qt::Key_Down) << 0;
    QTest::newRow("Up in the voltage field") << "RxCalcEdit2" << int(Qt::Key_Up) << 0;
    QTest::newRow("Shift+Down in the current field") << "RxCalcEdit3" << int(Qt::Key_Down) << int(Qt::ShiftModifier);
    QTest::newRow("Alt+Up in the length field") << "RxCalcEdit1" << int(Qt::Key_Up) << int(Qt::AltModifier);
    QTest::newRow("keypad Down") << "RxCalcEdit2" << int(Qt::Key_Down) << int(Qt::KeypadModifier);
    QTest::newRow("Page Down") << "RxCalcEdit4" << int(Qt::Key_PageDown) << 0;
    QTest::newRow("Page Up") << "RxCalcEdit1" << int(Qt::Key_PageUp) << 0;
}

// The key moves nothing, and the next key is typed into the field, over
// the text that entering selected.
void WindowFocusTest::unusedKeysStayInTheField()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    auto* control = form->findChild<wirecalc::ui::TRxCalcEdit*>(field);
    control->setFocus(Qt::TabFocusReason);
    const QPoint scrolled(form->horizontalScrollBar()->value(), form->verticalScrollBar()->value());

    wirecalc::test::PressKey(*form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(wirecalc::test::FocusedControl(*form), field);
    wirecalc::test::PressKey(*form, Qt::Key_7);

    QCOMPARE(wirecalc::test::FocusedControl(*form), field);
    QCOMPARE(control->text(), QString("7"));
    QCOMPARE(QPoint(form->horizontalScrollBar()->value(), form->verticalScrollBar()->value()), scrolled);
}

void WindowFocusTest::unusedKeysDoNothingWhileTheCalculatorIsOpen()
{
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    form->RxCalcEdit2->setFocus(Qt::TabFocusReason);
    wirecalc::test::PressKey(*form, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(form->RxCalcEdit2->isCalculatorOpen());
    QTest::keyClicks(QApplication::focusWidget(), "5+");
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown}) {
        wirecalc::test::PressKey(*form, key);
        QVERIFY(form->RxCalcEdit2->isCalculatorOpen());
        QCOMPARE(wirecalc::test::FocusedControl(*form), QString("RxCalcEdit2"));
    }
    QTest::keyClicks(QApplication::focusWidget(), "1");
    wirecalc::test::PressKey(*form, Qt::Key_Return);

    QVERIFY(!form->RxCalcEdit2->isCalculatorOpen());
    QCOMPARE(form->RxCalcEdit2->text(), QString("6"));
    QCOMPARE(wirecalc::test::FocusedControl(*form), QString("RxCalcEdit2"));
}

void WindowFocusTest::clickWhereNoControlTakesTheFocus_data()
{
    // The control clicked, and a point in it (its middle when null).
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("resistance box") << "Panel3" << QPoint();
    QTest::newRow("voltage drop box") << "Panel2" << QPoint();
    QTest::newRow("load voltage box") << "Panel6" << QPoint();
    QTest::newRow("material frame") << "RadioGroup1" << QPoint(4, 4);
    QTest::newRow("cross-section entry frame") << "RadioGroup3" << QPoint(120, 30);
    QTest::newRow("bare material panel") << "Panel4" << QPoint(3, 75);
    QTest::newRow("empty part of the inputs panel") << "Panel1" << QPoint(150, 230);
    QTest::newRow("a field's caption") << "RxLabel2" << QPoint();
    QTest::newRow("a result's caption") << "Label1" << QPoint();
    QTest::newRow("the banner") << "Label4" << QPoint();
}

// With "+" in the length field, which cannot be left: the click neither
// moves the focus nor reports the text, and the next key is the field's.
void WindowFocusTest::clickWhereNoControlTakesTheFocus()
{
    QFETCH(QString, clicked);
    QFETCH(QPoint, at);
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    wirecalc::test::TypeInto(form->RxCalcEdit1, "1");
    wirecalc::test::PressKey(*form, Qt::Key_Home);
    wirecalc::test::PressKey(*form, Qt::Key_Plus);
    wirecalc::test::PressKey(*form, Qt::Key_Delete);
    QCOMPARE(form->RxCalcEdit1->text(), QString("+"));

    auto* target = form->findChild<QWidget*>(clicked);
    const QPoint point = target->mapTo(form.get(), at.isNull() ? target->rect().center() : at);
    QCOMPARE(form->childAt(point), target);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, point);

    QCOMPARE(wirecalc::test::FocusedControl(*form), QString("RxCalcEdit1"));
    QVERIFY(guard_.errors().isEmpty());
    wirecalc::test::PressKey(*form, Qt::Key_5);
    QCOMPARE(form->RxCalcEdit1->text(), QString("+5"));
}

void WindowFocusTest::clickAnywhereElseKeepsTheFocus_data()
{
    QTest::addColumn<QSize>("size");  // the window's client size
    QTest::newRow("as laid out") << QSize();
    QTest::newRow("smaller, with scroll bars") << QSize(220, 160);
}

// Every few pixels of the window that are not in a field, the button or a
// radio button: a click there leaves the focus in the cross-section field.
void WindowFocusTest::clickAnywhereElseKeepsTheFocus()
{
    QFETCH(QSize, size);
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    if (size.isValid())
        form->resize(size);
    QTRY_VERIFY(!size.isValid() || form->size() == size);
    int clicks = 0;
    for (int y = 1; y < form->height(); y += 6) {
        for (int x = 1; x < form->width(); x += 6) {
            QWidget* hit = form->childAt(x, y);
            if (!hit || TakesFocusByClick(hit, *form))
                continue;
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(x, y));
            ++clicks;
            if (wirecalc::test::FocusedControl(*form) != QLatin1String("RxCalcEdit4"))
                QFAIL(qPrintable(
                    QString("a click on %1 at %2, %3 took the focus to %4")
                        .arg(hit->objectName(), QString::number(x), QString::number(y),
                            QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                        : "nothing")));
        }
    }
    QVERIFY(clicks > 100);
    QCOMPARE(form->RxCalcEdit4->text(), QString("0.001"));
}

QTEST_MAIN(WindowFocusTest)
#include "window_focus_test.moc"
