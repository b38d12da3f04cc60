// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the controls and the window report an error meant for the user: to a
// reporter that the program installs (the application's error box), so this
// layer knows nothing of the application above it. Every event handler runs
// through RunGuarded: no exception may unwind through Qt's event dispatch.
#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace wirecalc::ui {

using ErrorReporter = std::function<void(const QString& message)>;

// Where ReportError sends its messages from now on. With none installed, a
// message goes to Qt's warning output, so no error passes unseen.
void SetErrorReporter(ErrorReporter reporter);

void ReportError(const QString& message);

// Runs one event handler; an error that leaves it is reported and the
// program goes on.
template<class Handler> void RunGuarded(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ReportError(QString::fromUtf8(error.what()));
    } catch (...) {
        ReportError(QStringLiteral("Unknown error"));
    }
}

}  // namespace wirecalc::ui
