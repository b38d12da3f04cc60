// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/guarded_ui_test.h"

#include <QTest>

namespace wirecalc::test {

void GuardedUiTest::init()
{
    guard_.reset();
}

void GuardedUiTest::cleanup()
{
    QVERIFY(!guard_.sawUnexpectedModal());
    if (errors_ == ReportedErrors::MustBeNone)
        QVERIFY(guard_.errors().isEmpty());
}

}  // namespace wirecalc::test
