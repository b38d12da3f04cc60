// SPDX-License-Identifier: GPL-3.0-or-later
// The decision table of a section choice, on a circuit worked by hand.
#include <QAccessible>
#include <QTest>

#include "ui/sizing/criteria_panel.h"
#include "ui/sizing/decision_table.h"
#include "ui_sizing/circuit_test_support.h"

namespace wirecalc::test {

using ui::sizing::CircuitPage;

class CircuitDecisionTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY2(guard_.takeSettled(), "a box opened"); }

    // 20 A over 10 m at 230 V, copper PVC on a wall (method C), drop at most
    // 3 %. IEC 60364-5-52 Table B.52.4, two loaded conductors: 1.5 mm² 19.5 A,
    // 2.5 mm² 27 A, 4 mm² 36 A, 6 mm² 46 A (the table starts at 1.5 mm²).
    // IEC 60228 class 2 at 20 °C: 12.1, 7.41, 4.61, 3.08 Ω/km, at 70 °C
    // x (1 + 0.00393 x 50) = 1.1965; the line is 2 x 10 m = 0.02 km.
    // Drop = 20 A x R, percent of 230 V: 1.5 mm²: 20 x 12.1 x 1.1965 x 0.02
    // = 5.791 V, 2.518 %; 2.5: 3.546 V, 1.542 %; 4: 2.206 V, 0.959 %;
    // 6: 1.474 V, 0.641 %. Use of Iz: 20 / 19.5 = 102.564 %, 74.074 %,
    // 55.556 %, 43.478 %. So 1.5 mm² fails the capacity, 2.5 mm² is chosen,
    // and the two above it pass.
    void handWorkedChoice()
    {
        CircuitPage page;
        page.setSeparators({".", ","});
        page.setRow(
            RowOf({{"length", "10"}, {"voltage", "230"}, {"current", "20"}, {"installation", "C"}, {"max_drop", "3"}}));
        const ui::sizing::DecisionTableModel& model = *page.decisions();
        const QStringList expected[] = {
            {"1.5 mm²", "2.518 %, met", "102.564 %, not met", "fails"},
            {"2.5 mm²", "1.542 %, met", "74.074 %, met", "chosen"},
            {"4 mm²", "0.959 %, met", "55.556 %, met", "passes"},
            {"6 mm²", "0.641 %, met", "43.478 %, met", "passes"},
        };
        QCOMPARE(model.rowCount(), int(std::size(expected)));
        QCOMPARE(model.columnCount(), 4);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Drop"));
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Use of Iz"));
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column)
                QCOMPARE(model.data(model.index(row, column)).toString(), expected[row][column]);
        }
        QCOMPARE(model.chosenRow(), std::optional<int>(1));
        QVERIFY(model.data(model.index(1, 0), Qt::FontRole).value<QFont>().bold());
        QVERIFY(!model.data(model.index(0, 0), Qt::FontRole).isValid());
    }

    // The same circuit's criteria as a screen reader meets them: a list of
    // six items, each the words of its row, top to bottom where it is painted.
    void criteriaReadOneByOne()
    {
        CircuitPage page;
        page.setSeparators({".", ","});
        page.setRow(
            RowOf({{"length", "10"}, {"voltage", "230"}, {"current", "20"}, {"installation", "C"}, {"max_drop", "3"}}));
        page.show();
        auto* panel = page.findChild<ui::sizing::CriteriaPanel*>();
        QVERIFY(panel);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(panel);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Criteria"));
        QCOMPARE(list->childCount(), 6);
        QStringList items;
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* item = list->child(i);
            QVERIFY(item && item->isValid());
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->parent(), list);
            QCOMPARE(list->indexOfChild(item), i);
            if (i > 0)
                QVERIFY(item->rect().top() >= list->child(i - 1)->rect().bottom());
            QVERIFY(list->rect().contains(item->rect().center()));
            QCOMPARE(list->childAt(item->rect().center().x(), item->rect().center().y()), item);
            items << item->text(QAccessible::Name);
        }
        QVERIFY2(items.contains(QStringLiteral("Capacity (use of Iz), 74.074 %, Iz 27.000 A, met")),
            qPrintable(items.join('\n')));
        QVERIFY2(items.contains(QStringLiteral("Voltage drop, 1.542 %, at most 3.000 %, met")),
            qPrintable(items.join('\n')));
        // A new figure is the item's new name.
        page.setRow(
            RowOf({{"length", "10"}, {"voltage", "230"}, {"current", "20"}, {"installation", "C"}, {"max_drop", "1"}}));
        QVERIFY(!list->child(2)->text(QAccessible::Name).contains(QStringLiteral("at most 3.000 %")));
    }

    // A given section is checked, not chosen: nothing to decide.
    void givenSectionHasNoCandidates()
    {
        CircuitPage page;
        page.setRow(
            RowOf({{"length", "10"}, {"voltage", "230"}, {"current", "20"}, {"section", "4"}, {"installation", "C"}}));
        QCOMPARE(page.decisions()->rowCount(), 0);
    }

private:
    BoxGuard guard_;
};

}  // namespace wirecalc::test

QTEST_MAIN(wirecalc::test::CircuitDecisionTest)
#include "circuit_decision_test.moc"
