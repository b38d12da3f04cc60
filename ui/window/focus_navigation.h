// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's keyboard focus rules: Tab and Shift+Tab walk the Tab stops
// of the whole window depth first through each parent's tab order, and the
// arrow keys step through all the controls of one parent that can take the
// focus, wrapping round within it.
#include <QWidget>

#include <vector>

namespace wirecalc::ui {

enum class TabStop {
    Never,         // result boxes, frames, panels: reached by arrow keys only
    Always,        // the numeric fields and the button
    WhileChecked,  // a radio button: only the checked one of a pair
};

class FocusNavigation {
public:
    // Registers one control that can take the focus, or a panel holding
    // such controls; `parent` is the control's parent widget.
    void add(QWidget* control, QWidget* parent, int tabOrder, TabStop stop);

    // The registered controls, in the order they were added.
    std::vector<QWidget*> controls() const;

    // The next (or previous) Tab stop after the control that holds
    // `focusWidget`, wrapping round; the first (last) one when the focus is
    // elsewhere. Null when the window has no Tab stop.
    QWidget* nextTabStop(const QWidget* focusWidget, bool forward) const;

    // The next (or previous) control of the same parent as `control` in
    // that parent's tab order, wrapping round, Tab stops disregarded.
    QWidget* nextSibling(const QWidget* control, bool forward) const;

private:
    struct Entry {
        QWidget* control;
        QWidget* parent;
        int tabOrder;
        TabStop stop;
    };

    // The entries depth first: each parent's children by tab order, a
    // panel's children right after the panel.
    std::vector<Entry> depthFirst() const;
    // The registered control that is `widget` or holds it, or null.
    const QWidget* controlHolding(const QWidget* widget) const;
    static bool isTabStop(const Entry& entry);

    std::vector<Entry> entries_;
};

}  // namespace wirecalc::ui
