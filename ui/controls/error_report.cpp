// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/error_report.h"

#include <QtGlobal>

namespace wirecalc::ui {
namespace {

// Keeps one reporter for the whole program in a function-local static, made on first use, so
// ReportError can be called before SetErrorReporter has stored anything.
ErrorReporter& CurrentReporter()
{
    static ErrorReporter reporter;
    return reporter;
}

}  // namespace

void SetErrorReporter(ErrorReporter reporter)
{
    CurrentReporter() = std::move(reporter);
}

void ReportError(const QString& message)
{
    if (const ErrorReporter& reporter = CurrentReporter())
        reporter(message);
    else
        qWarning("%s", qUtf8Printable(message));
}

}  // namespace wirecalc::ui
