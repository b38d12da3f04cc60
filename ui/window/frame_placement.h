// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QRect>

class QWidget;

namespace wirecalc::ui {

// Puts a top-level window's frame, title bar and borders included, exactly
// on `frame`. Qt sizes a window's client area, and the window manager's
// frame is known only once the window is framed and shown, so the client
// area is resized to fit when the window is first exposed. Installed on the
// window's native window; removes itself when done.
class FramePlacement : public QObject {
    Q_OBJECT
public:
    FramePlacement(QWidget* window, QRect frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QRect frame_;
};

}  // namespace wirecalc::ui
