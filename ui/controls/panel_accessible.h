// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A panel as a screen reader meets it. A result box is static text named
// by the caption above it, and its content, which a plain label would hide
// behind that name, is the result it shows; a panel that only holds other
// controls is a pane.
#include <QAccessibleWidget>

namespace wirecalc::ui {

class TPanel;

class PanelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PanelAccessible(TPanel* panel);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The content: the panel's caption, read-only, with no caret or selection.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TPanel* panel() const;
    bool isResultBox() const;
};

// Makes Qt build every TPanel's accessible interface as a PanelAccessible;
// the first call installs the factory, later calls do nothing.
void InstallPanelAccessibility();

}  // namespace wirecalc::ui
