// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sizing program's main window: the one-circuit tab and the schedule tab.
#include <QMainWindow>

class QTabWidget;

namespace wirecalc::ui::sizing {

class CircuitPage;
class SchedulePage;

class SizingWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SizingWindow(QWidget* parent = nullptr);

    CircuitPage* circuitPage() const { return circuit_; }
    SchedulePage* schedulePage() const { return schedule_; }

private:
    QTabWidget* tabs_ = nullptr;
    CircuitPage* circuit_ = nullptr;
    SchedulePage* schedule_ = nullptr;
};

}  // namespace wirecalc::ui::sizing
