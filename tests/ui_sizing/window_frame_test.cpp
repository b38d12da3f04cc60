// SPDX-License-Identifier: GPL-3.0-or-later
// The sizing window's frame: its title and changed mark, the question about
// unsaved edits before closing or starting anew, its menus' shortcuts and
// the About box, with a guard that no other box opens.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUndoCommand>
#include <QUndoStack>

#include "ui/sizing/circuit_page.h"
#include "ui/sizing/schedule_page.h"
#include "ui/sizing/sizing_window.h"
#include "ui_sizing/window_test_support.h"

using wirecalc::schedule::CircuitRow;
using wirecalc::schedule::InputColumn;
using wirecalc::ui::sizing::CircuitPage;
using wirecalc::ui::sizing::SizingWindow;

namespace {

// An edit of the schedule as the undo stack sees it, for the frame that
// follows the stack alone.
class StandInEdit : public QUndoCommand {
public:
    // Both stay empty because push() calls redo() at once and the tests need only the stack's
    // count, index and clean state to move; no row of the schedule changes.
    void undo() override {}
    void redo() override {}
};

// The stack owns the command from here on and deletes it. After one call on a new window its index
// is 1 while the clean index is still 0, so the schedule counts as unsaved.
void Edit(SizingWindow& window)
{
    window.schedulePage()->undoStack()->push(new StandInEdit);
}

// Length and Current are filled in so that this row differs from a new circuit; otherwise a kept
// circuit could not be told from a reset one.
CircuitRow KitchenRing()
{
    CircuitRow row;
    row.name = "DB1/3 kitchen ring";
    row[InputColumn::Length] = "50";
    row[InputColumn::Current] = "16";
    return row;
}

// Clicks the unsaved-changes box's button for `answer`, after checking it
// is that box.
std::function<void(QWidget*)> Answer(QMessageBox::StandardButton answer)
{
    // `answer` is captured by value because the lambda runs after Answer() has returned. A check
    // that fails inside it leaves only the lambda, not the test function that queued it.
    return [answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("unsavedChanges"));
        // Enter presses the default button, so a hasty key press must lead to Save and not to the
        // loss of the edits.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Save));
        box->button(answer)->click();
    };
}

// The menu is looked up by object name, so a changed title does not matter here. An unknown menu
// gives null, and so does an index past the end, since value() then returns a default pointer.
QAction* MenuAction(const SizingWindow& window, const QString& menuName, int index)
{
    auto* menu = window.menuBar()->findChild<QMenu*>(menuName);
    return menu ? menu->actions().value(index) : nullptr;
}

}  // namespace

// Qt Test runs the private slots in the order declared, and runs a slot once for each row of its
// _data partner. initTestCase() comes once before them all; init() and cleanup() come around each
// row.
class WindowFrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void titleFollowsTheUndoStack();
    void closeAsksOnlyWithUnsavedEdits_data();
    void closeAsksOnlyWithUnsavedEdits();
    void saveNotMadeKeepsTheWindow();
    void saveThatFailsSaysWhy();
    void newStartsAfreshOnlyWhenAllowed_data();
    void newStartsAfreshOnlyWhenAllowed();
    void menusHaveTheirShortcuts_data();
    void menusHaveTheirShortcuts();
    void aboutNamesVersionAndLicence();

private:
    // One object serves the whole run, so the guard is shared by all test functions: init()
    // empties it and cleanup() asks whether each expected box came.
    wirecalc::test::BoxGuard guard_;
    // The folder is deleted with this member, so it outlasts every window the tests open.
    QTemporaryDir settings_;
};

void WindowFrameTest::initTestCase()
{
    QVERIFY(settings_.isValid());
    // With native dialogs the system would draw the file dialog, and saveNotMadeKeepsTheWindow()
    // could not reject it as a widget.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    wirecalc::test::KeepUserFilesIn(settings_.path());
}

void WindowFrameTest::init()
{
    // A window stores state that the next one reads, so without this a test could start with what
    // the one before it left.
    QSettings().clear();
    guard_.reset();
}

void WindowFrameTest::cleanup()
{
    // This runs after a failed test too, and is where a box that was expected but never opened
    // comes to light.
    QVERIFY2(guard_.settled(), "a box was missing, or one opened that the test did not expect");
}

// Undo brings the stack's index from 1 back to the clean index 0 and the mark goes; redo moves it
// to 1 and the mark returns.
void WindowFrameTest::titleFollowsTheUndoStack()
{
    SizingWindow window;
    window.show();
    // windowTitle() gives back the raw text with its [*] placeholder, which Qt replaces only on
    // display, so the mark has to be checked through isWindowModified().
    QCOMPARE(window.windowTitle(), QStringLiteral("Untitled[*] — wirecalc-sizing"));
    QVERIFY(!window.isWindowModified());
    Edit(window);
    QVERIFY(window.isWindowModified());
    window.schedulePage()->undoStack()->undo();
    QVERIFY(!window.isWindowModified());
    window.schedulePage()->undoStack()->redo();
    QVERIFY(window.isWindowModified());
}

void WindowFrameTest::closeAsksOnlyWithUnsavedEdits_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");  // QMessageBox::StandardButton; NoButton: no box
    QTest::addColumn<bool>("closed");
    QTest::newRow("nothing to save: no box") << false << int(QMessageBox::NoButton) << true;
    QTest::newRow("cancel keeps the window") << true << int(QMessageBox::Cancel) << false;
    QTest::newRow("discard closes it") << true << int(QMessageBox::Discard) << true;
}

void WindowFrameTest::closeAsksOnlyWithUnsavedEdits()
{
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    SizingWindow window;
    window.show();
    if (edited)
        Edit(window);
    // The answer must be queued before close(), which does not return until the question is
    // settled. With NoButton nothing is queued, and a box that opens all the same fails the test
    // in cleanup().
    if (answer != QMessageBox::NoButton)
        guard_.expect(Answer(QMessageBox::StandardButton(answer)));
    QCOMPARE(window.close(), closed);
    QCOMPARE(window.isVisible(), !closed);
    // Discard closes the window without marking the stack clean, so the edited rows stay modified
    // whether the window closed or not.
    QCOMPARE(window.isWindowModified(), edited);
}

void WindowFrameTest::saveNotMadeKeepsTheWindow()
{
    SizingWindow window;
    window.show();
    Edit(window);
    // The two answers are queued in the order in which their boxes open: first the question, then
    // the file dialog that Save leads to.
    guard_.expect(Answer(QMessageBox::Save));
    // The schedule has no file yet: Save asks for one, and the user thinks
    // better of it.
    guard_.expect([](QWidget* modal) {
        QVERIFY(qobject_cast<QFileDialog*>(modal));
        // reject() belongs to QDialog and not to QWidget, hence the cast, which the check above
        // has made valid.
        static_cast<QDialog*>(modal)->reject();
    });
    // Giving up the file dialog must also call off the closing: nothing was written, so going on
    // would lose the edit.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(window.isWindowModified());
    QVERIFY(window.scheduleFile().isEmpty());
}

void WindowFrameTest::saveThatFailsSaysWhy()
{
    SizingWindow window;
    window.show();
    Edit(window);
    // A file cannot stand under a file, for root neither, on any system.
    QTemporaryFile plainFile;
    // A QTemporaryFile has its name only once it is opened, so this must come before fileName().
    QVERIFY(plainFile.open());
    const QString unwritable = plainFile.fileName() + QStringLiteral("/schedule.csv");
    QVERIFY(!window.saveScheduleFile(unwritable));
    const QString message = window.statusBar()->currentMessage();
    // Only the start is compared, up to the colon and space; the reason that follows is left open.
    QVERIFY2(message.startsWith(
                 QStringLiteral("The schedule was not saved to %1: ").arg(QDir::toNativeSeparators(unwritable))),
        qPrintable(message));
    // A failed save must neither mark the stack clean nor take over the path, or a later close
    // would drop the edit unasked.
    QVERIFY(window.isWindowModified());
    QVERIFY(window.scheduleFile().isEmpty());
}

void WindowFrameTest::newStartsAfreshOnlyWhenAllowed_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("fresh");
    QTest::newRow("nothing to save: no box") << false << int(QMessageBox::NoButton) << true;
    QTest::newRow("cancel keeps both tabs") << true << int(QMessageBox::Cancel) << false;
    QTest::newRow("discard empties both") << true << int(QMessageBox::Discard) << true;
}

void WindowFrameTest::newStartsAfreshOnlyWhenAllowed()
{
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, fresh);
    SizingWindow window;
    window.show();
    // The circuit's texts alone do not raise the question: in the row without an edit this filled
    // circuit is replaced and no box may open.
    window.circuitPage()->setRow(KitchenRing());
    if (edited)
        Edit(window);
    if (answer != QMessageBox::NoButton)
        guard_.expect(Answer(QMessageBox::StandardButton(answer)));
    window.newSchedule();
    QCOMPARE(window.circuitPage()->row(), fresh ? CircuitPage::NewCircuit() : KitchenRing());
    // After Cancel the one pushed edit is still there to undo; a fresh schedule has an empty
    // stack, so undo cannot reach back into the old one.
    QCOMPARE(window.schedulePage()->undoStack()->count(), fresh ? 0 : 1);
    QCOMPARE(window.isWindowModified(), !fresh);
    QCOMPARE(window.windowTitle(), QStringLiteral("Untitled[*] — wirecalc-sizing"));
}

void WindowFrameTest::menusHaveTheirShortcuts_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("index");  // separators count
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("new") << "fileMenu" << 0 << "&New" << QKeySequence(QStringLiteral("Ctrl+N"));
    QTest::newRow("open") << "fileMenu" << 1 << "&Open…" << QKeySequence(QStringLiteral("Ctrl+O"));
    QTest::newRow("save") << "fileMenu" << 2 << "&Save" << QKeySequence(QStringLiteral("Ctrl+S"));
    QTest::newRow("save as") << "fileMenu" << 3 << "Save &As…" << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
    // Positions 4 and 6 have no row in this table but still count, so an entry added to or taken
    // from the menu shifts the index of each one below it.
    QTest::newRow("save report") << "fileMenu" << 5 << "Save &Report…" << QKeySequence(QStringLiteral("Ctrl+P"));
    QTest::newRow("quit") << "fileMenu" << 7 << "&Quit" << QKeySequence(QStringLiteral("Ctrl+Q"));
    QTest::newRow("undo") << "editMenu" << 0 << "&Undo" << QKeySequence(QStringLiteral("Ctrl+Z"));
    // An empty key sequence states that the action has no shortcut.
    QTest::newRow("about") << "helpMenu" << 0 << "&About wirecalc-sizing" << QKeySequence();
}

void WindowFrameTest::menusHaveTheirShortcuts()
{
    QFETCH(QString, menu);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    SizingWindow window;
    const QAction* action = MenuAction(window, menu, index);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), shortcut);
    QVERIFY(!action->statusTip().isEmpty());
}

void WindowFrameTest::aboutNamesVersionAndLicence()
{
    SizingWindow window;
    window.show();
    // Filled while the box is open and read after trigger() returns, when the box may be gone. It
    // is captured by reference, so it must be declared outside the lambda.
    QString shown;
    guard_.expect([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        shown = box->text();
        box->accept();
    });
    MenuAction(window, QStringLiteral("helpMenu"), 0)->trigger();
    // The compiler joins the two literals, so WIRECALC_VERSION has to be defined as a quoted
    // string.
    QVERIFY2(shown.contains(QStringLiteral("wirecalc-sizing " WIRECALC_VERSION)), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(shown));
}

QTEST_MAIN(WindowFrameTest)
#include "window_frame_test.moc"
