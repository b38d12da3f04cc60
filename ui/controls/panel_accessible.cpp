// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/panel_accessible.h"

#include "ui/controls/accessible_factory.h"

#include <QFontMetrics>

#include "ui/controls/panel.h"

namespace wirecalc::ui {

// Presents a panel to assistive technology in one of two ways, decided at each query by whether
// the panel has an accessible name. A named one is read-only static text with a value and a text
// interface; an unnamed one is a pane. Nothing is cached: text and geometry are read from the
// panel every time. Qt obtains these objects through PanelFactory once InstallPanelAccessibility
// has run.
PanelAccessible::PanelAccessible(TPanel* panel) : QAccessibleWidget(panel)
{}

TPanel* PanelAccessible::panel() const
{
    // The cast holds because the constructor accepts nothing but a TPanel.
    return static_cast<TPanel*>(widget());
}

// Only the result boxes are named: by the caption of the label above them.
bool PanelAccessible::isResultBox() const
{
    return !panel()->accessibleName().isEmpty();
}

QAccessible::Role PanelAccessible::role() const
{
    return isResultBox() ? QAccessible::StaticText : QAccessible::Pane;
}

QAccessible::State PanelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = isResultBox();
    return state;
}

QString PanelAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value && isResultBox())
        return panel()->text();
    return QAccessibleWidget::text(kind);
}

void* PanelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The result travels as void*, so it must first be converted to the text interface base, whose
    // address differs from that of the whole object.
    if (type == QAccessible::TextInterface && isResultBox())
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString PanelAccessible::text(int startOffset, int endOffset) const
{
    // The end offset is exclusive: 2 to 5 of "12.50" gives ".50".
    return panel()->text().mid(startOffset, endOffset - startOffset);
}

int PanelAccessible::characterCount() const
{
    return int(panel()->text().size());
}

int PanelAccessible::cursorPosition() const
{
    return 0;
}

void PanelAccessible::setCursorPosition(int)
{}

void PanelAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int PanelAccessible::selectionCount() const
{
    return 0;
}

void PanelAccessible::addSelection(int, int)
{}

void PanelAccessible::removeSelection(int)
{}

void PanelAccessible::setSelection(int, int, int)
{}

// The caption is drawn on one line, centred both ways.
QRect PanelAccessible::characterRect(int offset) const
{
    const QString text = panel()->text();
    // The offset just past the last character has no rectangle either.
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(panel()->font());
    const QRect area = panel()->contentsRect();
    // A caption 40 wide in an area starting at 1 and 100 wide begins at 1 + 30 = 31.
    const int left = area.left() + (area.width() - metrics.horizontalAdvance(text)) / 2;
    const int top = area.top() + (area.height() - metrics.height()) / 2;
    const QRect character(left + metrics.horizontalAdvance(text.left(offset)), top,
        metrics.horizontalAdvance(text.at(offset)), metrics.height());
    // Accessibility clients work in screen coordinates, so the corner is mapped and the size kept.
    return QRect(panel()->mapToGlobal(character.topLeft()), character.size());
}

int PanelAccessible::offsetAtPoint(const QPoint& point) const
{
    // Tests against characterRect, so both directions agree; a point beside the caption gives -1.
    for (int offset = 0; offset < characterCount(); ++offset)
        if (characterRect(offset).contains(point))
            return offset;
    return -1;
}

void PanelAccessible::scrollToSubstring(int, int)
{}

QString PanelAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // The whole caption is reported as a single run without attributes.
    return {};
}

namespace {

QAccessibleInterface* PanelFactory(const QString&, QObject* object)
{
    // The cast also accepts classes derived from TPanel, so the class name is not needed.
    if (auto* panel = qobject_cast<TPanel*>(object))
        return new PanelAccessible(panel);
    return nullptr;
}

}  // namespace

void InstallPanelAccessibility()
{
    InstallAccessibleFactoryOnce<PanelFactory>();
}

}  // namespace wirecalc::ui
