// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

namespace wirecalc::ui {

// A label that looks embossed: its text is first drawn one pixel up and one
// pixel to the left in the highlight colour, then in place in the text
// colour, inset one pixel from the left and right edges.
class TRxLabel : public QLabel {
    Q_OBJECT
public:
    explicit TRxLabel(QWidget* parent = nullptr);

    // The text's extent plus the one-pixel inset on each side.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace wirecalc::ui
