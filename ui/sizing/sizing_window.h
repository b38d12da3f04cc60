// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sizing program's main window: the one-circuit tab and the schedule
// tab, the schedule's file, the report of either, and what the window keeps
// from one run to the next (window_settings.h).
#include <QMainWindow>
#include <QString>

class QTabWidget;

namespace wirecalc::ui::sizing {

class CircuitPage;
class SchedulePage;

class SizingWindow : public QMainWindow {
    Q_OBJECT
public:
    // Where the last run left off: the circuit, the schedule file when it
    // still opens, the geometry and the tab.
    explicit SizingWindow(QWidget* parent = nullptr);

    CircuitPage* circuitPage() const { return circuit_; }
    SchedulePage* schedulePage() const { return schedule_; }
    // The schedule's file, empty before it is first saved.
    const QString& scheduleFile() const { return scheduleFile_; }

    // File > New: asks about unsaved edits, then an empty circuit and an
    // empty schedule without a file.
    void newSchedule();
    // File > Open…: asks about unsaved edits, then for a file.
    void openSchedule();
    bool openScheduleFile(const QString& path);
    // File > Save, and Save As… when the schedule has no file yet: false when
    // it was not saved.
    bool save();
    bool saveAs();
    bool saveScheduleFile(const QString& path);
    // File > Save report…: asks for a file, PDF or HTML, and writes the
    // report of the tab shown.
    void saveReport();
    bool saveReportFile(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // true when the schedule's edits are saved or may go.
    bool settleUnsavedChanges();
    void setScheduleFile(const QString& path);
    void restoreSettings();
    void showProblem(const QString& text);

    QTabWidget* tabs_ = nullptr;
    CircuitPage* circuit_ = nullptr;
    SchedulePage* schedule_ = nullptr;
    QString scheduleFile_;
};

}  // namespace wirecalc::ui::sizing
