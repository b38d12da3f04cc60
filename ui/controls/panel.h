// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

namespace wirecalc::ui {

// A rectangle in the button-face colour framed by a raised one-pixel bevel,
// its caption on one line, centred both ways. The result boxes show their
// text this way; the panels that hold other controls have no caption.
// A label underneath, so that a screen reader meets a result box as static
// text rather than as an unnamed frame.
class TPanel : public QLabel {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);
};

}  // namespace wirecalc::ui
