// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference installation methods as small drawings, painted for this
// program: a wall, conduit, duct, tray or the ground, and the cable in it.
#include <QIcon>
#include <QString>
#include <QWidget>

#include <optional>

#include "sizing/cable_tables.h"

namespace wirecalc::ui::sizing {

// The method in words, as a tooltip says it: "a multi-core cable in a
// conduit in a thermally insulated wall".
QString InstallationWords(wirecalc::sizing::Method method);

// A drawing of the method for a combo box's item.
QIcon InstallationIcon(wirecalc::sizing::Method method);

// The chosen method's drawing beside the form's field; an empty frame when
// there is none.
class InstallationDrawing : public QWidget {
    Q_OBJECT
public:
    explicit InstallationDrawing(QWidget* parent = nullptr);

    void setMethod(std::optional<wirecalc::sizing::Method> method);
    std::optional<wirecalc::sizing::Method> method() const { return method_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<wirecalc::sizing::Method> method_;
};

}  // namespace wirecalc::ui::sizing
