// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one question the program asks: what becomes of a schedule's unsaved
// edits before it is closed, replaced or started anew.
class QWidget;

namespace wirecalc::ui::sizing {

enum class UnsavedAnswer { Save, Discard, Cancel };

// A modal box over `parent`, Save the default and Escape cancelling.
UnsavedAnswer AskAboutUnsavedChanges(QWidget* parent);

}  // namespace wirecalc::ui::sizing
