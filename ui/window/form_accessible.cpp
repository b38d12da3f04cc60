// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/form_accessible.h"

#include "ui/controls/accessible_factory.h"

#include <QAccessibleWidget>

#include "ui/window/tform1.h"

namespace wirecalc::ui {
namespace {

// Supplies the accessible object for the main form by matching its class name; the installer
// registers this function as the factory.
QAccessibleInterface* FormInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(TForm1::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<TForm1*>(object), QAccessible::Window);
    // Null leaves other classes to the remaining factories.
    return nullptr;
}

}  // namespace

void InstallFormAccessibility()
{
    InstallAccessibleFactoryOnce<FormInterface>();
}

}  // namespace wirecalc::ui
