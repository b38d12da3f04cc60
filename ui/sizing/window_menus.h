// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's menus File, Edit and Help, with their shortcuts. Save
// report… is Ctrl+P, where other programs print: the report is what the
// user prints.
class QAction;
class QMainWindow;
class QUndoStack;

namespace wirecalc::ui::sizing {

struct WindowActions {
    QAction* newSchedule = nullptr;
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* saveAs = nullptr;
    QAction* saveReport = nullptr;
    QAction* quit = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* about = nullptr;
};

// The menus in `window`'s menu bar; Undo and Redo follow `edits`. The
// caller connects the other actions to what they do.
WindowActions AddWindowMenus(QMainWindow& window, QUndoStack& edits);

}  // namespace wirecalc::ui::sizing
