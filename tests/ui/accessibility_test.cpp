// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window, read through Qt's accessibility
// interfaces as an assistive technology reads them: the accessible tree
// reaches every control, everything a person can operate has a name, the
// result boxes are read-only text whose content is the result, and the
// button and the choices work through their accessible actions.
#include <QAccessible>
#include <QTest>

#include "calc/calc_state.h"
#include "calc/locale_separators.h"
#include "support/form_driver.h"
#include "support/guarded_ui_test.h"
#include "ui/window/form_layout.h"
#include "ui/window/tform1.h"

using wirecalc::ui::TForm1;

namespace {

// Every accessible object under `root`, itself first, found child by child.
QList<QAccessibleInterface*> AccessibleTree(QAccessibleInterface* root)
{
    QList<QAccessibleInterface*> tree{root};
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* child = root->child(i))
            tree += AccessibleTree(child);
    return tree;
}

// What a person operates, as opposed to what only shows or holds things.
bool IsOperable(QAccessibleInterface* accessible)
{
    switch (accessible->role()) {
    case QAccessible::EditableText:
    case QAccessible::PushButton:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonMenu:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
        return true;
    default:
        return accessible->state().focusable;
    }
}

// The object a screen reader meets for a control: a numeric field is met
// through the line edit it types into.
QAccessibleInterface* AccessibleOf(const TForm1& form, const QString& control)
{
    QWidget* widget = form.findChild<QWidget*>(control);
    if (auto* field = qobject_cast<wirecalc::ui::TRxCalcEdit*>(widget))
        widget = wirecalc::test::EditOf(field);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

QString ContentOf(QAccessibleInterface* accessible)
{
    QAccessibleTextInterface* text = accessible->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

void Do(QAccessibleInterface* accessible, const QString& action)
{
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY2(actions && actions->actionNames().contains(action),
        qPrintable(accessible->text(QAccessible::Name) + " offers no " + action + " action"));
    actions->doAction(action);
}

}  // namespace

class AccessibilityTest : public wirecalc::test::GuardedUiTest {
    Q_OBJECT
private slots:
    void treeReachesEveryControl();
    void everythingOperableHasAName();
    void resultBoxesReadAsTheirResults();
    void holdingPanelsArePanes_data();
    void holdingPanelsArePanes();
    void fieldsReadAsTheirText_data();
    void fieldsReadAsTheirText();
    void choicesWorkThroughTheirActions();
};

void AccessibilityTest::treeReachesEveryControl()
{
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    const QList<QAccessibleInterface*> tree = AccessibleTree(QAccessible::queryAccessibleInterface(form.get()));
    for (const wirecalc::ui::ControlRow& row : wirecalc::ui::FormLayout()) {
        QAccessibleInterface* control = AccessibleOf(*form, QLatin1String(row.name));
        QVERIFY2(control, row.name);
        QVERIFY2(tree.contains(control), row.name);
    }
}

void AccessibilityTest::everythingOperableHasAName()
{
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    QStringList unnamed;
    for (QAccessibleInterface* accessible : AccessibleTree(QAccessible::queryAccessibleInterface(form.get())))
        if (IsOperable(accessible) && accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed += accessible->object() ? accessible->object()->metaObject()->className() : "?";
    QVERIFY2(unnamed.isEmpty(), qPrintable("unnamed: " + unnamed.join(", ")));
}

void AccessibilityTest::resultBoxesReadAsTheirResults()
{
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    struct Box {
        const char* control;
        const char* name;
        const char* result;
    };
    const Box boxes[] = {{"Panel3", "Сопротивление провода, ом", "35.000"},
        {"Panel2", "Падение U на проводе, В", "0.350"}, {"Panel6", "Напряжение на нагрузке, В", "11.650"}};
    for (const Box& box : boxes) {
        QAccessibleInterface* accessible = AccessibleOf(*form, QLatin1String(box.control));
        QVERIFY2(accessible, box.control);
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(box.name));
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        QVERIFY(accessible->state().readOnly);
        QVERIFY(!accessible->state().focusable);
        QCOMPARE(ContentOf(accessible), QString());
    }
    // The press action clicks the button the way Qt animates a click: after
    // the event loop has run.
    Do(AccessibleOf(*form, QStringLiteral("Button1")), QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(ContentOf(AccessibleOf(*form, QStringLiteral("Panel3"))), QStringLiteral("35.000"));
    for (const Box& box : boxes) {
        QAccessibleInterface* accessible = AccessibleOf(*form, QLatin1String(box.control));
        QCOMPARE(ContentOf(accessible), QLatin1String(box.result));
        QCOMPARE(accessible->text(QAccessible::Value), QLatin1String(box.result));
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(box.name));
    }
}

void AccessibilityTest::holdingPanelsArePanes_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("inputs and results") << "Panel1";
    QTest::newRow("material") << "Panel4";
    QTest::newRow("conductor count") << "Panel5";
}

void AccessibilityTest::holdingPanelsArePanes()
{
    QFETCH(QString, control);
    wirecalc::test::TestForm form;
    QAccessibleInterface* accessible = AccessibleOf(form, control);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Pane);
    QVERIFY(!accessible->textInterface());
    QVERIFY(accessible->childCount() > 0);
}

void AccessibilityTest::fieldsReadAsTheirText_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::newRow("length") << "RxCalcEdit1"
                            << "12.5";
    QTest::newRow("voltage") << "RxCalcEdit2"
                             << "230";
    QTest::newRow("current") << "RxCalcEdit3"
                             << "-16";
    QTest::newRow("cross-section") << "RxCalcEdit4"
                                   << "2.5E-1";
}

void AccessibilityTest::fieldsReadAsTheirText()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    auto* field = form->findChild<wirecalc::ui::TRxCalcEdit*>(control);
    QVERIFY(field);
    wirecalc::test::TypeInto(field, typed);
    QAccessibleInterface* accessible = AccessibleOf(*form, control);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().focusable);
    QVERIFY(accessible->state().focused);
    QVERIFY(!accessible->state().readOnly);
    QCOMPARE(ContentOf(accessible), typed);
}

// A screen reader user checks a choice through its action: the pair
// changes as on a click, and the choice's handler stores its value.
void AccessibilityTest::choicesWorkThroughTheirActions()
{
    auto form = wirecalc::test::ShowFreshForm();
    QVERIFY(form);
    QAccessibleInterface* copper = AccessibleOf(*form, QStringLiteral("RadioButton1"));
    QAccessibleInterface* aluminium = AccessibleOf(*form, QStringLiteral("RadioButton2"));
    QVERIFY(copper->state().checked);
    QVERIFY(!aluminium->state().checked);

    Do(aluminium, QAccessibleActionInterface::toggleAction());
    QVERIFY(aluminium->state().checked);
    QVERIFY(!copper->state().checked);
    QCOMPARE(form->state.Resistivity, 0.026f);
    QVERIFY(AccessibleOf(*form, QStringLiteral("RadioButton4"))->state().checked);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
