/*
 * Collects the application's error texts through its error sink, while a repeating 50 ms timer
 * flags and closes the active modal window; the destructor drops the sink, which captures the
 * guard.
 */
#include "support/modal_guard.h"

#include <QApplication>
#include <QWidget>

#include "ui/app/error_display.h"

namespace wirecalc::test {

ModalGuard::ModalGuard()
{
    ui::SetErrorSink([this](const QString& text) { errors_.append(text); });
    watchdog_.setInterval(50);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            unexpectedModal_ = true;
            modal->close();
        }
    });
    watchdog_.start();
}

ModalGuard::~ModalGuard()
{
    ui::SetErrorSink({});
}

}  // namespace wirecalc::test
