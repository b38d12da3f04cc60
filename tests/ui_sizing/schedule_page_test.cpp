// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule tab by the keyboard and the mouse: the shortcuts and
// mnemonics of its edits, typing into a cell, a double click opening a
// circuit, the columns shown and the header's menu of them.
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include "ui/sizing/schedule_columns.h"
#include "ui/sizing/schedule_model.h"
#include "ui/sizing/schedule_page.h"
#include "ui/sizing/schedule_view.h"
#include "ui_sizing/box_guard.h"

using wirecalc::schedule::CircuitRow;
using wirecalc::schedule::InputColumn;
using wirecalc::schedule::ResultField;
using wirecalc::ui::sizing::ColumnOf;
using wirecalc::ui::sizing::kColumnCount;
using wirecalc::ui::sizing::kErrorColumn;
using wirecalc::ui::sizing::kFromColumn;
using wirecalc::ui::sizing::kNameColumn;
using wirecalc::ui::sizing::SchedulePage;

namespace {

// Builds a circuit with fixed values; rows differ by name alone, so the names are enough to tell
// which rows were moved, copied or deleted.
CircuitRow Circuit(std::string name)
{
    CircuitRow row;
    row.name = std::move(name);
    row[InputColumn::Length] = "10";
    row[InputColumn::Voltage] = "230";
    row[InputColumn::Current] = "16";
    row[InputColumn::Section] = "2.5";
    return row;
}

// Reads the stored rows, not the cells shown. An added row has no name and leaves a gap: "A,B,,C".
QString Names(const SchedulePage& page)
{
    QStringList names;
    for (const CircuitRow& row : page.rows())
        names.append(QString::fromStdString(row.name));
    return names.join(u',');
}

}  // namespace

class SchedulePageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keys_data();
    void keys();
    void typingEditsACell();
    void doubleClickOpensTheCircuit();
    void columnsShown();
    void everyButtonNamed();

private:
    // Made anew for each test and data row by init, so no edit, focus or column choice carries
    // over to the next.
    std::unique_ptr<SchedulePage> page_;
    wirecalc::test::BoxGuard guard_;
};

void SchedulePageTest::init()
{
    page_ = std::make_unique<SchedulePage>();
    page_->model()->setCircuits({Circuit("A"), Circuit("B"), Circuit("C")});
    page_->resize(900, 500);
    page_->show();
    page_->activateWindow();
    // Keyboard focus and shortcuts work in the active window, and activation is granted by the
    // window system some time after it was asked for, so the test waits here.
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
    page_->view()->setFocus();
    // Puts the current cell on B, the middle row. The names expected in keys_data all start from
    // there, and B has a neighbour to move past either way.
    page_->view()->setCurrentIndex(page_->model()->index(1, ColumnOf(InputColumn::Length)));
}

void SchedulePageTest::cleanup()
{
    // The page goes first, so a box opened while it is being destroyed is caught by the check
    // below.
    page_.reset();
    QVERIFY2(guard_.takeSettled(), "a box opened");
}

void SchedulePageTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("namesAfter");
    QTest::newRow("Insert adds") << int(Qt::Key_Insert) << int(Qt::NoModifier) << "A,B,,C";
    QTest::newRow("Ctrl+D duplicates") << int(Qt::Key_D) << int(Qt::ControlModifier) << "A,B,B,C";
    QTest::newRow("Delete deletes") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "A,C";
    QTest::newRow("Alt+Up moves up") << int(Qt::Key_Up) << int(Qt::AltModifier) << "B,A,C";
    QTest::newRow("Alt+Down moves down") << int(Qt::Key_Down) << int(Qt::AltModifier) << "A,C,B";
    // These last two reach the buttons by their mnemonics and must end in the same names as Insert
    // and Ctrl+D above.
    QTest::newRow("Alt+A presses Add") << int(Qt::Key_A) << int(Qt::AltModifier) << "A,B,,C";
    QTest::newRow("Alt+U presses Duplicate") << int(Qt::Key_U) << int(Qt::AltModifier) << "A,B,B,C";
}

void SchedulePageTest::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, namesAfter);
    // The key goes to the table, which has the focus in use, so a shortcut that works just from
    // the page or a button would fail.
    QTest::keyClick(page_->view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A mnemonic presses its button with an animated click.
    QTRY_COMPARE(Names(*page_), namesAfter);
    // One key press makes one undo step, so the single undo below is enough to get back to the
    // start.
    QCOMPARE(page_->undoStack()->count(), 1);
    // Alt+N presses Undo.
    QTest::keyClick(page_->view(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(Names(*page_), QStringLiteral("A,B,C"));
}

void SchedulePageTest::typingEditsACell()
{
    // The first key opens the cell's editor, which takes the rest.
    QTest::keyClick(page_->view(), Qt::Key_2);
    // The focus widget is looked up again for each key, since the editor that the first key opened
    // has taken the focus from the table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The editor hands its text over once back in the event loop.
    QTRY_COMPARE(QString::fromStdString(page_->rows()[1][InputColumn::Length]), QStringLiteral("25"));
    QCOMPARE(page_->undoStack()->count(), 1);
    // The result follows the length at once: 25 m of 2.5 mm2 drops 2.5 times 10 m's drop.
    const auto drop = [&](int row) {
        return page_->model()->index(row, ColumnOf(ResultField::Drop)).data().toString().toDouble();
    };
    page_->setSeparators({".", ""});
    // 25 m / 10 m = 2.5, so row 1's drop times 1000 equals row 0's times 2500. Rounding both to
    // whole numbers absorbs floating point error.
    QCOMPARE(qRound(drop(1) * 1000), qRound(drop(0) * 2500));
}

void SchedulePageTest::doubleClickOpensTheCircuit()
{
    QStringList opened;
    connect(page_.get(), &SchedulePage::circuitActivated, this,
        [&](const CircuitRow& row) { opened.append(QString::fromStdString(row.name)); });
    // visualRect answers in the viewport's coordinates, which is why the clicks go to the viewport
    // and not to the view.
    const QRect cell = page_->view()->visualRect(page_->model()->index(2, ColumnOf(InputColumn::Current)));
    // A double click's first click, then the second, as a mouse sends them.
    QTest::mouseClick(page_->view()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(page_->view()->viewport(), Qt::LeftButton, {}, cell.center());
    QHeaderView* numbers = page_->view()->verticalHeader();
    // Aims at the middle of the first row's number in the vertical header, again in viewport
    // coordinates.
    QTest::mouseDClick(numbers->viewport(), Qt::LeftButton, {},
        QPoint(numbers->width() / 2, numbers->sectionViewportPosition(0) + numbers->sectionSize(0) / 2));
    // C comes from the cell in row 2 and A from the row number, one signal for each double click;
    // the single click before it opens nothing.
    QCOMPARE(opened, (QStringList{"C", "A"}));
    // No editor opened: the focus stayed on the table.
    QCOMPARE(QApplication::focusWidget(), page_->view());
    QCOMPARE(page_->undoStack()->count(), 0);
}

void SchedulePageTest::columnsShown()
{
    QTableView* view = page_->view();
    for (const int column : {kNameColumn, kFromColumn, ColumnOf(InputColumn::Length), ColumnOf(InputColumn::MaxDrop),
             ColumnOf(ResultField::ChosenSection), ColumnOf(ResultField::DropPercent), kErrorColumn})
        QVERIFY2(!view->isColumnHidden(column), wirecalc::ui::sizing::ColumnName(column).data());
    const int rcd = ColumnOf(InputColumn::Rcd);
    QVERIFY(view->isColumnHidden(rcd));
    QVERIFY(view->isColumnHidden(ColumnOf(ResultField::TouchVoltage)));

    // The menu is made without a parent, so the unique_ptr is its one owner.
    std::unique_ptr<QMenu> menu(page_->view()->newColumnMenu(nullptr));
    QAction* rcdShown = nullptr;
    int entries = 0;
    for (QAction* group : menu->actions()) {
        // An action with a submenu stands for the items inside it; one without counts as an item
        // itself.
        const QList<QAction*> items = group->menu() ? group->menu()->actions() : QList<QAction*>{group};
        for (QAction* item : items) {
            ++entries;
            if (item->text() == QStringLiteral("rcd"))
                rcdShown = item;
        }
    }
    // Ties the menu to the column list: a column left out of the menu, or an extra entry, changes
    // the count.
    QCOMPARE(entries, kColumnCount);
    // Tests the pointer first, as no entry may have matched. The entry starts unchecked because
    // the column was found hidden above.
    QVERIFY(rcdShown && !rcdShown->isChecked());
    rcdShown->trigger();
    QVERIFY(!view->isColumnHidden(rcd));
}

void SchedulePageTest::everyButtonNamed()
{
    const QList<QPushButton*> buttons = page_->findChildren<QPushButton*>();
    // Fails when a button is added or removed, so the number has to be changed along with the
    // page.
    QCOMPARE(buttons.size(), 8);
    for (const QPushButton* button : buttons) {
        // In a button's text "&" marks the mnemonic letter, which gives the Alt key presses used
        // in keys().
        QVERIFY(button->text().contains(u'&'));
        // Screen readers announce the accessible name and description, so both must be set on each
        // button.
        QVERIFY(!button->accessibleName().isEmpty());
        QVERIFY(!button->accessibleDescription().isEmpty());
    }
    QVERIFY(!page_->view()->accessibleName().isEmpty());
}

QTEST_MAIN(SchedulePageTest)
#include "schedule_page_test.moc"
