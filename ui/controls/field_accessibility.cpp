// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/field_accessibility.h"

#include "ui/controls/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace wirecalc::ui {
namespace {

// Replaces Qt's default accessible interface for the numeric field's frame with a grouping that
// withholds its name and focus states. RegisterFieldAccessibility installs the factory, which Qt
// then asks for an interface by class name.
class FieldFrameAccessible : public QAccessibleWidget {
public:
    explicit FieldFrameAccessible(QWidget* field) : QAccessibleWidget(field, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? QString() : QAccessibleWidget::text(kind);
    }

    // The focus is the editable text's; the frame only holds it.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        state.focused = false;
        return state;
    }
};

QAccessibleInterface* FieldFrameFactory(const QString& className, QObject* object)
{
    // The comparison needs the full meta-object name, namespace included; renaming the class
    // without this string would silently bring back the default interface.
    if (className == QLatin1String("wirecalc::ui::TRxCalcEdit") && object && object->isWidgetType())
        return new FieldFrameAccessible(static_cast<QWidget*>(object));
    // Null lets Qt go on to its other factories.
    return nullptr;
}

}  // namespace

void RegisterFieldAccessibility()
{
    InstallAccessibleFactoryOnce<FieldFrameFactory>();
}

}  // namespace wirecalc::ui
