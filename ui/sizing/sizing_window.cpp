// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/sizing_window.h"

#include <QTabWidget>

#include "ui/sizing/circuit_page.h"
#include "ui/sizing/schedule_page.h"

namespace wirecalc::ui::sizing {

SizingWindow::SizingWindow(QWidget* parent)
    : QMainWindow(parent), tabs_(new QTabWidget(this)), circuit_(new CircuitPage), schedule_(new SchedulePage)
{
    tabs_->addTab(circuit_, tr("&Circuit"));
    tabs_->addTab(schedule_, tr("Sc&hedule"));
    setCentralWidget(tabs_);
    setWindowTitle(tr("wirecalc-sizing"));
    connect(schedule_, &SchedulePage::circuitActivated, this, [this](const schedule::CircuitRow& row) {
        circuit_->setRow(row);
        tabs_->setCurrentWidget(circuit_);
    });
}

}  // namespace wirecalc::ui::sizing
