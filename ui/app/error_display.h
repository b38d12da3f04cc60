// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's error display, and the guard that every event handler
// runs through: no exception may unwind through Qt's event dispatch.
#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace wirecalc::ui {

// Shows `message` the way the application's error box does: any mouse grab
// released, "." appended when the last character sorts after ".", the
// application title (the application name) as caption, the stop icon and
// one OK button; modal, and the focus goes back to the control that had it.
void ShowErrorMessage(const QString& message);

// Where errors go instead of a message box; tests install one so that no
// modal box is ever left waiting. An empty function restores the box.
using ErrorSink = std::function<void(const QString& shownText)>;
void SetErrorSink(ErrorSink sink);

// The text the box shows for an error message: "." appended when the last
// character sorts after "." in byte order. Example: "Overflow" -> "Overflow.".
QString ErrorBoxText(const QString& message);

// Runs one event handler; an error that leaves it goes to the error display
// and the program goes on.
template <class Handler>
void RunGuarded(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ShowErrorMessage(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorMessage(QStringLiteral("Unknown error"));
    }
}

}  // namespace wirecalc::ui
