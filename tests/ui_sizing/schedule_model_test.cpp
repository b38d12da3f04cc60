// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule's model: a row's result and error cells are those that
// wirecalc-cli --batch writes for the same row, a failing row is marked,
// every edit is undone and redone exactly, and a sort goes by the column's
// values.
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QUndoStack>

#include <optional>
#include <string>

#include "schedule/csv_reader.h"
#include "ui/sizing/schedule_columns.h"
#include "ui/sizing/schedule_model.h"
#include "ui/sizing/schedule_page.h"
#include "ui/sizing/schedule_view.h"
#include "ui_sizing/box_guard.h"

using wirecalc::schedule::CircuitRow;
using wirecalc::schedule::InputColumn;
using wirecalc::schedule::ResultField;
using wirecalc::ui::sizing::ColumnName;
using wirecalc::ui::sizing::ColumnOf;
using wirecalc::ui::sizing::kColumnCount;
using wirecalc::ui::sizing::kErrorColumn;
using wirecalc::ui::sizing::kNameColumn;
using wirecalc::ui::sizing::ScheduleModel;
using wirecalc::ui::sizing::SchedulePage;

namespace {

// The batch's figures in a "," table without --locale.
const wirecalc::LocaleSeparators kBatchSeparators{".", ","};

// The model column the batch names `name`.
std::optional<int> ModelColumnNamed(std::string_view name)
{
    // Names are compared exactly, and an unknown one gives nullopt, which callers must check
    // before they use the column as an index.
    for (int column = 0; column < kColumnCount; ++column) {
        if (ColumnName(column) == name)
            return column;
    }
    return std::nullopt;
}

// The cells of the CSV records of `text`.
QList<QStringList> CsvRecords(const QByteArray& text)
{
    wirecalc::schedule::CsvReader reader(200, 1 << 16, ',');
    // The view borrows the bytes of `text`, which outlive it here because the caller holds the
    // array until the function returns.
    std::string_view input(text.constData(), static_cast<std::size_t>(text.size()));
    QList<QStringList> records;
    auto take = [&] {
        QStringList cells;
        // Copies the cells into strings of their own before the reader moves on to its next
        // record.
        for (std::size_t i = 0; i < reader.Record().cellCount; ++i)
            cells.append(QString::fromStdString(std::string(reader.Cell(i))));
        records.append(cells);
    };
    while (reader.Next(input))
        take();
    // The end of the input can leave one more record, which the loop above has not taken, so
    // Finish is asked once after it.
    if (reader.Finish())
        take();
    return records;
}

// What wirecalc-cli --batch writes for the table `csv`: its header and rows.
QList<QStringList> BatchOutput(const QByteArray& csv)
{
    QProcess cli;
    cli.start(QStringLiteral(WIRECALC_CLI), {QStringLiteral("--batch")});
    if (!cli.waitForStarted())
        return {};
    cli.write(csv);
    cli.closeWriteChannel();
    // A failed run gives an empty list, which the caller's check for two records turns into a test
    // failure.
    if (!cli.waitForFinished() || cli.exitStatus() != QProcess::NormalExit)
        return {};
    return CsvRecords(cli.readAllStandardOutput());
}

// The batch names the row by its line; the table shows it in place.
QString WithoutLineNumber(QString error)
{
    static const QRegularExpression linePrefix(QStringLiteral("^line [0-9]+: "));
    return error.remove(linePrefix);
}

// Every cell's text and marks, to tell two states of a model apart.
QStringList Snapshot(const ScheduleModel& model)
{
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            // The flags print as 0 or 1, so a faulty cell holding "x" in a failing row reads
            // "x|1|1". A changed mark therefore shows up even where the text is the same.
            cells.append(QStringLiteral("%1|%2|%3")
                             .arg(index.data().toString())
                             .arg(index.data(ScheduleModel::RowFailedRole).toBool())
                             .arg(index.data(ScheduleModel::CellFaultRole).toBool()));
        }
    }
    return cells;
}

// Builds a 230 V, 16 A circuit from texts rather than numbers, as cells hold what was typed; a
// length such as "2,5" or "abc" goes in unchanged. An empty installation leaves that cell blank.
CircuitRow Circuit(std::string name, std::string length, std::string section = "2.5", std::string installation = {})
{
    CircuitRow row;
    row.name = std::move(name);
    row[InputColumn::Length] = std::move(length);
    row[InputColumn::Voltage] = "230";
    row[InputColumn::Current] = "16";
    row[InputColumn::Section] = std::move(section);
    row[InputColumn::Installation] = std::move(installation);
    return row;
}

// Joins the names in the order the model shows them. A row without a name leaves a gap, as in
// "A,B,C,,D,E", so added rows can be seen as well.
QString Names(const ScheduleModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, kNameColumn).data().toString());
    return names.join(u',');
}

void SelectRows(SchedulePage& page, const QList<int>& rows)
{
    QItemSelectionModel* selection = page.view()->selectionModel();
    selection->clearSelection();
    for (const int row : rows) {
        // Select adds to the selection instead of replacing it, so rows 1 and 3 can be selected
        // together with row 2 left out.
        selection->select(page.model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // NoUpdate moves the current cell without touching the rows just selected. The length column
    // is chosen because the sort case sorts by the current cell's column. `rows` must not be
    // empty, as front() is read.
    selection->setCurrentIndex(
        page.model()->index(rows.front(), ColumnOf(InputColumn::Length)), QItemSelectionModel::NoUpdate);
}

}  // namespace

class ScheduleModelTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void resultsAsTheBatchWritesThem_data();
    void resultsAsTheBatchWritesThem();
    void failingRowMarked_data();
    void failingRowMarked();
    void undoAndRedoRestoreExactly_data();
    void undoAndRedoRestoreExactly();
    void sortThenUndo_data();
    void sortThenUndo();
    void sortByResult();
    void guardSeesABox();

private:
    wirecalc::test::BoxGuard guard_;
};

void ScheduleModelTest::cleanup()
{
    // Asked after each data row, so a box is charged to the row that caused it.
    QVERIFY2(guard_.takeSettled(), "a box opened");
}

// Each case is a header and one row. No expected figures are written down: the batch program
// supplies them when the test runs, so a change in the calculation needs no change here.
void ScheduleModelTest::resultsAsTheBatchWritesThem_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("row");
    QTest::newRow("given section") << QByteArray("length,voltage,current,section") << QByteArray("10,230,16,2.5");
    QTest::newRow("diameter entry") << QByteArray("length,voltage,current,section,entry")
                                    << QByteArray("10,220,10,1,diameter");
    QTest::newRow("conductor temperature")
        << QByteArray("length,voltage,current,section,temperature") << QByteArray("10,220,10,1,70");
    // A length this large drives the results past a thousand, so that the thousands separator is
    // compared too.
    QTest::newRow("grouped figures") << QByteArray("length,voltage,current,section") << QByteArray("1e9,230,100,1");
    // No section is given; max_drop and installation stand in the header instead, so the section
    // itself is a result to compare.
    QTest::newRow("chosen by the drop, installed")
        << QByteArray("length,voltage,current,max_drop,installation,material,phases")
        << QByteArray("200,230,63,1,C,copper,1");
    // The adjacent literals join into one header of 14 columns, and the row needs 14 cells to
    // match it. Keep the two in step when adding a column.
    QTest::newRow("short circuit and disconnection")
        << QByteArray("length,voltage,current,max_drop,installation,material,phases,insulation,protective_device,"
                      "fault_current,fault_time,earthing,curve,earth_loop_impedance")
        << QByteArray("30,400,32,5,C,copper,3,pvc,40,6,0.1,TN,B,0.2");
    QTest::newRow("cables in parallel")
        << QByteArray("length,voltage,current,max_drop,installation,material,phases,insulation,protective_device,"
                      "fault_current,fault_time,earthing,curve,earth_loop_impedance,max_parallel")
        << QByteArray("80,400,300,3,E,aluminium,3,xlpe,315,10,0.2,TN,C,0.05,4");
    // From here to the insulation case the rows are meant to fail, which brings the error cell
    // into the comparison along with the figures.
    QTest::newRow("overloaded") << QByteArray("length,voltage,current,section,installation")
                                << QByteArray("5,230,500,1.5,C");
    QTest::newRow("no section enough") << QByteArray("length,voltage,current,max_drop,installation")
                                       << QByteArray("1000,230,300,0.5,C");
    QTest::newRow("no number") << QByteArray("length,voltage,current,section") << QByteArray("10,230,abc,2.5");
    QTest::newRow("a value missing") << QByteArray("length,voltage,current,max_drop,installation,fault_current")
                                     << QByteArray("50,230,20,3,B2,2");
    // The value is in capitals, where the short circuit case writes "pvc"; the model and the batch
    // have to agree on what becomes of it.
    QTest::newRow("no such insulation") << QByteArray("length,voltage,current,section,insulation,installation")
                                        << QByteArray("10,230,16,2.5,PVC,C");
    // The quotes keep the decimal commas inside their cells, since this table is also split at
    // commas. The test parses the row first, so setData gets 12,5 without quotes.
    QTest::newRow("decimal commas") << QByteArray("length,voltage,current,section")
                                    << QByteArray("\"12,5\",230,\"16,5\",\"2,5\"");
}

void ScheduleModelTest::resultsAsTheBatchWritesThem()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, row);
    const QList<QStringList> batch = BatchOutput(header + "\r\n" + row + "\r\n");
    // A header and one row. This also stops the test before batch[1] is read when the program gave
    // no output.
    QCOMPARE(batch.size(), 2);
    // Goes through the same reader as the batch's output, so the cells are unquoted alike on both
    // sides.
    const QList<QStringList> input = CsvRecords(header + "\r\n" + row + "\r\n");

    // Declared before the model that is given its address, so it is destroyed after the model.
    QUndoStack undoStack;
    ScheduleModel model(&undoStack, kBatchSeparators);
    // Starts from one blank row and fills it cell by cell, as typing would. The row passes through
    // incomplete states on the way, and the result must depend on the final texts alone.
    model.setCircuits({CircuitRow{}});
    for (qsizetype cell = 0; cell < input[0].size(); ++cell) {
        const std::optional<int> column = ModelColumnNamed(input[0][cell].toStdString());
        QVERIFY(column);
        QVERIFY(model.setData(model.index(0, *column), input[1][cell]));
    }
    // One undo step for each cell typed; setCircuits itself adds none.
    QCOMPARE(undoStack.count(), input[0].size());

    int compared = 0;
    for (qsizetype cell = 0; cell < batch[0].size(); ++cell) {
        const std::optional<int> column = ModelColumnNamed(batch[0][cell].toStdString());
        // Each column the batch writes must exist in the model under the same name, or the test
        // fails and prints that name.
        QVERIFY2(column, qPrintable(batch[0][cell]));
        QString expected = batch[1][cell];
        if (*column == kErrorColumn)
            expected = WithoutLineNumber(expected);
        QCOMPARE(model.index(0, *column).data().toString(), expected);
        ++compared;
    }
    // The batch must have written more columns than were typed in, which proves that results were
    // compared and not just the input cells.
    QVERIFY(compared > input[0].size());
}

void ScheduleModelTest::failingRowMarked_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("faultCurrent");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("faultyColumn");  // -1: none
    // An empty error stands for a sound row; the test derives from it whether the row should be
    // marked.
    QTest::newRow("sound") << "16"
                           << "" << QString() << -1;
    QTest::newRow("no number") << "abc"
                               << ""
                               << "current: 'abc' is not a valid floating point value"
                               << ColumnOf(InputColumn::Current);
    // A fault current without a time: the mark belongs on the current that was typed, not on the
    // empty time cell.
    QTest::newRow("no fault time") << "16"
                                   << "6"
                                   << "fault_current: needs a fault time too" << ColumnOf(InputColumn::FaultCurrent);
    // No single value is wrong here, the design as a whole fails, so the row is marked but no cell
    // in it.
    QTest::newRow("overloaded") << "500"
                                << ""
                                << "the load current is above the capacity: the cable would overheat" << -1;
}

void ScheduleModelTest::failingRowMarked()
{
    QFETCH(QString, current);
    QFETCH(QString, faultCurrent);
    QFETCH(QString, error);
    QFETCH(int, faultyColumn);
    QUndoStack undoStack;
    ScheduleModel model(&undoStack, kBatchSeparators);
    // Row 0 is left alone throughout, to show that the marks of row 1 do not spill over to its
    // neighbour.
    model.setCircuits({Circuit("sound", "10"), Circuit("DB1/1", "5", "1.5", "C")});
    model.setData(model.index(1, ColumnOf(InputColumn::Current)), current);
    model.setData(model.index(1, ColumnOf(InputColumn::FaultCurrent)), faultCurrent);

    const bool failed = !error.isEmpty();
    QCOMPARE(model.index(1, kErrorColumn).data().toString(), error);
    for (int column = 0; column < kColumnCount; ++column) {
        const QModelIndex index = model.index(1, column);
        QCOMPARE(index.data(ScheduleModel::RowFailedRole).toBool(), failed);
        // The background goes with the whole row, so it is expected in each column, while the cell
        // fault below belongs to one column at most.
        QCOMPARE(index.data(Qt::BackgroundRole).isValid(), failed);
        // With faultyColumn at -1 this comparison is false for each column, so no cell may carry
        // the mark.
        QCOMPARE(index.data(ScheduleModel::CellFaultRole).toBool(), column == faultyColumn);
        QVERIFY(!model.index(0, column).data(ScheduleModel::RowFailedRole).toBool());
        QVERIFY(!model.index(0, column).data(Qt::BackgroundRole).isValid());
    }
    // A refused row has no figures; a failing design keeps them.
    QCOMPARE(model.index(1, ColumnOf(ResultField::Resistance)).data().toString().isEmpty(), faultyColumn >= 0);
}

void ScheduleModelTest::undoAndRedoRestoreExactly_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("namesAfter");
    QTest::newRow("edit a cell") << "edit" << QList<int>{1} << "A,B,C,D,E";
    // A new row goes below the selected one: with C at row 2 selected, the blank row becomes row
    // 3.
    QTest::newRow("add") << "add" << QList<int>{2} << "A,B,C,,D,E";
    // B and D are copied as a block below the last selected row, not each below its own original.
    QTest::newRow("duplicate rows apart") << "duplicate" << QList<int>{1, 3} << "A,B,C,D,B,D,E";
    // Rows 0, 2 and 3 form two separate runs, and undo has to put both back in their places.
    QTest::newRow("delete runs") << "delete" << QList<int>{0, 2, 3} << "B,E";
    // C and D move together, so B ends up below the pair.
    QTest::newRow("move two up") << "up" << QList<int>{2, 3} << "A,C,D,B,E";
    QTest::newRow("move the first down") << "down" << QList<int>{0} << "B,A,C,D,E";
    // By value 2,5 < 20 < 30 < 50 < 400. A sort of the texts would put "400" before "50" and so B
    // before D.
    QTest::newRow("sort by length") << "sort" << QList<int>{0} << "E,C,A,D,B";
}

void ScheduleModelTest::undoAndRedoRestoreExactly()
{
    QFETCH(QString, edit);
    QFETCH(QList<int>, rows);
    QFETCH(QString, namesAfter);
    SchedulePage page;
    page.setSeparators(kBatchSeparators);
    ScheduleModel& model = *page.model();
    model.setCircuits(
        {Circuit("A", "30"), Circuit("B", "400"), Circuit("C", "20"), Circuit("D", "50"), Circuit("E", "2,5")});
    SelectRows(page, rows);
    // The snapshot covers what the cells show, the copy of the rows what the page stores; undo has
    // to restore both.
    const QStringList before = Snapshot(model);
    const std::vector<CircuitRow> rowsBefore = page.rows();

    if (edit == "edit")
        model.setData(model.index(rows.front(), ColumnOf(InputColumn::Current)), QStringLiteral("x"));
    else if (edit == "add")
        page.addRow();
    else if (edit == "duplicate")
        page.duplicateRows();
    else if (edit == "delete")
        page.deleteRows();
    else if (edit == "up")
        page.moveRows(-1);
    else if (edit == "down")
        page.moveRows(1);
    else if (edit == "sort")
        page.sortByCurrentColumn();
    // An edit of several rows is still a single undo step, and the setCircuits call above left no
    // step of its own.
    QCOMPARE(page.undoStack()->count(), 1);
    QCOMPARE(Names(model), namesAfter);
    const QStringList after = Snapshot(model);
    // Guards the checks below: an edit that changed nothing would pass undo and redo without
    // testing them.
    QVERIFY(after != before);

    page.undoStack()->undo();
    QCOMPARE(Snapshot(model), before);
    QVERIFY(page.rows() == rowsBefore);
    page.undoStack()->redo();
    QCOMPARE(Snapshot(model), after);
}

void ScheduleModelTest::sortThenUndo_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("ascending");
    QTest::addColumn<QString>("descending");
    // Numbers by value, "," read as the decimal point; texts after numbers;
    // empty cells last both ways.
    QTest::newRow("lengths") << ColumnOf(InputColumn::Length) << QStringList{"10", "", "2,5", "abc", "100"}
                             << "2,5|10|100|abc|"
                             << "abc|100|10|2,5|";
    QTest::newRow("names") << kNameColumn << QStringList{"DB2", "", "DB1", "MCC"} << "DB1|DB2|MCC|"
                           << "MCC|DB2|DB1|";
}

void ScheduleModelTest::sortThenUndo()
{
    QFETCH(int, column);
    QFETCH(QStringList, texts);
    QFETCH(QString, ascending);
    QFETCH(QString, descending);
    SchedulePage page;
    std::vector<CircuitRow> rows;
    for (const QString& text : texts) {
        // The rows differ just in the column under test, so the order shown can come from nothing
        // else.
        CircuitRow row = Circuit("", "10");
        if (column == kNameColumn)
            row.name = text.toStdString();
        else
            row[InputColumn::Length] = text.toStdString();
        rows.push_back(row);
    }
    page.model()->setCircuits(rows);
    // sortByCurrentColumn takes its column from the current cell, so this has to come before the
    // first sort.
    page.view()->setCurrentIndex(page.model()->index(0, column));
    // Joins the sorted column's texts from top to bottom, with empty cells kept as empty places
    // between the bars.
    auto shown = [&] {
        QStringList cells;
        for (int row = 0; row < page.model()->rowCount(); ++row)
            cells.append(page.model()->index(row, column).data().toString());
        return cells.join(u'|');
    };
    const QString original = shown();

    page.sortByCurrentColumn();
    QCOMPARE(shown(), ascending);
    // A second sort of the same column turns the direction round.
    page.sortByCurrentColumn();
    QCOMPARE(shown(), descending);
    // Each sort is a step of its own: the first undo goes back to the ascending order, the second
    // to the order before any sort.
    page.undoStack()->undo();
    QCOMPARE(shown(), ascending);
    page.undoStack()->undo();
    QCOMPARE(shown(), original);
    // Compares the rows whole, so a sort that moved one column's texts without the rest of their
    // rows would be found.
    QVERIFY(page.rows() == rows);
}

void ScheduleModelTest::sortByResult()
{
    // The power lost grows with the length: 400 m loses over a thousand
    // watts, written with a thousands separator, which a sort of the texts
    // would put first.
    SchedulePage page;
    page.setSeparators(kBatchSeparators);
    page.model()->setCircuits({Circuit("long", "400"), Circuit("short", "2.5"), Circuit("middle", "20")});
    const int powerLoss = ColumnOf(ResultField::PowerLoss);
    // Checks the premise of the test: without a separator in the text, a plain reading of it would
    // sort correctly too.
    QVERIFY(page.model()->index(0, powerLoss).data().toString().contains(u','));
    page.view()->setCurrentIndex(page.model()->index(0, powerLoss));
    page.sortByCurrentColumn();
    // In the order of the lengths 2.5, 20 and 400; the rows were entered as long, short, middle,
    // so an unsorted table fails.
    QCOMPARE(Names(*page.model()), QStringLiteral("short,middle,long"));
}

void ScheduleModelTest::guardSeesABox()
{
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("title"), QStringLiteral("text"));
    // Qt deletes the box once it is closed, so the test keeps no ownership and must not use the
    // pointer after that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // show() returns at once, where exec() would block in its own event loop and the checks below
    // would have to wait.
    box->show();
    QVERIFY(!guard_.settled());
    QCOMPARE(guard_.unexpected(), 1);
    // This box was opened on purpose. The guard is reset so that cleanup, which asks it again,
    // does not count the box as a failure.
    guard_.reset();
}

QTEST_MAIN(ScheduleModelTest)
#include "schedule_model_test.moc"
