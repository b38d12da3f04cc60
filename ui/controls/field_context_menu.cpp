// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/field_context_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

namespace wirecalc::ui {

// Builds the menu afresh for each call and blocks in exec until it closes. What is enabled is
// decided once, from the selection, undo history and clipboard as they are before the menu opens.
void ShowFieldContextMenu(
    QLineEdit* edit, QPoint where, bool editable, const UserFeedback& feedback, const std::function<void()>& paste)
{
    const bool selection = edit->hasSelectedText();
    QMenu menu(edit);
    auto add = [&](const QString& caption, QKeySequence::StandardKey key, bool enabled, std::function<void()> run) {
        // The shortcut after the tab is only shown; the action itself gets none, so the edit box
        // goes on handling the key.
        QAction* action = menu.addAction(caption + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText));
        action->setEnabled(enabled);
        // Holding `feedback` by reference works because the menu and its actions end with this
        // call; `run` is copied, since it ends with each call of add.
        QObject::connect(action, &QAction::triggered, edit, [&feedback, run] { RunGuarded(feedback, run); });
    };
    add(QObject::tr("&Undo"), QKeySequence::Undo, editable && edit->isUndoAvailable(), [edit] { edit->undo(); });
    add(QObject::tr("&Redo"), QKeySequence::Redo, editable && edit->isRedoAvailable(), [edit] { edit->redo(); });
    menu.addSeparator();
    add(QObject::tr("Cu&t"), QKeySequence::Cut, editable && selection, [edit] { edit->cut(); });
    add(QObject::tr("&Copy"), QKeySequence::Copy, selection, [edit] { edit->copy(); });
    add(QObject::tr("&Paste"), QKeySequence::Paste, editable && !QGuiApplication::clipboard()->text().isEmpty(), paste);
    add(QObject::tr("Delete"), QKeySequence::Delete, editable && selection, [edit] { edit->del(); });
    menu.addSeparator();
    add(QObject::tr("Select All"), QKeySequence::SelectAll, !edit->text().isEmpty(), [edit] { edit->selectAll(); });
    menu.exec(where);
}

}  // namespace wirecalc::ui
