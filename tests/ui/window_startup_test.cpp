// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it opens: its controls, their places and names, the
// state after start-up, and the results of the button.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "calc/calc_state.h"
#include "support/form_driver.h"
#include "support/guarded_ui_test.h"
#include "ui/controls/panel.h"
#include "ui/controls/rx_calc_edit.h"
#include "ui/controls/rx_label.h"
#include "ui/window/tform1.h"

// Compares the opened window with expectations written out by hand: state, geometry, captions,
// accessible names and calculated texts. The tests that only inspect controls build a TestForm
// directly, while those that need focus, the window's frame or mouse clicks go through
// ShowFreshForm. Tables in the _data functions give one run per row, each with its own form.
// results takes the whole path from radio clicks and typed texts through the button to the three
// boxes; it and startUpState also require that guard_ holds no errors.
class WindowStartupTest : public wirecalc::test::GuardedUiTest {
    Q_OBJECT
private slots:
    void startUpState();
    void everyControlWhereTheLayoutPutsIt_data();
    void everyControlWhereTheLayoutPutsIt();
    void screenReaderNames_data();
    void screenReaderNames();
    void windowPlaceCaptionAndScrolling();
    void results_data();
    void results();
};

void WindowStartupTest::startUpState()
{
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);

    // Opening the window leaves the state at zero throughout, although the radio buttons already
    // show copper, two conductors and area as chosen.
    for (const float value : wirecalc::test::StateValues(form->state))
        QCOMPARE(value, 0.0f);
    QCOMPARE(form->Panel2->text(), QString());
    QCOMPARE(form->Panel3->text(), QString());
    QCOMPARE(form->Panel6->text(), QString());
    QCOMPARE(wirecalc::test::FocusedControl(*form), QStringLiteral("RxCalcEdit4"));
    // The text of the focused field is selected in full, so the first typed character replaces it.
    QCOMPARE(wirecalc::test::EditOf(form->RxCalcEdit4)->selectedText(), QStringLiteral("0.001"));
    QCOMPARE(form->RxCalcEdit1->value(), 1.0L);
    QCOMPARE(form->RxCalcEdit2->value(), 12.0L);
    QCOMPARE(form->RxCalcEdit3->value(), 0.01L);
    QCOMPARE(form->RxCalcEdit4->value(), 0.001L);
    // This field needs three decimals to show its start value of 0.001; with the two decimals of
    // RxCalcEdit1 it would round to 0.
    QCOMPARE(form->RxCalcEdit4->decimalPlaces(), 3);
    QCOMPARE(form->RxCalcEdit4->displayFormat(), QStringLiteral(",0.###"));
    QCOMPARE(form->RxCalcEdit1->decimalPlaces(), 2);
    QCOMPARE(form->RxCalcEdit1->displayFormat(), QStringLiteral(",0.##"));
    const QList<QRadioButton*> checked{form->RadioButton6, form->RadioButton1, form->RadioButton4};
    // Walks through every radio button, so one checked too many fails as surely as one missing.
    for (QRadioButton* radio : form->findChildren<QRadioButton*>())
        QCOMPARE(radio->isChecked(), checked.contains(radio));
    QVERIFY(guard_.errors().isEmpty());
}

// The window as it must look, kept here apart from the layout table the
// window is built from, so that a wrong number there fails the test.
void WindowStartupTest::everyControlWhereTheLayoutPutsIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    // The bounds are relative to the parent: Button1 at 192, 176 inside Panel1 at 8, 8 stands at
    // 200, 184 in the window's content.
    struct Expected {
        const char* name;
        const char* parent;  // empty: the window itself
        QRect bounds;
        const char* caption;
    };
    // The radio buttons lie inside their frame by position but have the panel as parent.
    // RadioButton5 at 24, 192 falls within RadioGroup3, which spans 16 to 145 across and 176 to
    // 233 down, yet both belong to Panel1. The pairs are thus kept apart by panels, not by frames.
    const Expected controls[] = {
        {"Label4", "", {344, 8, 153, 24}, "Линия питания"},
        {"Label5", "", {392, 40, 59, 13}, "закон Ома"},
        {"Panel1", "", {8, 8, 313, 241}, ""},
        {"Label1", "Panel1", {160, 120, 143, 13}, "Сопротивление провода, ом"},
        {"Label2", "Panel1", {168, 16, 128, 13}, "Падение U на проводе, В"},
        {"RxLabel1", "Panel1", {32, 16, 94, 13}, "Длина провода, м"},
        {"RxLabel2", "Panel1", {32, 56, 79, 13}, "Напряжение, В"},
        {"RxLabel3", "Panel1", {48, 96, 34, 13}, "Ток, А"},
        {"RxLabel4", "Panel1", {24, 136, 107, 13}, "Сечение проводника"},
        {"Label3", "Panel1", {160, 64, 141, 13}, "Напряжение на нагрузке, В"},
        {"Panel2", "Panel1", {168, 32, 113, 25}, ""},
        {"Panel3", "Panel1", {168, 136, 113, 25}, ""},
        {"RxCalcEdit2", "Panel1", {16, 72, 121, 21}, ""},
        {"RxCalcEdit3", "Panel1", {16, 112, 121, 21}, ""},
        {"RxCalcEdit4", "Panel1", {16, 152, 121, 21}, ""},
        {"RxCalcEdit1", "Panel1", {16, 32, 121, 21}, ""},
        {"Button1", "Panel1", {192, 176, 73, 41}, "Вычислить"},
        {"Panel6", "Panel1", {168, 80, 113, 25}, ""},
        {"RadioGroup3", "Panel1", {16, 176, 129, 57}, "ввод сечения"},
        {"RadioButton5", "Panel1", {24, 192, 89, 17}, "диаметр, мм"},
        {"RadioButton6", "Panel1", {24, 208, 113, 17}, "площадь, кв. мм"},
        {"Panel4", "", {328, 80, 185, 81}, ""},
        {"RadioGroup1", "Panel4", {8, 8, 161, 57}, "Материал проводника"},
        {"RadioButton1", "Panel4", {16, 24, 113, 17}, "Медь"},
        {"RadioButton2", "Panel4", {16, 40, 113, 17}, "Аллюминий"},
        {"Panel5", "", {328, 168, 185, 81}, ""},
        {"RadioGroup2", "Panel5", {8, 8, 161, 57}, "Кол-во проводников"},
        {"RadioButton3", "Panel5", {16, 24, 113, 17}, "1 проводник"},
        {"RadioButton4", "Panel5", {16, 40, 113, 17}, "2 проводника"},
    };
    for (const Expected& control : controls)
        QTest::newRow(control.name) << QString::fromLatin1(control.name) << control.bounds
                                    << QString::fromLatin1(control.parent) << QString::fromUtf8(control.caption);
}

// At 96 pixels per inch every control stands where the layout says, and
// every caption label, sized to its text, is exactly as large as the
// layout's box for it: the window font has the captions' own metrics.
void WindowStartupTest::everyControlWhereTheLayoutPutsIt()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    wirecalc::test::TestForm form;
    // The count catches a control that the window has but the table lacks, which no row would look
    // for. A new control whose name fits the pattern needs a row in the table and a higher number
    // here.
    QCOMPARE(form.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^(Label|RxLabel|Panel|RxCalcEdit|Button|"
                                                                           "RadioGroup|RadioButton)[0-9]$")))
                 .size(),
        29);
    auto* control = form.findChild<QWidget*>(name);
    QVERIFY(control);
    // An empty parent name stands for the scroll area's content widget, not for the form object,
    // because the content is what scrolls.
    QCOMPARE(control->parentWidget(), parent.isEmpty() ? form.widget() : form.findChild<QWidget*>(parent));
    QCOMPARE(control->geometry(), bounds);
    // The banner lines, in their own font, fit the boxes they keep.
    if (name == QLatin1String("Label4") || name == QLatin1String("Label5")) {
        // These two labels keep their boxes whatever their text, so the geometry check alone would
        // not notice a caption too big for its box; measuring the text does.
        const QFontMetrics metrics(control->font());
        QVERIFY(metrics.boundingRect(caption).width() <= bounds.width());
        QVERIFY(metrics.height() <= bounds.height());
    }
    if (auto* label = qobject_cast<QLabel*>(control); label && !caption.isEmpty())
        QCOMPARE(label->text(), caption);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), caption);
}

void WindowStartupTest::screenReaderNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    const auto text = int(QAccessible::StaticText);
    const auto edit = int(QAccessible::EditableText);
    const auto radio = int(QAccessible::RadioButton);
    const auto group = int(QAccessible::Grouping);
    QTest::newRow("window") << "Form1" << WIRECALC_WINDOW_TITLE << int(QAccessible::Window);
    // A field or result box has no caption of its own, so its expected name is the text of the
    // caption label beside it. The name of a result box stays that text and is not the number it
    // shows.
    QTest::newRow("length") << "RxCalcEdit1"
                            << "Длина провода, м" << edit;
    QTest::newRow("voltage") << "RxCalcEdit2"
                             << "Напряжение, В" << edit;
    QTest::newRow("current") << "RxCalcEdit3"
                             << "Ток, А" << edit;
    QTest::newRow("cross-section") << "RxCalcEdit4"
                                   << "Сечение проводника" << edit;
    QTest::newRow("drop") << "Panel2"
                          << "Падение U на проводе, В" << text;
    QTest::newRow("load voltage") << "Panel6"
                                  << "Напряжение на нагрузке, В" << text;
    QTest::newRow("resistance") << "Panel3"
                                << "Сопротивление провода, ом" << text;
    QTest::newRow("button") << "Button1"
                            << "Вычислить" << int(QAccessible::PushButton);
    QTest::newRow("copper") << "RadioButton1"
                            << "Медь" << radio;
    QTest::newRow("aluminium") << "RadioButton2"
                               << "Аллюминий" << radio;
    QTest::newRow("one conductor") << "RadioButton3"
                                   << "1 проводник" << radio;
    QTest::newRow("two conductors") << "RadioButton4"
                                    << "2 проводника" << radio;
    QTest::newRow("diameter") << "RadioButton5"
                              << "диаметр, мм" << radio;
    QTest::newRow("area") << "RadioButton6"
                          << "площадь, кв. мм" << radio;
    QTest::newRow("material frame") << "RadioGroup1"
                                    << "Материал проводника" << group;
    QTest::newRow("count frame") << "RadioGroup2"
                                 << "Кол-во проводников" << group;
    QTest::newRow("entry frame") << "RadioGroup3"
                                 << "ввод сечения" << group;
    QTest::newRow("caption label") << "RxLabel1"
                                   << "Длина провода, м" << text;
}

void WindowStartupTest::screenReaderNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    wirecalc::test::TestForm form;
    // findChild searches only below the form, so the form itself has to be matched by its own
    // name.
    QWidget* widget = control == form.objectName() ? &form : form.findChild<QWidget*>(control);
    QVERIFY(widget);
    // A numeric field is met through the line edit it types into.
    if (auto* field = qobject_cast<wirecalc::ui::TRxCalcEdit*>(widget))
        widget = wirecalc::test::EditOf(field);
    // Qt caches and owns the interface, so it must not be deleted here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(int(accessible->role()), role);
}

void WindowStartupTest::windowPlaceCaptionAndScrolling()
{
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral(WIRECALC_WINDOW_TITLE));
    // frameGeometry includes the title bar and borders, so this fixes the outer place and size of
    // the window, not those of its content.
    QCOMPARE(form->frameGeometry(), QRect(231, 108, 536, 296));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(form->windowFlags() & Qt::WindowSystemMenuHint);
    QVERIFY(!form->horizontalScrollBar()->isVisible());
    QVERIFY(!form->verticalScrollBar()->isVisible());

    // Taken before any resizing, to show later that the controls neither move nor grow with the
    // window.
    const QRect button = form->Button1->geometry();
    const QRect panel = form->Panel5->geometry();
    // Too small for the content both ways: Panel5 reaches 328 + 185 = 513 across and 168 + 81 =
    // 249 down, so both scroll bars must appear.
    form->resize(200, 120);
    // The bars may follow the resize only after further events, so the check polls instead of
    // reading once.
    QTRY_VERIFY(form->horizontalScrollBar()->isVisible() && form->verticalScrollBar()->isVisible());
    form->showMaximized();
    QTRY_VERIFY(!form->horizontalScrollBar()->isVisible());
    QCOMPARE(form->Button1->geometry(), button);
    QCOMPARE(form->Panel5->geometry(), panel);
    // The content stays in the top left corner of the maximized window instead of being centred.
    QCOMPARE(form->widget()->pos(), QPoint(0, 0));
}

void WindowStartupTest::results_data()
{
    // Texts typed into the fields (none: the start value stays), the radio
    // buttons clicked, and the three boxes after "Вычислить".
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<QString>("drop");
    QTest::addColumn<QString>("load");
    // Default-constructed and therefore null, which results() takes as "do not type". An empty but
    // non-null text would count as input.
    const QString keep;
    // With 12 V and 0.01 A, a resistance of 35 gives a drop of 0.01 * 35 = 0.35, and the load gets
    // 12 - 0.35 = 11.65.
    QTest::newRow("start-up values") << QStringList{} << keep << keep << keep << keep << "35.000"
                                     << "0.350"
                                     << "11.650";
    QTest::newRow("one conductor") << QStringList{"RadioButton3"} << keep << keep << keep << keep << "17.500"
                                   << "0.175"
                                   << "11.825";
    QTest::newRow("aluminium") << QStringList{"RadioButton2"} << keep << keep << keep << keep << "52.000"
                               << "0.520"
                               << "11.480";
    QTest::newRow("aluminium then copper")
        << QStringList{"RadioButton2", "RadioButton1"} << keep << keep << keep << keep << "35.000"
        << "0.350"
        << "11.650";
    // A diameter of 1 mm is an area of pi / 4 = 0.7854 square mm. The start-up row gives 35 for 1
    // m and 0.001 square mm, so 10 m here give 35 * 10 * 0.001 / 0.7854 = 0.4456, and 10 A a drop
    // of 4.456. The load, 220 - 4.4563 = 215.5437, is expected as 215.540: five significant
    // digits, filled up to three decimals.
    QTest::newRow("typical road") << QStringList{"RadioButton5"} << "1"
                                  << "10"
                                  << "220"
                                  << "10"
                                  << "0.446"
                                  << "4.456"
                                  << "215.540";
    // A diameter of 0.001 mm gives about 44563.38, again kept to five digits. The drop then
    // exceeds the supply voltage and the load turns negative: 12 - 445.63 = -433.63.
    QTest::newRow("start-up values by diameter")
        << QStringList{"RadioButton5"} << keep << keep << keep << keep << "44,563.000"
        << "445.630"
        << "-433.630";
    QTest::newRow("zero length") << QStringList{} << keep << "0" << keep << keep << "0.000"
                                 << "0.000"
                                 << "12.000";
    // The sign is carried through: the drop is -1 * 35 = -35 and the load 12 - (-35) = 47.
    QTest::newRow("negative current") << QStringList{} << keep << keep << keep << "-1"
                                      << "35.000"
                                      << "-35.000"
                                      << "47.000";
}

void WindowStartupTest::results()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, section);
    QFETCH(QString, length);
    QFETCH(QString, voltage);
    QFETCH(QString, current);
    QFETCH(QString, resistance);
    QFETCH(QString, drop);
    QFETCH(QString, load);
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    for (const QString& name : clicks)
        QTest::mouseClick(form->findChild<QRadioButton*>(name), Qt::LeftButton);
    const std::pair<wirecalc::ui::TRxCalcEdit*, QString> typed[] = {{form->RxCalcEdit4, section},
        {form->RxCalcEdit1, length}, {form->RxCalcEdit2, voltage}, {form->RxCalcEdit3, current}};
    // The texts go in after the radio clicks and before the button, so the calculation sees both.
    // A field with a null text keeps its start value.
    for (const auto& [field, text] : typed)
        if (!text.isNull())
            wirecalc::test::TypeInto(field, text);
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    QCOMPARE(form->Panel3->text(), resistance);
    QCOMPARE(form->Panel2->text(), drop);
    QCOMPARE(form->Panel6->text(), load);
    QVERIFY(guard_.errors().isEmpty());
}

QTEST_MAIN(WindowStartupTest)
#include "window_startup_test.moc"
