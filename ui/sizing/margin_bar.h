// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A criterion's margin as a bar: how much of its limit the figure takes,
// green when met, red when not, with a mark at the limit.
#include <QWidget>

namespace wirecalc::ui::sizing {

class MarginBar : public QWidget {
    Q_OBJECT
public:
    explicit MarginBar(QWidget* parent = nullptr);

    // `share`: the figure over its limit (1 is at the limit).
    void setMargin(double share, bool met);
    double share() const { return share_; }
    bool met() const { return met_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double share_ = 0.0;
    bool met_ = true;
};

}  // namespace wirecalc::ui::sizing
