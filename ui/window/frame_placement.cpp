// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/frame_placement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace wirecalc::ui {

// Waits as an event filter for the window's first exposure, then turns the wanted outer frame into
// a client size and a position, and schedules its own deletion. The window is its QObject parent,
// so it is also freed if the window goes first.
FramePlacement::FramePlacement(QWidget* window, QRect frame) : QObject(window), window_(window), frame_(frame)
{
    // windowHandle() is null until the native window exists, so construct this no earlier than the
    // show event, as TForm1 does.
    window_->windowHandle()->installEventFilter(this);
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* event)
{
    // Qt also sends Expose when a window stops being exposed, hence the second test.
    if (event->type() == QEvent::Expose && window_->windowHandle()->isExposed()) {
        const QMargins margins = window_->windowHandle()->frameMargins();
        if (!margins.isNull()) {
            // resize() sets the client area but move() places the frame's corner, so only the size
            // has the margins taken off. With margins of 4 left, right and bottom and 23 on top,
            // 536 x 296 becomes 528 x 269.
            window_->resize(frame_.size().shrunkBy(margins));
            window_->move(frame_.topLeft());
        }
        // Deletion is deferred because this object is still running its own event handler.
        deleteLater();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace wirecalc::ui
