// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The criteria grid as a screen reader meets it: a list whose items are the
// criteria, each read as its row says it ("Voltage drop, 2.243 %, at most
// 3.000 %, met"), at the place it is painted. The grid paints its rows
// itself, so it has no child widgets to stand for them.
class QAccessibleInterface;
class QObject;
class QString;

namespace wirecalc::ui::sizing {

// For QAccessible::installFactory: the interface of a CriteriaPanel.
QAccessibleInterface* CriteriaPanelAccessibleFactory(const QString& className, QObject* object);

}  // namespace wirecalc::ui::sizing
