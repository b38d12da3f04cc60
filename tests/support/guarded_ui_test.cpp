// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/guarded_ui_test.h"

#include <QStringList>
#include <QTest>

namespace wirecalc::test {

void GuardedUiTest::init()
{
    guard_.reset();
    // Test functions a platform's build cannot run, named by its ctest set-up
    // with the reason (comma-separated).
    const QStringList excluded = qEnvironmentVariable("WIRECALC_EXCLUDED_TESTS").split(u',', Qt::SkipEmptyParts);
    if (excluded.contains(QLatin1String(QTest::currentTestFunction())))
        QSKIP("excluded on this platform");
}

void GuardedUiTest::cleanup()
{
    QVERIFY(!guard_.sawUnexpectedModal());
    const QStringList& reported = guard_.errors();
    const QStringList& expected = guard_.expectedErrors();
    QVERIFY2(reported == expected,
        qPrintable(QStringLiteral("errors reported: [%1], expected: [%2]")
                       .arg(reported.join(QStringLiteral(" | ")), expected.join(QStringLiteral(" | ")))));
}

}  // namespace wirecalc::test
