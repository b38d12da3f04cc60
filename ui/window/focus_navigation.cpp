// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/focus_navigation.h"

#include <QAbstractButton>

#include <algorithm>
#include <iterator>

namespace wirecalc::ui {

// Works out where the keyboard focus goes next from a flat list of registered controls. The tree
// is not stored: depthFirst() rebuilds it from the parent pointers at each call, so the order of
// registration matters only between equal tab orders. nextTabStop() finds the control around the
// focused widget and searches that order from there, while nextSibling() stays among the entries
// of one parent. The pointers are kept as given, so the widgets must outlive their use here.
void FocusNavigation::add(QWidget* control, QWidget* parent, int tabOrder, TabStop stop)
{
    entries_.push_back({control, parent, tabOrder, stop});
}

std::vector<QWidget*> FocusNavigation::controls() const
{
    std::vector<QWidget*> controls;
    std::transform(entries_.begin(), entries_.end(), std::back_inserter(controls),
        [](const Entry& entry) { return entry.control; });
    return controls;
}

bool FocusNavigation::isTabStop(const Entry& entry)
{
    switch (entry.stop) {
    case TabStop::Always:
        return true;
    case TabStop::WhileChecked:
        // The cast is unchecked: only a QAbstractButton may be registered with WhileChecked.
        return static_cast<const QAbstractButton*>(entry.control)->isChecked();
    case TabStop::Never:
        break;
    }
    return false;
}

std::vector<FocusNavigation::Entry> FocusNavigation::depthFirst() const
{
    std::vector<Entry> ordered;
    // A lambda cannot name itself, so it receives itself as `self` to recurse.
    const auto appendChildrenOf = [&](const QWidget* parent, const auto& self) -> void {
        std::vector<Entry> children;
        std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(children),
            [parent](const Entry& entry) { return entry.parent == parent; });
        // Stable, so controls with equal tab orders keep the order in which they were added.
        std::stable_sort(
            children.begin(), children.end(), [](const Entry& a, const Entry& b) { return a.tabOrder < b.tabOrder; });
        for (const Entry& child : children) {
            ordered.push_back(child);
            self(child.control, self);
        }
    };
    // A root is an entry whose parent is not itself registered, such as a control placed straight
    // on the client area.
    const auto isRoot = [this](const Entry& entry) {
        return std::none_of(
            entries_.begin(), entries_.end(), [&entry](const Entry& other) { return other.control == entry.parent; });
    };
    const auto root = std::find_if(entries_.begin(), entries_.end(), isRoot);
    // The walk starts from the first root's parent alone, so all top-level controls must share
    // that parent.
    if (root != entries_.end())
        appendChildrenOf(root->parent, appendChildrenOf);
    return ordered;
}

const QWidget* FocusNavigation::controlHolding(const QWidget* widget) const
{
    // Climbs the parents because the focus may sit in an inner widget, as with the edit box inside
    // a numeric field.
    for (; widget; widget = widget->parentWidget()) {
        const bool registered = std::any_of(
            entries_.begin(), entries_.end(), [widget](const Entry& entry) { return entry.control == widget; });
        if (registered)
            return widget;
    }
    return nullptr;
}

QWidget* FocusNavigation::nextTabStop(const QWidget* focusWidget, bool forward) const
{
    std::vector<Entry> ordered = depthFirst();
    if (!forward)
        std::reverse(ordered.begin(), ordered.end());
    const QWidget* current = controlHolding(focusWidget);
    const auto here = std::find_if(
        ordered.begin(), ordered.end(), [current](const Entry& entry) { return entry.control == current; });
    // Start right after the current control, or at the beginning.
    const auto start = here == ordered.end() ? ordered.begin() : std::next(here);
    for (auto it = start; it != ordered.end(); ++it)
        if (isTabStop(*it))
            return it->control;
    // The wrapped part ends with the current control itself. In the order A, B, C with the focus
    // on B, C is tried first, then A, then B; a sole Tab stop thus returns itself.
    for (auto it = ordered.begin(); it != start; ++it)
        if (isTabStop(*it))
            return it->control;
    return nullptr;
}

QWidget* FocusNavigation::nextSibling(const QWidget* control, bool forward) const
{
    const auto self = std::find_if(
        entries_.begin(), entries_.end(), [control](const Entry& entry) { return entry.control == control; });
    if (self == entries_.end())
        return nullptr;
    std::vector<Entry> siblings;
    std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(siblings),
        [parent = self->parent](const Entry& entry) { return entry.parent == parent; });
    std::stable_sort(
        siblings.begin(), siblings.end(), [](const Entry& a, const Entry& b) { return a.tabOrder < b.tabOrder; });
    const auto here = std::find_if(
        siblings.begin(), siblings.end(), [control](const Entry& entry) { return entry.control == control; });
    const auto index = static_cast<std::size_t>(std::distance(siblings.begin(), here));
    const std::size_t count = siblings.size();
    // Going back adds count - 1 to avoid an unsigned value below zero: from index 0 of 3, (0 + 2)
    // % 3 = 2, the last. A lone control returns itself.
    return siblings[(index + (forward ? 1 : count - 1)) % count].control;
}

}  // namespace wirecalc::ui
