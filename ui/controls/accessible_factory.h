// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessible>

namespace wirecalc::ui {

// Installs an accessibility factory the first time a control of its kind is
// made; later calls cost one check.
template<QAccessible::InterfaceFactory Factory> void InstallAccessibleFactoryOnce()
{
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}

}  // namespace wirecalc::ui
