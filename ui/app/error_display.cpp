// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/error_display.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace wirecalc::ui {
namespace {

ErrorSink& CurrentSink()
{
    static ErrorSink sink;
    return sink;
}

void ReleaseMouseGrab()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

}  // namespace

void SetErrorSink(ErrorSink sink)
{
    CurrentSink() = std::move(sink);
}

QString ErrorBoxText(const QString& message)
{
    // Byte order of the text's last character against "."; every letter and
    // digit sorts after it, ".", ")", "!" and a space do not.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

void ShowErrorMessage(const QString& message)
{
    ReleaseMouseGrab();
    const QString text = ErrorBoxText(message);
    if (const ErrorSink& sink = CurrentSink()) {
        sink(text);
        return;
    }
    QPointer<QWidget> active = QApplication::activeWindow();
    QPointer<QWidget> focused = QApplication::focusWidget();
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok, active);
    box.exec();
    // The window that was active gets the keyboard back, and the focus goes
    // to the control that had it.
    if (active)
        active->activateWindow();
    if (focused)
        focused->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace wirecalc::ui
