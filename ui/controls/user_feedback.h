// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the controls and the window tell the user of an error or of refused
// input. The program makes one (the application's error box, the system
// beep) and hands it to the window, which hands it to its fields; tests hand
// their own. Every event handler runs through RunGuarded: no exception may
// unwind through Qt's event dispatch.
#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace wirecalc::ui {

// Both are set; they outlive the controls they are handed to.
struct UserFeedback {
    std::function<void(const QString& message)> reportError;
    std::function<void()> beep;
};

// Runs one event handler; an error that leaves it is reported and the
// program goes on.
template<class Handler> void RunGuarded(const UserFeedback& feedback, Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        feedback.reportError(QString::fromUtf8(error.what()));
    } catch (...) {
        feedback.reportError(QStringLiteral("Unknown error"));
    }
}

}  // namespace wirecalc::ui
