// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/modal_guard.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <utility>

#include "ui/app/error_display.h"

namespace wirecalc::test {

// Collects reported errors in a list and polls every 50 ms for an open modal window. Timers keep
// firing in a modal box's own event loop, so watch() can close the box while the code that opened
// it still waits. expectRealBox() suspends this for one box.
ModalGuard::ModalGuard()
{
    routeErrorsHere();
    watchdog_.setInterval(50);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] { watch(); });
    watchdog_.start();
}

ModalGuard::~ModalGuard()
{
    // The sink captures this guard, so it must go first.
    ui::SetErrorSink({});
}

void ModalGuard::routeErrorsHere()
{
    ui::SetErrorSink([this](const QString& text) { errors_.append(text); });
}

void ModalGuard::expectRealBox(std::function<void(QWidget* box)> inspect)
{
    inspect_ = std::move(inspect);
    ui::SetErrorSink({});
}

void ModalGuard::watch()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (!inspect_) {
        unexpectedModal_ = true;
        modal->close();
        return;
    }
    sawRealBox_ = true;
    // Emptied before the call, so a second box counts as unexpected.
    std::exchange(inspect_, {})(modal);
    routeErrorsHere();
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->button(QMessageBox::Ok))
        box->button(QMessageBox::Ok)->click();
    else
        modal->close();
}

}  // namespace wirecalc::test
