// SPDX-License-Identifier: GPL-3.0-or-later
// What the sizing window keeps from one run to the next: the circuit's
// texts, the window's geometry and tab, and a schedule file that no longer
// opens let go at start without a box.
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ui/sizing/circuit_page.h"
#include "ui/sizing/schedule_page.h"
#include "ui/sizing/sizing_window.h"
#include "ui_sizing/window_test_support.h"

using wirecalc::schedule::CircuitRow;
using wirecalc::schedule::InputColumn;
using wirecalc::ui::sizing::SizingWindow;

namespace {

// Found by type alone, so this relies on the window having no other QTabWidget that could be found
// first.
QTabWidget* Tabs(const SizingWindow& window)
{
    return window.findChild<QTabWidget*>();
}

// Length and Current are empty in a new circuit, so a window that restored nothing would not match
// this row. MaxDrop and Installation equal the new circuit's values and could not show that by
// themselves.
CircuitRow KitchenRing()
{
    CircuitRow row;
    row.name = std::string("DB1/3 kitchen ring");
    row.from = std::string("DB1");
    row[InputColumn::Length] = std::string("50");
    row[InputColumn::Current] = std::string("16");
    row[InputColumn::MaxDrop] = std::string("3");
    row[InputColumn::Installation] = std::string("C");
    return row;
}

}  // namespace

class WindowSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nextRunStartsWhereThisOneEnded();
    void aScheduleThatNoLongerOpensIsLetGo_data();
    void aScheduleThatNoLongerOpensIsLetGo();
    void firstRunStartsWithANewCircuit();
    void savedScheduleReopensWithItsName();

private:
    // No test here queues an answer, so for this guard to be settled means that no box opened at
    // all.
    wirecalc::test::BoxGuard guard_;
    QTemporaryDir settings_;
};

void WindowSettingsTest::initTestCase()
{
    QVERIFY(settings_.isValid());
    // QSettings::setPath() does not affect objects that already exist, so this must come before
    // the first QSettings is made.
    wirecalc::test::KeepUserFilesIn(settings_.path());
    // A QSettings made without arguments finds its file by these two names; with them the tests
    // read and write the same entries as the window does.
    QCoreApplication::setOrganizationName(QStringLiteral("wirecalc"));
    QCoreApplication::setApplicationName(QStringLiteral("wirecalc-sizing"));
}

void WindowSettingsTest::init()
{
    QSettings().clear();
    guard_.reset();
}

void WindowSettingsTest::cleanup()
{
    QVERIFY2(guard_.settled(), "a box opened");
}

void WindowSettingsTest::nextRunStartsWhereThisOneEnded()
{
    const CircuitRow circuit = KitchenRing();
    const QRect geometry(120, 80, 900, 640);
    {
        // The inner scope destroys the first window before the second is made, as between two runs
        // of the program.
        SizingWindow window;
        window.setGeometry(geometry);
        window.show();
        window.circuitPage()->setRow(circuit);
        Tabs(window)->setCurrentIndex(1);
        // Filling in the circuit leaves the schedule's undo stack clean, so the window closes
        // without a question.
        QVERIFY(window.close());
    }
    // QSettings objects for one file share their values within a process, so a match in the second
    // window alone would not prove that anything reached the disk.
    QVERIFY(QFile::exists(QSettings().fileName()));
    SizingWindow next;
    next.show();
    QCOMPARE(next.circuitPage()->row(), circuit);
    QCOMPARE(next.geometry(), geometry);
    // A first run starts on tab 0, so index 1 can only come from the stored state.
    QCOMPARE(Tabs(next)->currentIndex(), 1);
}

void WindowSettingsTest::aScheduleThatNoLongerOpensIsLetGo_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("moved away") << QStringLiteral("gone.csv");
    QTest::newRow("a folder now") << QStringLiteral("folder.csv");
}

void WindowSettingsTest::aScheduleThatNoLongerOpensIsLetGo()
{
    QFETCH(QString, file);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The folder is made for both rows, while gone.csv is never created. So one path does not
    // exist, and the other exists but cannot be read as a file.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.csv")));
    const QString path = folder.filePath(file);
    // Both entries must be stored before the window is made, since it takes up its state at start.
    QSettings().setValue(QStringLiteral("schedule/file"), path);
    QSettings().setValue(QStringLiteral("circuit/length"), QStringLiteral("25"));

    SizingWindow window;
    window.show();
    QTest::qWait(100);  // time for a box to show, were there one
    QVERIFY(window.scheduleFile().isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("Untitled[*] — wirecalc-sizing"));
    // The entry itself has to go, or each later start would try the same path again.
    QVERIFY(!QSettings().contains(QStringLiteral("schedule/file")));
    // Letting the schedule go must not cost the other settings: the length stored above still
    // arrives.
    QCOMPARE(window.circuitPage()->row()[InputColumn::Length], "25");
}

void WindowSettingsTest::firstRunStartsWithANewCircuit()
{
    SizingWindow window;
    // Single phase at 230 V, copper in PVC by method C, at most 3 % drop; the
    // load and the length are the user's to give.
    const CircuitRow& row = window.circuitPage()->row();
    QCOMPARE(row[InputColumn::Voltage], std::string("230"));
    QCOMPARE(row[InputColumn::Installation], std::string("C"));
    QCOMPARE(row[InputColumn::MaxDrop], std::string("3"));
    QVERIFY(row[InputColumn::Length].empty());
    QVERIFY(row[InputColumn::Current].empty());
    QCOMPARE(Tabs(window)->currentIndex(), 0);
    QVERIFY(window.scheduleFile().isEmpty());
}

void WindowSettingsTest::savedScheduleReopensWithItsName()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("DB1.csv"));
    {
        SizingWindow window;
        window.show();
        window.schedulePage()->addRow();
        QVERIFY(window.isWindowModified());
        QVERIFY(window.saveScheduleFile(path));
        QCOMPARE(window.windowTitle(), QStringLiteral("DB1.csv[*] — wirecalc-sizing"));
        QVERIFY(!window.isWindowModified());
        QVERIFY(window.close());  // saved: no question
    }
    SizingWindow next;
    next.show();
    // The path is not handed to this window; it can know it only from the settings the first one
    // left.
    QCOMPARE(next.scheduleFile(), path);
    QCOMPARE(next.windowTitle(), QStringLiteral("DB1.csv[*] — wirecalc-sizing"));
    // Loading the rows must not count as an edit, or closing an untouched schedule would raise the
    // question.
    QVERIFY(!next.isWindowModified());
    QCOMPARE(next.schedulePage()->rows().size(), std::size_t(1));
}

QTEST_MAIN(WindowSettingsTest)
#include "window_settings_test.moc"
