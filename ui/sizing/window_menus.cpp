// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/window_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace wirecalc::ui::sizing {
namespace {

// Fills a main window's menu bar and hands back the actions, so that the window can connect them
// without searching the menus. AddAction builds the File entries, each owned by its menu. Undo and
// Redo come from the undo stack instead and arrive already wired to it, while the other actions do
// nothing until the caller connects them.
QAction* AddAction(QMenu& menu, const QString& text, const QString& tip, const QKeySequence& shortcut)
{
    QAction* action = menu.addAction(text);
    action->setShortcut(shortcut);
    action->setStatusTip(tip);
    return action;
}

}  // namespace

WindowActions AddWindowMenus(QMainWindow& window, QUndoStack& edits)
{
    WindowActions actions;
    QMenuBar* bar = window.menuBar();

    QMenu* file = bar->addMenu(QCoreApplication::translate("WindowMenus", "&File"));
    // The object name stays the same in every language, unlike the translated title, so the menu
    // can be looked up by it.
    file->setObjectName(QStringLiteral("fileMenu"));
    actions.newSchedule = AddAction(*file, QCoreApplication::translate("WindowMenus", "&New"),
        QCoreApplication::translate("WindowMenus", "Start afresh: an empty circuit and an empty schedule"),
        QKeySequence::New);
    actions.open = AddAction(*file, QCoreApplication::translate("WindowMenus", "&Open…"),
        QCoreApplication::translate("WindowMenus", "Open a schedule saved as a CSV table"), QKeySequence::Open);
    actions.save = AddAction(*file, QCoreApplication::translate("WindowMenus", "&Save"),
        QCoreApplication::translate("WindowMenus", "Save the schedule to its file"), QKeySequence::Save);
    // The keys here, and those of Quit below, are spelled out because Qt's standard SaveAs and
    // Quit sequences have no binding on some platforms.
    actions.saveAs = AddAction(*file, QCoreApplication::translate("WindowMenus", "Save &As…"),
        QCoreApplication::translate("WindowMenus", "Save the schedule to a new file"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    actions.saveReport = AddAction(*file, QCoreApplication::translate("WindowMenus", "Save &Report…"),
        QCoreApplication::translate("WindowMenus", "Save the design report of the tab shown, as PDF or HTML"),
        QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    actions.quit = AddAction(*file, QCoreApplication::translate("WindowMenus", "&Quit"),
        QCoreApplication::translate("WindowMenus", "Close the program"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = bar->addMenu(QCoreApplication::translate("WindowMenus", "&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    // The stack enables this action only while there is something to undo, and appends the
    // command's own text to the given prefix. Triggering it calls the stack's undo(), so a further
    // connection to undo() would undo twice.
    actions.undo = edits.createUndoAction(edit, QCoreApplication::translate("WindowMenus", "&Undo"));
    actions.undo->setShortcut(QKeySequence::Undo);
    actions.undo->setStatusTip(QCoreApplication::translate("WindowMenus", "Undo the last edit of the schedule"));
    actions.redo = edits.createRedoAction(edit, QCoreApplication::translate("WindowMenus", "&Redo"));
    actions.redo->setShortcut(QKeySequence::Redo);
    actions.redo->setStatusTip(QCoreApplication::translate("WindowMenus", "Redo the edit of the schedule last undone"));
    // Passing the menu to createUndoAction only made it the action's parent; the entries appear in
    // the menu through these calls.
    edit->addAction(actions.undo);
    edit->addAction(actions.redo);

    QMenu* help = bar->addMenu(QCoreApplication::translate("WindowMenus", "&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    actions.about = help->addAction(QCoreApplication::translate("WindowMenus", "&About wirecalc-sizing"));
    actions.about->setStatusTip(QCoreApplication::translate("WindowMenus", "The program's version and licence"));
    return actions;
}

}  // namespace wirecalc::ui::sizing
