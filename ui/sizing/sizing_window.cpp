// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/sizing_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QUndoStack>

#include "ui/sizing/about_box.h"
#include "ui/sizing/circuit_page.h"
#include "ui/sizing/report_content.h"
#include "ui/sizing/report_export.h"
#include "ui/sizing/schedule_page.h"
#include "ui/sizing/unsaved_question.h"
#include "ui/sizing/window_menus.h"
#include "ui/sizing/window_settings.h"

namespace wirecalc::ui::sizing {
namespace {

// Where a file dialog starts: beside the schedule's file, else in the
// user's documents, else at home (a folder that is there, or Qt's dialog
// would start wherever it was last).
QString StartFolder(const QString& scheduleFile)
{
    // The folder of a known file is taken without a test; the documents folder below is used only
    // if it exists.
    if (!scheduleFile.isEmpty())
        return QFileInfo(scheduleFile).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace

// The pages are made without a parent; addTab() hands them to the tab widget.
SizingWindow::SizingWindow(QWidget* parent)
    : QMainWindow(parent), tabs_(new QTabWidget(this)), circuit_(new CircuitPage), schedule_(new SchedulePage)
{
    tabs_->addTab(circuit_, tr("&Circuit"));
    tabs_->addTab(schedule_, tr("&Schedule"));
    tabs_->setAccessibleName(tr("Circuit and schedule"));
    tabs_->setAccessibleDescription(tr("One circuit on its own, or the table of every circuit"));
    setCentralWidget(tabs_);
    statusBar()->setAccessibleName(tr("Status"));
    connect(schedule_, &SchedulePage::circuitActivated, this, [this](const schedule::CircuitRow& row) {
        circuit_->setRow(row);
        tabs_->setCurrentWidget(circuit_);
    });

    // The stack belongs to the schedule page; the menus and the connections here only use it.
    QUndoStack* edits = schedule_->undoStack();
    const WindowActions actions = AddWindowMenus(*this, *edits);
    connect(actions.newSchedule, &QAction::triggered, this, &SizingWindow::newSchedule);
    connect(actions.open, &QAction::triggered, this, &SizingWindow::openSchedule);
    connect(actions.save, &QAction::triggered, this, &SizingWindow::save);
    connect(actions.saveAs, &QAction::triggered, this, &SizingWindow::saveAs);
    connect(actions.saveReport, &QAction::triggered, this, &SizingWindow::saveReport);
    connect(actions.quit, &QAction::triggered, this, &QWidget::close);
    connect(actions.about, &QAction::triggered, this, [this] { ShowAbout(this); });
    // What is undone is seen where it happens.
    for (QAction* action : {actions.undo, actions.redo})
        connect(action, &QAction::triggered, this, [this] { tabs_->setCurrentWidget(schedule_); });
    // The stack alone decides whether the window counts as modified, so edits on the circuit tab
    // do not raise the question about unsaved changes.
    connect(edits, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });

    // Gives the window its title before the settings are read, since restoreSettings() sets one
    // only when it opens a file again.
    setScheduleFile({});
    restoreSettings();
}

void SizingWindow::newSchedule()
{
    // Asked before anything is touched, so a cancelled question or a failed save leaves both tabs
    // as they are.
    if (!settleUnsavedChanges())
        return;
    schedule_->clear();
    circuit_->setRow(CircuitPage::NewCircuit());
    setScheduleFile({});
    statusBar()->clearMessage();
}

void SizingWindow::openSchedule()
{
    // Asked before the file dialog. Discard changes nothing by itself, so cancelling the dialog
    // afterwards still leaves the table with its edits.
    if (!settleUnsavedChanges())
        return;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open a schedule"), StartFolder(scheduleFile_), tr("CSV tables (*.csv *.tsv *.txt);;All files (*)"));
    if (!path.isEmpty() && openScheduleFile(path))
        tabs_->setCurrentWidget(schedule_);
}

bool SizingWindow::openScheduleFile(const QString& path)
{
    QString error;
    if (!schedule_->openFile(path, error)) {
        showProblem(tr("The schedule %1 was not opened: %2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    // After openFile(), which has cleared the undo stack: setScheduleFile() reads the stack's
    // state for the title's mark. On failure, path and title stay with the table still shown.
    setScheduleFile(path);
    statusBar()->clearMessage();
    return true;
}

// False also when the user cancels the dialog, which settleUnsavedChanges() passes on to stop a
// close, a new schedule or an opening.
bool SizingWindow::save()
{
    return scheduleFile_.isEmpty() ? saveAs() : saveScheduleFile(scheduleFile_);
}

bool SizingWindow::saveAs()
{
    const QString start =
        scheduleFile_.isEmpty() ? QDir(StartFolder(scheduleFile_)).filePath(tr("schedule.csv")) : scheduleFile_;
    QString path = QFileDialog::getSaveFileName(this, tr("Save the schedule"), start, tr("CSV tables (*.csv)"));
    if (path.isEmpty())
        return false;
    // "plan" becomes "plan.csv", while "plan.txt" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    return saveScheduleFile(path);
}

// Path and title change only after the file is written, so after a failed "save as" the next save
// still goes to the former file.
bool SizingWindow::saveScheduleFile(const QString& path)
{
    QString error;
    if (!schedule_->saveFile(path, error)) {
        showProblem(tr("The schedule was not saved to %1: %2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    schedule_->undoStack()->setClean();
    setScheduleFile(path);
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

void SizingWindow::saveReport()
{
    // The report is made from the tab in front, so an empty schedule matters only there; the
    // circuit tab has a circuit to report even then.
    if (tabs_->currentWidget() == schedule_ && schedule_->rows().empty()) {
        showProblem(tr("The schedule has no circuits to report."));
        return;
    }
    const QString pdfFilter = tr("PDF documents (*.pdf)");
    const QString htmlFilter = tr("HTML pages (*.html *.htm)");
    // completeBaseName() drops just the last suffix: "house.v2.csv" proposes "house.v2.pdf".
    const QString name = scheduleFile_.isEmpty() ? tr("report.pdf")
                                                 : QFileInfo(scheduleFile_).completeBaseName() + QStringLiteral(".pdf");
    const QString start = QDir(StartFolder(scheduleFile_)).filePath(name);
    QString chosenFilter = pdfFilter;
    QString path = QFileDialog::getSaveFileName(
        this, tr("Save the report"), start, pdfFilter + QStringLiteral(";;") + htmlFilter, &chosenFilter);
    if (path.isEmpty())
        return;
    // A name whose ending tells no format gets the one of the filter chosen in the dialog:
    // "report" under the HTML filter becomes "report.html". A known ending wins over the filter.
    if (!ReportFormatOfName(path))
        path += chosenFilter == htmlFilter ? QStringLiteral(".html") : QStringLiteral(".pdf");
    saveReportFile(path);
}

bool SizingWindow::saveReportFile(const QString& path)
{
    const report::Document document =
        tabs_->currentWidget() == schedule_ ? ScheduleDocument(schedule_->rows()) : CircuitDocument(circuit_->row());
    QString error;
    // A path that tells no format is written as PDF, for callers that do not complete the name as
    // saveReport() does.
    if (!WriteReport(document, path, ReportFormatOfName(path).value_or(ReportFormat::Pdf), error)) {
        showProblem(error);
        return false;
    }
    statusBar()->showMessage(tr("Report saved to %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

void SizingWindow::closeEvent(QCloseEvent* event)
{
    // ignore() keeps the window open. The settings are written only once closing is certain.
    if (!settleUnsavedChanges()) {
        event->ignore();
        return;
    }
    // Read after the question has been settled: if the answer was to save a schedule without a
    // file, scheduleFile_ now holds the name just chosen and is opened at the next start.
    WriteWindowSettings({saveGeometry(), tabs_->currentIndex(), scheduleFile_, circuit_->row()});
    event->accept();
}

// True when the caller may replace or drop the table. Saving counts only if it succeeds; Discard
// leaves the stack unclean, since the caller does away with the edits.
bool SizingWindow::settleUnsavedChanges()
{
    if (schedule_->undoStack()->isClean())
        return true;
    switch (AskAboutUnsavedChanges(this)) {
    case UnsavedAnswer::Save:
        return save();
    case UnsavedAnswer::Discard:
        return true;
    case UnsavedAnswer::Cancel:
        return false;
    }
    // Reached only by a value outside the three answers, and taken as Cancel so that no edits are
    // lost.
    return false;
}

// An empty path stands for a schedule without a file: the title says "Untitled" and save() asks
// for a name.
void SizingWindow::setScheduleFile(const QString& path)
{
    scheduleFile_ = path;
    const QString shown = path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName();
    // Qt shows the modified mark at "[*]" and requires that placeholder in the title for
    // setWindowModified() to have a place to put it.
    setWindowTitle(tr("%1[*] — wirecalc-sizing").arg(shown));
    setWindowModified(!schedule_->undoStack()->isClean());
}

void SizingWindow::restoreSettings()
{
    const WindowSettings saved = ReadWindowSettings();
    if (!saved.geometry.isEmpty())
        restoreGeometry(saved.geometry);
    else  // the first run: the size the tabs ask for, within the screen
        resize(sizeHint().boundedTo(screen()->availableSize() * 0.9));
    // No circuit kept (the first run): the page's new one stays, as File >
    // New makes it.
    if (saved.circuit != schedule::CircuitRow{})
        circuit_->setRow(saved.circuit);
    // A file moved or spoilt since is let go without a word: the user did
    // not ask for it in this run.
    if (!saved.scheduleFile.isEmpty()) {
        QString error;
        // The test for a file comes first, so a path that is gone or is now a folder is not opened
        // at all. The reason in `error` is not shown.
        if (QFileInfo(saved.scheduleFile).isFile() && schedule_->openFile(saved.scheduleFile, error))
            setScheduleFile(saved.scheduleFile);
        else
            ForgetScheduleFile();
    }
    // The number comes from stored settings, so one that fits no tab is passed over and the first
    // tab stays in front.
    if (saved.currentTab >= 0 && saved.currentTab < tabs_->count())
        tabs_->setCurrentIndex(saved.currentTab);
}

// Shown without a time limit, so the text stays until another message replaces it or a successful
// opening or a new schedule clears it.
void SizingWindow::showProblem(const QString& text)
{
    statusBar()->showMessage(text);
}

}  // namespace wirecalc::ui::sizing
