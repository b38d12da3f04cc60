// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test support for the schedule tab: notes and closes any message box or
// other modal window that opens while a test runs; the schedule says what
// went wrong in its cells and return values, never in a box.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace wirecalc::test {

class ScheduleBoxGuard {
public:
    ScheduleBoxGuard()
    {
        watchdog_.setInterval(20);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] { look(); });
        watchdog_.start();
    }

    // True when a box opened since the last call; also looks once more now.
    bool sawBox()
    {
        look();
        const bool saw = sawBox_;
        sawBox_ = false;
        return saw;
    }

private:
    void look()
    {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            sawBox_ = true;
            modal->close();
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(window) && window->isVisible()) {
                sawBox_ = true;
                window->close();
            }
        }
    }

    QTimer watchdog_;
    bool sawBox_ = false;
};

}  // namespace wirecalc::test
