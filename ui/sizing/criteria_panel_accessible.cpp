// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/criteria_panel_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

#include "ui/sizing/criteria_panel.h"

namespace wirecalc::ui::sizing {
namespace {

// One criterion's row: an item with no object of its own, owned by Qt's
// accessibility cache once registered.
class CriterionRowAccessible : public QAccessibleInterface {
public:
    CriterionRowAccessible(CriteriaPanel* panel, QAccessibleInterface* list, int index)
        : panel_(panel), list_(list), index_(index)
    {}

    // The pointer becomes null when the panel is destroyed. The methods that use the panel don't
    // check it themselves, so this must hold before they are called.
    bool isValid() const override { return panel_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return list_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? panel_->rowWords(std::size_t(index_)) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        // The row's place is in the panel's coordinates, while accessibility works in screen
        // coordinates. Mapping the top left corner is enough, as the size stays the same.
        const QRect row = panel_->rowRect(std::size_t(index_));
        return QRect(panel_->mapToGlobal(row.topLeft()), row.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !panel_->isVisible();
        return state;
    }

private:
    QPointer<CriteriaPanel> panel_;
    // Not owned. The list removes its rows in its own destructor, so this pointer needs no guard.
    QAccessibleInterface* list_;
    int index_;
};

// The list registers its row items once, when it is built, and afterwards finds them by id in Qt's
// cache. Position i in rows_ is row i of the panel.
class CriteriaPanelAccessible : public QAccessibleWidget {
public:
    explicit CriteriaPanelAccessible(CriteriaPanel* panel) : QAccessibleWidget(panel, QAccessible::List)
    {
        for (std::size_t i = 0; i < panel->rowCount(); ++i) {
            auto* row = new CriterionRowAccessible(panel, this, int(i));
            // Registering hands the row over to the cache, so only its id is kept here.
            rows_.push_back(QAccessible::registerAccessibleInterface(row));
        }
    }
    ~CriteriaPanelAccessible() override
    {
        // Deleting by id both takes the row out of the cache and destroys it, so the rows go
        // before the list they point to.
        for (const QAccessible::Id id : rows_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(rows_.size()); }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < childCount() ? QAccessible::accessibleInterface(rows_[std::size_t(index)])
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            // The cache gives back the same object for an id, so comparing pointers is enough.
            if (QAccessible::accessibleInterface(rows_[std::size_t(i)]) == child)
                return i;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            // Here x and y are screen coordinates, as the rows' rectangles are.
            if (child(i)->rect().contains(x, y))
                return child(i);
        }
        return nullptr;
    }

private:
    std::vector<QAccessible::Id> rows_;
};

}  // namespace

QAccessibleInterface* CriteriaPanelAccessibleFactory(const QString& className, QObject* object)
{
    // Null tells Qt that this factory doesn't serve the object. The cast below rests on the class
    // name, which must stay the fully qualified one that moc records.
    if (className != QLatin1String("wirecalc::ui::sizing::CriteriaPanel") || !object || !object->isWidgetType())
        return nullptr;
    return new CriteriaPanelAccessible(static_cast<CriteriaPanel*>(object));
}

}  // namespace wirecalc::ui::sizing
