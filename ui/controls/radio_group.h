// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QGroupBox>

namespace wirecalc::ui {

// A bare captioned frame drawn behind a pair of radio buttons: an etched
// rectangle whose top edge lies at half the caption's height less one pixel,
// the caption written over the line 8 pixels from its left end. It has no
// children; the radio buttons it frames are its siblings, so their mutual
// exclusion follows their own parent.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Keeps the focus when the arrow keys bring it here; a group box would
    // hand it on to a child.
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace wirecalc::ui
