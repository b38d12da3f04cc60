// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/field_beep.h"

#include <QApplication>

namespace wirecalc::ui {
namespace {

// Sounds the system beep and then calls the observer, if one is set; both functions reach it
// through one function-local static.
std::function<void()>& Observer()
{
    static std::function<void()> observer;
    return observer;
}

}  // namespace

void FieldBeep()
{
    QApplication::beep();
    if (Observer())
        Observer()();
}

void SetFieldBeepObserver(std::function<void()> observer)
{
    Observer() = std::move(observer);
}

}  // namespace wirecalc::ui
