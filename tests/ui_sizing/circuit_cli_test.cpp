// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit tab's figures against the built wirecalc-cli's for the same
// inputs: the page under a German user's separators, the tool's batch cells
// written with "." and "," and read back here in the page's separators.
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <map>

#include "ui/sizing/circuit_results.h"
#include "ui_sizing/circuit_test_support.h"

namespace wirecalc::test {

using ui::sizing::CircuitPage;
using ui::sizing::CriterionRow;

// The cells of a CSV line (RFC 4180 quotes; no line breaks in a cell).
QStringList CsvCells(const QString& line)
{
    // Starting with one empty cell keeps cells.back() valid from the first character. An empty
    // line thus gives one empty cell, and a line ending in a comma gives an empty last cell.
    QStringList cells{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Inside quotes a doubled quote stands for one literal quote. It is stored once and its
        // second half skipped, so "a ""b""" gives a "b". This must be tested before the plain
        // quote below, which would end the quoted part at the first of the pair.
        if (quoted && c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
            cells.back() += c;
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            // Reached only outside quotes, so the quoted "1,234.500" stays one cell while
            // 1,234.500 without quotes would become two.
            cells << QString();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// The tool's "1,234.500" as a German user reads it: "1.234,500".
QString German(QString figure)
{
    // Both separators are swapped in one pass. Replacing all points first and all commas
    // afterwards would turn the new commas back and lose the difference between the two.
    for (QChar& c : figure)
        c = c == u'.' ? u',' : c == u',' ? u'.' : c;
    return figure;
}

// A chosen section's figure by its nominal name: "2.500" is "2,5 mm²".
QString SectionName(const QString& figure, const QString& cables)
{
    // The figure needs a decimal point: "10.000" loses its zeros up to the point and then the
    // point, giving "10", while a bare "10" would shrink to "1".
    QString name = figure;
    while (name.endsWith(u'0'))
        name.chop(1);
    if (name.endsWith(u'.'))
        name.chop(1);
    name = German(name) + QStringLiteral(" mm²");
    // With more than one cable the count goes in front: "35.000" and "2" give "2 × 35 mm²".
    return cables == QStringLiteral("1") ? name : cables + QStringLiteral(" × ") + name;
}

// One batch row as pairs of input column name and text. The texts use "." for decimals, as the
// tool reads them; the test turns them into the page's form where it types them.
struct Case {
    const char* name;
    std::initializer_list<std::pair<const char*, const char*>> cells;
};

// Varied circuits: the choice by each criterion, three phases, a fuse, TT
// with an RCD, cables in parallel, a given section that fails, a text the
// tool refuses, a line no section is enough for, and the load by its power
// on one and three phases, with the power's two refusals.
const Case kCases[] = {
    {"drop and capacity, one phase",
        {{"length", "30"}, {"voltage", "230"}, {"current", "20"}, {"installation", "C"}, {"max_drop", "3"}}},
    {"three phases with a breaker",
        {{"length", "80"}, {"voltage", "400"}, {"current", "55"}, {"phases", "3"}, {"installation", "E"},
            {"insulation", "xlpe"}, {"protective_device", "63"}, {"max_drop", "4"}, {"power_factor", "0.85"}}},
    {"gG fuse in TN with Ze",
        {{"length", "25"}, {"voltage", "230"}, {"current", "25"}, {"installation", "B2"}, {"protective_device", "32"},
            {"device_type", "fuse"}, {"earthing", "TN"}, {"earth_loop_impedance", "0.35"},
            {"circuit", "distribution"}}},
    {"TT with an RCD",
        {{"length", "20"}, {"voltage", "230"}, {"current", "16"}, {"installation", "C"}, {"protective_device", "16"},
            {"earthing", "TT"}, {"rcd", "30"}, {"earth_electrode_resistance", "100"}}},
    {"cables in parallel",
        {{"length", "50"}, {"voltage", "400"}, {"current", "600"}, {"phases", "3"}, {"installation", "E"},
            {"insulation", "xlpe"}, {"parallel", "2"}, {"max_drop", "3"}}},
    {"short circuit decides",
        {{"length", "5"}, {"voltage", "400"}, {"current", "10"}, {"phases", "3"}, {"fault_current", "10"},
            {"fault_time", "0.5"}, {"installation", "C"}}},
    {"buried in a duct",
        {{"length", "120"}, {"voltage", "400"}, {"current", "90"}, {"phases", "3"}, {"installation", "D1"},
            {"ambient", "25"}, {"soil_resistivity", "1.5"}, {"circuits", "3"}, {"material", "aluminium"},
            {"max_drop", "5"}}},
    {"TN breaker, three phases",
        {{"length", "60"}, {"voltage", "400"}, {"current", "30"}, {"phases", "3"}, {"installation", "B1"},
            {"protective_device", "32"}, {"earthing", "TN"}, {"curve", "B"}, {"earth_loop_impedance", "0.2"},
            {"fault_current", "6"}, {"fault_time", "0.1"}}},
    {"a given section that fails",
        {{"length", "10"}, {"voltage", "230"}, {"current", "40"}, {"section", "2.5"}, {"installation", "C"}}},
    {"a value outside the table",
        {{"length", "30"}, {"voltage", "230"}, {"current", "20"}, {"installation", "C"}, {"ambient", "70"}}},
    {"no section is enough", {{"length", "1000"}, {"voltage", "230"}, {"current", "20"}, {"max_drop", "0.1"}}},
    {"drop only, window's resistivity", {{"length", "45"}, {"voltage", "230"}, {"current", "13"}, {"max_drop", "2.5"}}},
    {"power, one phase",
        {{"length", "30"}, {"voltage", "230"}, {"power", "4.6"}, {"power_factor", "0.9"}, {"installation", "C"},
            {"max_drop", "3"}}},
    {"power, three phases with a breaker",
        {{"length", "70"}, {"voltage", "400"}, {"power", "22"}, {"power_factor", "0.85"}, {"phases", "3"},
            {"installation", "E"}, {"protective_device", "50"}, {"max_drop", "4"}}},
    {"power without a power factor",
        {{"length", "30"}, {"voltage", "400"}, {"power", "11"}, {"phases", "3"}, {"installation", "C"}}},
    {"power with a current",
        {{"length", "30"}, {"voltage", "230"}, {"power", "3"}, {"power_factor", "0.95"}, {"current", "13"},
            {"installation", "C"}}},
};

// The tool runs once for all cases in initTestCase(), and sameFigures() then takes one case at a
// time, fills a fresh page with the same row and compares the texts. A case's index ties kCases,
// the data rows and outputs_ together, so the three must keep the same order.
class CircuitCliTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the first test function and skips the test functions if a check
    // here fails, so sameFigures() can index outputs_ without checking its size.
    void initTestCase()
    {
        QStringList names;
        for (const std::string_view name : schedule::kInputColumnNames)
            names << QString::fromLatin1(name.data(), qsizetype(name.size()));
        // The header and the rows are matched by position: row.inputs must hold its texts in the
        // order of kInputColumnNames.
        QString input = names.join(u',') + QStringLiteral("\n");
        for (const Case& each : kCases) {
            const schedule::CircuitRow row = RowOf(each.cells);
            QStringList cells;
            for (const std::string& text : row.inputs)
                cells << QString::fromStdString(text);
            // The cells are joined without quoting, so no text in kCases may hold a comma, a quote
            // or a line break.
            input += cells.join(u',') + QStringLiteral("\n");
        }
        QProcess cli;
        cli.start(QStringLiteral(WIRECALC_CLI_PROGRAM), {QStringLiteral("--batch")});
        QVERIFY(cli.waitForStarted());
        cli.write(input.toUtf8());
        // Closing the channel gives the tool the end of its input once the written data has gone
        // out; a tool reading to the end would otherwise wait until the timeout below.
        cli.closeWriteChannel();
        QVERIFY(cli.waitForFinished(30000));
        const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split(QStringLiteral("\r\n"));
        // The header and one line per case are needed: 16 cases call for at least 17 pieces. A
        // final line break adds an empty piece, which the loop below does not reach.
        QVERIFY(lines.size() > qsizetype(std::size(kCases)));
        const QStringList header = CsvCells(lines[0]);
        for (std::size_t i = 0; i < std::size(kCases); ++i) {
            const QStringList cells = CsvCells(lines[qsizetype(i) + 1]);
            // Equal lengths are checked first because the loop below reads cells at the header's
            // positions.
            QCOMPARE(cells.size(), header.size());
            // Keyed by column name, the figures do not depend on the order in which the tool
            // writes its columns.
            std::map<QString, QString> byName;
            for (qsizetype c = 0; c < header.size(); ++c)
                byName[header[c]] = cells[c];
            outputs_.push_back(std::move(byName));
        }
    }

    // Runs after each data row. Taking the result also resets the guard, so a box opened in one
    // row does not fail the rows after it.
    void cleanup() { QVERIFY2(guard_.takeSettled(), "a box opened"); }

    void sameFigures_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(kCases); ++i)
            QTest::newRow(kCases[i].name) << int(i);
    }
    void sameFigures()
    {
        QFETCH(int, index);
        // A copy, because the code below changes it: operator[] adds an empty text for a name not
        // in the map, and remove() cuts the line number out of the error in place.
        std::map<QString, QString> cli = outputs_[std::size_t(index)];
        CircuitPage page;
        page.setSeparators({",", "."});
        const schedule::CircuitRow row = RowOf(kCases[index].cells);
        page.setRow(row);
        // The length typed again as the user types it: the same row.
        Type(page, Column::Length, German(QString::fromStdString(row[Column::Length])));
        // Typing the length in the page's separators must give back the very row that was set, or
        // the figures below would be compared for different inputs.
        QVERIFY(page.row() == row);
        const auto& results = *page.results();

        // A refused row's cell names its line first: "line 3: ambient: ...".
        const QString error = cli[QStringLiteral("error")].remove(QRegularExpression(QStringLiteral("^line \\d+: ")));
        if (cli[QStringLiteral("resistance")].isEmpty()) {  // refused or not sized: the tool's reason
            QVERIFY(!error.isEmpty());
            // Without a ": " the index is -1 and left() returns the whole text, which then matches
            // no column name and falls to the branch for a row that cannot be sized.
            const qsizetype colon = error.indexOf(QStringLiteral(": "));
            const QString column = error.left(colon);
            const auto named = std::ranges::find(schedule::kInputColumnNames, column.toStdString());
            if (named != schedule::kInputColumnNames.end()) {
                // The position in kInputColumnNames is cast to a Column, so the enumerators must
                // follow the order of the names.
                const auto bad = Column(named - schedule::kInputColumnNames.begin());
                const QString reason = error.mid(colon + 2);
                QCOMPARE(page.form()->editorOf(bad)->accessibleDescription(), QStringLiteral("Not usable: ") + reason);
                QCOMPARE(results.statusText(),
                    QStringLiteral("Not computed: %1: %2").arg(page.form()->fieldName(bad), reason));
            } else {
                QCOMPARE(results.statusText(), QStringLiteral("Cannot be sized: ") + error);
            }
            QCOMPARE(results.sectionText(), QStringLiteral("—"));
            return;
        }
        // A row with figures can still carry an error: it was calculated, but a check failed, and
        // the status must give the tool's words for it.
        if (error.isEmpty())
            QCOMPARE(results.statusText(), QStringLiteral("Every check made is met."));
        else
            QCOMPARE(results.statusText(), QStringLiteral("Design failed: ") + error);
        // The current a power gives, in the current's field; a current typed stays as typed.
        if (!row[Column::Power].empty()) {
            QCOMPARE(qobject_cast<QLineEdit*>(page.form()->editorOf(Column::Current))->text(),
                German(cli[QStringLiteral("load_current")]));
        }
        for (const char* figure : {"resistance", "drop", "load_voltage", "drop_percent", "power_loss"})
            QVERIFY2(results.lineText().contains(German(cli[QLatin1String(figure)])), qPrintable(results.lineText()));

        if (!cli[QStringLiteral("chosen_section")].isEmpty()) {
            QCOMPARE(results.sectionText(),
                SectionName(cli[QStringLiteral("chosen_section")], cli[QStringLiteral("chosen_parallel")]));
            const std::pair<const char*, const char*> words[] = {{"drop", "the voltage drop"},
                {"capacity", "the current-carrying capacity"}, {"short_circuit", "the short-circuit withstand"},
                {"disconnection", "automatic disconnection"}};
            // Several criteria may decide together, joined by "+", as in "drop+capacity". Each
            // phrase is checked both ways: it must appear if its criterion is listed and be absent
            // if not.
            const QStringList limitedBy = cli[QStringLiteral("limited_by")].split(u'+');
            for (const auto& [criterion, text] : words) {
                QCOMPARE(results.limitedByText().contains(QLatin1String(text)),
                    limitedBy.contains(QLatin1String(criterion)));
            }
        }
        // Compares the whole text of a criterion's figure or limit with the pattern filled in: "Iz
        // %1 A" with "1,234.500" expects "Iz 1.234,500 A". An empty cell is skipped. A failed
        // QCOMPARE leaves only this lambda; the failure is recorded and the remaining comparisons
        // still run.
        const auto expect = [&](CriterionRow row, const char* cell, const QString& pattern, bool inLimit = false) {
            if (cli[QLatin1String(cell)].isEmpty())
                return;
            const auto texts = results.criterion(row);
            QCOMPARE(inLimit ? texts.limit : texts.figure, pattern.arg(German(cli[QLatin1String(cell)])));
        };
        expect(CriterionRow::Capacity, "capacity_use", QStringLiteral("%1 %"));
        expect(CriterionRow::Capacity, "capacity", QStringLiteral("Iz %1 A"), true);
        expect(CriterionRow::Overload, "device_i2", QStringLiteral("I2 %1 A"));
        // The tool's percentage is compared with the drop criterion only where the row sets a
        // limit for it; otherwise it is looked for in the line's text alone, above.
        if (!row[Column::MaxDrop].empty())
            expect(CriterionRow::Drop, "drop_percent", QStringLiteral("%1 %"));
        expect(CriterionRow::Disconnection, "loop_impedance", QStringLiteral("Zs %1 Ω"));
        expect(CriterionRow::Disconnection, "max_loop_impedance", QStringLiteral("at most %1 Ω"), true);
        // This and the loop impedance are each compared with the same whole figure text, so a row
        // can fill only one of the two cells.
        expect(CriterionRow::Disconnection, "touch_voltage", QStringLiteral("RA × IΔn %1 V"));
        expect(CriterionRow::ShortCircuit, "short_circuit_minimum", QStringLiteral("minimum %1 mm²"));
        if (!cli[QStringLiteral("pe_section")].isEmpty()) {
            const auto texts = results.criterion(CriterionRow::ProtectiveConductor);
            // The section may stand in the figure or in the limit, so both are searched.
            QVERIFY((texts.figure + texts.limit).contains(German(cli[QStringLiteral("pe_section")])));
        }
        // What the tool did not check, row by row.
        const QStringList notChecked = cli[QStringLiteral("not_checked")].split(u' ', Qt::SkipEmptyParts);
        // Each criterion is paired with the input column by which the tool names it in
        // not_checked.
        const std::pair<CriterionRow, const char*> byColumn[] = {{CriterionRow::Capacity, "installation"},
            {CriterionRow::Overload, "protective_device"}, {CriterionRow::Drop, "max_drop"},
            {CriterionRow::ShortCircuit, "fault_current"}, {CriterionRow::Disconnection, "earthing"}};
        for (const auto& [criterion, column] : byColumn) {
            const bool unchecked = results.criterion(criterion).verdict == QStringLiteral("not checked");
            // Compared both ways, so a criterion the page leaves unchecked but the tool checked
            // fails as well.
            QCOMPARE(unchecked, notChecked.contains(QLatin1String(column)));
        }
    }

private:
    BoxGuard guard_;
    // One map per case, in the order of kCases, from output column name to the tool's text.
    std::vector<std::map<QString, QString>> outputs_;
};

}  // namespace wirecalc::test

// The macro creates the application before the test object, which guard_ needs to start its timer
// and look through the windows.
QTEST_MAIN(wirecalc::test::CircuitCliTest)
#include "circuit_cli_test.moc"
