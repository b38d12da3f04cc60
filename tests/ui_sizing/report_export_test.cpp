// SPDX-License-Identifier: GPL-3.0-or-later
// The design report as the sizing window writes it: the PDF read back as
// text by poppler's pdftotext finds each circuit's figures, a schedule's
// summary on the first page and each circuit on a page of its own; the HTML
// is the report's HTML as wirecalc-cli writes it; a report that cannot be
// written says why; and File > Save report… writes the tab shown.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

#include "report/html_writer.h"
#include "support/scoped_environment.h"
#include "ui/sizing/circuit_page.h"
#include "ui/sizing/report_content.h"
#include "ui/sizing/report_export.h"
#include "ui/sizing/schedule_page.h"
#include "ui/sizing/sizing_window.h"
#include "ui_sizing/window_test_support.h"

using wirecalc::schedule::CircuitRow;
using wirecalc::schedule::InputColumn;
using wirecalc::ui::sizing::CircuitDocument;
using wirecalc::ui::sizing::ReportFormat;
using wirecalc::ui::sizing::ScheduleDocument;
using wirecalc::ui::sizing::SizingWindow;
using wirecalc::ui::sizing::WriteReport;

namespace {

CircuitRow Row(std::string name, std::string length, std::string voltage, std::string current, std::string installation)
{
    CircuitRow row;
    row.name = std::move(name);
    row[InputColumn::Length] = std::move(length);
    row[InputColumn::Voltage] = std::move(voltage);
    row[InputColumn::Current] = std::move(current);
    row[InputColumn::MaxDrop] = std::string("3");
    row[InputColumn::Installation] = std::move(installation);
    return row;
}

// Worked by hand for single-phase copper in PVC at its 70 °C, cos φ 1, a
// drop of at most 3 %: R20 of IEC 60228 class 2 (conductor-data), taken to
// 70 °C by α = 0.00393 /K (IEC 60228 Annex B), both conductors of the line;
// Iz of IEC 60364-5-52 B.52.2 (cable-data, 2 loaded conductors).
// 50 m, 230 V, 16 A on a wall (C): 4 mm² drops 2 × 50 × 4.61e-3 × 1.1965 ×
// 16 = 8.825 V, 3.837 %: too much; 6 mm² drops 0.3685 Ω × 16 A = 5.896 V,
// 2.564 %; Iz 46 A.
CircuitRow KitchenRing()
{
    CircuitRow row = Row("DB1/3 kitchen ring", "50", "230", "16", "C");
    row.from = "main board";
    return row;
}
// 20 m, 230 V, 32 A in conduit on a wall (B2): 4 mm² carries 30 A < 32 A
// and drops 2 × 20 × 4.61e-3 × 1.1965 × 32 = 7.060 V, 3.069 %; 6 mm²
// carries 38 A, 32 / 38 = 84.211 % of it, and drops 0.14741 Ω × 32 A =
// 4.717 V, 2.051 %.
CircuitRow Oven()
{
    return Row("", "20", "230", "32", "B2");
}
// No current to size by: the reason the batch gives in its error cell.
CircuitRow Mistyped()
{
    return Row("DB2/1 heater", "20", "230", "abc", "C");
}

// As a reader reads it: ligatures as their letters ("ﬂ" as "fl"), every
// run of white space, line ends included, as one space.
QString Normalised(const QString& text)
{
    QString letters;
    for (const QChar c : text) {
        const bool ligature = c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06;
        letters += ligature ? QString(c).normalized(QString::NormalizationForm_KC) : QString(c);
    }
    return letters.simplified();
}

// The PDF's text, one entry a page, its lines joined by single spaces; empty
// when pdftotext fails.
QStringList PdfPages(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral(WIRECALC_PDFTOTEXT),
        {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0) {
        qWarning("pdftotext failed: %s", pdftotext.readAllStandardError().constData());
        return {};
    }
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = Normalised(page);
    return pages;
}

QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class ReportExportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void circuitPdfHasItsFigures_data();
    void circuitPdfHasItsFigures();
    void schedulePdfHasASummaryAndAPageACircuit();
    void htmlIsTheReportsHtml();
    void unwritableReportSaysWhy();
    void saveReportWritesTheTabShown_data();
    void saveReportWritesTheTabShown();
    void emptyScheduleHasNoReport();

private:
    wirecalc::test::BoxGuard guard_;
    QTemporaryDir folder_;
    // The figures with "." and no grouping unless a case says otherwise.
    wirecalc::test::ScopedEnvironment numbers_{"LC_ALL", "C.UTF-8"};
};

void ReportExportTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    wirecalc::test::KeepUserFilesIn(folder_.path());
}

void ReportExportTest::init()
{
    numbers_.set("C.UTF-8");
    QSettings().clear();
    guard_.reset();
}

void ReportExportTest::cleanup()
{
    QVERIFY2(guard_.settled(), "a box was missing, or one opened that the test did not expect");
}

void ReportExportTest::circuitPdfHasItsFigures_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("figures");
    QTest::newRow("C") << "C.UTF-8"
                       << QStringList{"6.000 mm²", "5.896 V", "2.564 %", "46.000 A", "4.000 mm², drop 8.825 V"};
    // The user's separators, as the window shows its figures.
    QTest::newRow("German") << "de_DE.UTF-8"
                            << QStringList{"6,000 mm²", "5,896 V", "2,564 %", "46,000 A", "4,000 mm², drop 8,825 V"};
}

void ReportExportTest::circuitPdfHasItsFigures()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, figures);
    numbers_.set(locale.toUtf8().constData());
    const QString path = folder_.filePath(QStringLiteral("circuit.pdf"));
    QString error;
    QVERIFY2(WriteReport(CircuitDocument(KitchenRing()), path, ReportFormat::Pdf, error), qPrintable(error));
    const QStringList pages = PdfPages(path);
    QVERIFY(!pages.isEmpty());
    const QString text = pages.join(u' ');
    QVERIFY2(pages.first().startsWith(QStringLiteral("Cable design report wirecalc-sizing " WIRECALC_VERSION)),
        qPrintable(pages.first()));
    QVERIFY(pages.first().contains(QStringLiteral("DB1/3 kitchen ring Inputs")));
    QVERIFY(text.contains(QStringLiteral("main board")));
    for (const QString& figure : figures)
        QVERIFY2(text.contains(figure), qPrintable(figure));
}

void ReportExportTest::schedulePdfHasASummaryAndAPageACircuit()
{
    const std::vector<CircuitRow> rows = {KitchenRing(), Oven(), Mistyped()};
    const QString path = folder_.filePath(QStringLiteral("schedule.pdf"));
    QString error;
    QVERIFY2(WriteReport(ScheduleDocument(rows), path, ReportFormat::Pdf, error), qPrintable(error));
    const QStringList pages = PdfPages(path);
    QVERIFY(pages.size() >= 4);
    QVERIFY2(pages.first().contains(QStringLiteral("Summary")), qPrintable(pages.first()));
    for (const char* name : {"DB1/3 kitchen ring", "row 2", "DB2/1 heater"})
        QVERIFY2(pages.first().contains(QString::fromUtf8(name)), name);

    // Each circuit's text, from the page its heading opens to the next such.
    const QStringList headings = {"DB1/3 kitchen ring", "row 2", "DB2/1 heater"};
    QStringList circuits;
    for (int page = 1; page < pages.size(); ++page) {
        const bool opens = circuits.size() < headings.size() && pages[page].startsWith(headings[circuits.size()]);
        if (opens)
            circuits << pages[page];
        else if (!circuits.isEmpty())
            circuits.last() += u' ' + pages[page];
    }
    QCOMPARE(circuits.size(), headings.size());
    for (const char* figure : {"6.000 mm²", "5.896 V", "2.564 %"})
        QVERIFY2(circuits[0].contains(QString::fromUtf8(figure)), figure);
    for (const char* figure : {"6.000 mm²", "4.717 V", "2.051 %", "84.211 %", "38.000 A"})
        QVERIFY2(circuits[1].contains(QString::fromUtf8(figure)), figure);
    QVERIFY2(circuits[2].contains(QStringLiteral("current: 'abc' is not a valid floating point value")),
        qPrintable(circuits[2]));
}

void ReportExportTest::htmlIsTheReportsHtml()
{
    const std::vector<CircuitRow> rows = {KitchenRing(), Oven()};
    const wirecalc::report::Document document = ScheduleDocument(rows);
    const QString path = folder_.filePath(QStringLiteral("schedule.html"));
    QString error;
    QVERIFY2(WriteReport(document, path, ReportFormat::Html, error), qPrintable(error));
    QCOMPARE(Read(path), QString::fromStdString(wirecalc::report::WriteHtml(document)));
}

void ReportExportTest::unwritableReportSaysWhy()
{
    const QString path = QStringLiteral("/proc/report.pdf");  // no file may be made there, by root neither
    QString error;
    QVERIFY(!WriteReport(CircuitDocument(KitchenRing()), path, ReportFormat::Pdf, error));
    QVERIFY2(error.startsWith(QStringLiteral("cannot write the report '/proc/report.pdf': ")), qPrintable(error));
    QVERIFY(error.size() > QStringLiteral("cannot write the report '/proc/report.pdf': ").size());
}

void ReportExportTest::saveReportWritesTheTabShown_data()
{
    QTest::addColumn<QString>("chosen");  // the name typed in the file dialog
    QTest::addColumn<bool>("html");       // the HTML filter chosen
    QTest::addColumn<QString>("written");
    QTest::newRow("PDF by its filter") << "kitchen" << false << "kitchen.pdf";
    QTest::newRow("HTML by its filter") << "kitchen" << true << "kitchen.html";
    QTest::newRow("HTML by its name") << "kitchen.htm" << false << "kitchen.htm";
}

void ReportExportTest::saveReportWritesTheTabShown()
{
    QFETCH(QString, chosen);
    QFETCH(bool, html);
    QFETCH(QString, written);
    SizingWindow window;
    window.show();
    window.circuitPage()->setRow(KitchenRing());
    guard_.expect(wirecalc::test::ChooseFile(
        folder_.filePath(chosen), html ? QStringLiteral("HTML pages (*.html *.htm)") : QString()));
    window.saveReport();
    const QString path = folder_.filePath(written);
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Report saved to ") + QDir::toNativeSeparators(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray start = file.read(5);
    QCOMPARE(start, written.endsWith(QStringLiteral(".pdf")) ? QByteArray("%PDF-") : QByteArray("<!DOC"));
    if (!written.endsWith(QStringLiteral(".pdf")))
        QVERIFY(Read(path).contains(QStringLiteral("DB1/3 kitchen ring")));
    QVERIFY(file.remove());
}

void ReportExportTest::emptyScheduleHasNoReport()
{
    SizingWindow window;
    window.show();
    window.findChild<QTabWidget*>()->setCurrentWidget(window.schedulePage());
    window.saveReport();  // no file dialog: the guard would see it
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("The schedule has no circuits to report."));
}

QTEST_MAIN(ReportExportTest)
#include "report_export_test.moc"
