// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule tab's files: a table opened and saved is written as
// wirecalc-cli --batch writes it, in its own delimiter, sep= line and
// byte-order mark, and opens again to the same rows; a file that is no
// schedule leaves the table as it was and says why.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "ui/sizing/schedule_columns.h"
#include "ui/sizing/schedule_model.h"
#include "ui/sizing/schedule_page.h"
#include "ui_sizing/box_guard.h"

using wirecalc::schedule::CircuitRow;
using wirecalc::schedule::InputColumn;
using wirecalc::ui::sizing::ColumnOf;
using wirecalc::ui::sizing::kErrorColumn;
using wirecalc::ui::sizing::ScheduleModel;
using wirecalc::ui::sizing::SchedulePage;

namespace {

// Pipes a table through the command line program and returns its standard output as raw bytes, so
// that roundTrip can compare files byte for byte. The result is empty when the program does not
// start, crashes or outlasts the wait; its exit code is not looked at.
QByteArray BatchOutput(const QByteArray& csv)
{
    QProcess cli;
    cli.start(QStringLiteral(WIRECALC_CLI), {QStringLiteral("--batch")});
    if (!cli.waitForStarted())
        return {};
    cli.write(csv);
    // Ends the program's input. A reader that waits for the end of its input would otherwise sit
    // there until waitForFinished gives up.
    cli.closeWriteChannel();
    if (!cli.waitForFinished() || cli.exitStatus() != QProcess::NormalExit)
        return {};
    return cli.readAllStandardOutput();
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write fails too. QFile's destructor closes the file on return, so the bytes are
    // there for the next reader.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    // An unreadable file and an empty one look the same here, so a caller has to know that it
    // expects some content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ScheduleFileTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void refusedFileLeavesTheTable_data();
    void refusedFileLeavesTheTable();

private:
    // One folder serves all the data rows, so a file left by one row is still there for the next
    // under the same name.
    QTemporaryDir folder_;
    wirecalc::test::BoxGuard guard_;
};

void ScheduleFileTest::cleanup()
{
    // Runs after each data row, which pins a box to the row that opened it.
    QVERIFY2(guard_.takeSettled(), "a box opened");
}

void ScheduleFileTest::roundTrip_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("secondLength");  // as typed in the file
    QTest::addColumn<QString>("secondError");
    // The quoted name holds the delimiter, and the row with "abc" still counts as a row: a bad
    // value gives an error cell, not a refused file.
    QTest::newRow("comma, names") << QByteArray("name,from,length,voltage,current,section\r\n"
                                                "DB1/1,DB1,10,230,16,2.5\r\n"
                                                "\"DB1/2, kitchen\",DB1,20,230,abc,2.5\r\n")
                                  << 2 << "20"
                                  << "current: 'abc' is not a valid floating point value";
    // The three escaped bytes are the UTF-8 byte-order mark. With ";" between cells, "2,5" is one
    // cell; the second row leaves section empty and gives max_drop instead.
    QTest::newRow("semicolon, sep line, byte-order mark")
        << QByteArray("\xEF\xBB\xBFsep=;\r\nlength;voltage;current;section;max_drop\r\n10;230;16;2,5;\r\n"
                      "120;400;32;;3\r\n")
        << 2 << "120"
        << "";
    // Lines end in a bare "\n" here, unlike the other tables.
    QTest::newRow("semicolon from a spreadsheet") << QByteArray("length;voltage;current;section\n10,5;230;16;2,5\n"
                                                                "30;230;16;4\n")
                                                  << 2 << "30"
                                                  << "";
    QTest::newRow("tab") << QByteArray("length\tvoltage\tcurrent\tsection\r\n10\t230\t16\t2.5\r\n7\t230\t16\t1.5\r\n")
                         << 2 << "7"
                         << "";
    QTest::newRow("a malformed line") << QByteArray("length,voltage,current,section\r\n10,230,16,2.5\r\n10,230,16\r\n")
                                      << 2 << "10"
                                      << "line 3: expected 4 cells, found 3";
}

void ScheduleFileTest::roundTrip()
{
    QFETCH(QByteArray, file);
    QFETCH(int, rows);
    QFETCH(QString, secondLength);
    QFETCH(QString, secondError);
    const QString opened = folder_.filePath(QStringLiteral("opened.csv"));
    const QString saved = folder_.filePath(QStringLiteral("saved.csv"));
    QVERIFY(Write(opened, file));

    SchedulePage page;
    page.model()->setCircuits({CircuitRow{}});
    // Leaves an edited row and an undo step behind, so that the checks after openFile show that
    // both the rows and the history were replaced.
    page.model()->setData(page.model()->index(0, ColumnOf(InputColumn::Length)), QStringLiteral("5"));
    QString error;
    QVERIFY2(page.openFile(opened, error), qPrintable(error));
    QVERIFY(page.undoStack()->isClean());
    QCOMPARE(page.undoStack()->count(), 0);
    QCOMPARE(page.model()->rowCount(), rows);
    QCOMPARE(page.model()->index(1, ColumnOf(InputColumn::Length)).data().toString(), secondLength);
    QCOMPARE(page.model()->index(1, kErrorColumn).data().toString(), secondError);
    QCOMPARE(page.model()->index(1, 0).data(ScheduleModel::RowFailedRole).toBool(), !secondError.isEmpty());

    QVERIFY2(page.saveFile(saved, error), qPrintable(error));
    // The batch reads the file as first opened, not the saved one, so the page has to reproduce
    // the delimiter, sep= line and byte-order mark by itself.
    const QByteArray batch = BatchOutput(file);
    // Without this, a program that failed to run and a saved file that could not be read would
    // compare as equal.
    QVERIFY(!batch.isEmpty());
    QCOMPARE(Read(saved), batch);

    SchedulePage again;
    QVERIFY2(again.openFile(saved, error), qPrintable(error));
    // The same texts; a malformed line's fault belongs to the file it was
    // read from, whose line the saved file writes whole.
    std::vector<CircuitRow> texts = page.rows();
    for (CircuitRow& row : texts)
        row.fault.clear();
    QVERIFY(again.rows() == texts);

    // An edit, then a save: clean again, the mended row's fault gone.
    page.model()->setData(page.model()->index(1, ColumnOf(InputColumn::Current)), QStringLiteral("20"));
    // The edit makes the stack dirty first, so the clean state checked below is owed to saveFile.
    QVERIFY(!page.undoStack()->isClean());
    QVERIFY(page.saveFile(saved, error));
    QVERIFY(page.undoStack()->isClean());
    QCOMPARE(page.model()->index(1, kErrorColumn).data().toString(), QString());
}

void ScheduleFileTest::refusedFileLeavesTheTable_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown column") << QByteArray("length,voltage,current,lenght\r\n1,2,3,4\r\n")
                                    << "is no schedule: line 1: unknown column";
    // The file exists but holds just a line end. The expected text stops before the line number,
    // so the test does not fix which line is named.
    QTest::newRow("empty") << QByteArray("\r\n") << "is no schedule: line ";
    // An empty array tells the test to write no file at all.
    QTest::newRow("no file") << QByteArray() << "cannot be read";
}

void ScheduleFileTest::refusedFileLeavesTheTable()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    const QString path = folder_.filePath(QStringLiteral("refused.csv"));
    // The data rows share this path; without the removal "no file" would find the table that the
    // row before it wrote.
    QFile::remove(path);
    if (!file.isEmpty())
        QVERIFY(Write(path, file));
    SchedulePage page;
    page.model()->setCircuits({CircuitRow{}});
    page.model()->setData(page.model()->index(0, ColumnOf(InputColumn::Length)), QStringLiteral("5"));
    const std::vector<CircuitRow> before = page.rows();
    QString reason;
    QVERIFY(!page.openFile(path, reason));
    QVERIFY2(reason.contains(error), qPrintable(reason));
    QVERIFY(page.rows() == before);
    // The one step is the edit made above: a refused file neither clears the history nor adds to
    // it.
    QCOMPARE(page.undoStack()->count(), 1);
}

QTEST_MAIN(ScheduleFileTest)
#include "schedule_file_test.moc"
