// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit's form: what a typed text puts into the row, the marks of a
// text that cannot be used, the fields that apply, and no box ever.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/sizing/circuit_results.h"
#include "ui_sizing/circuit_test_support.h"

namespace wirecalc::test {

using ui::sizing::CircuitPage;

// A German user's separators: "," decimal, "." thousands.
const LocaleSeparators kCommaDecimal{",", "."};

// A figure as a German user reads it: "18,679" is 18.679.
double GermanNumber(QString text)
{
    text.remove(u'.').replace(u',', u'.');
    return text.toDouble();
}

Column ColumnNamed(const QString& name)
{
    const auto named = std::ranges::find(schedule::kInputColumnNames, name.toStdString());
    return Column(named - schedule::kInputColumnNames.begin());
}

class CircuitFormTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY2(guard_.takeSettled(), "a box opened"); }

    // Each case types one text into a field of the start circuit.
    void typedText_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rowText");  // what the row holds, in the tool's spelling
        QTest::addColumn<QString>("mark");     // the field's mark, empty when none
        const auto add = [](const char* name, Column column, const char* typed, const char* rowText, const char* mark) {
            QTest::newRow(name) << int(column) << QString::fromUtf8(typed) << QString::fromUtf8(rowText)
                                << QString::fromUtf8(mark);
        };
        add("decimal comma", Column::Length, "12,5", "12.5", "");
        add("grouped thousands", Column::Length, "1.234,5", "1234.5", "");
        // "." groups thousands here, and a field drops the grouping wherever it stands.
        add("a point groups", Column::Current, "12.5", "125", "");
        add("spaces around", Column::Voltage, " 400 ", "400", "");
        add("no number", Column::Length, "abc", "abc", "'abc' is not a valid floating point value");
        add("two decimal separators", Column::MaxDrop, "1,2,3", "1,2,3", "'1,2,3' is not a valid floating point value");
        // The tool's words for a value outside its column's range.
        add("drop above its range", Column::MaxDrop, "150", "150", "'150' is not a percent above 0 and below 100");
        add("ambient beyond the table", Column::Ambient, "70", "70",
            "'70' is above the table: no temperature factor for PVC above 60 deg C");
        add("a section the choice reads", Column::Section, "2,5", "2.5", "");
    }
    void typedText()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, rowText);
        QFETCH(QString, mark);
        CircuitPage page;
        page.setSeparators(kCommaDecimal);
        page.setRow(RowOf({{"length", "30"}, {"voltage", "230"}, {"current", "20"}, {"installation", "C"}}));
        Type(page, Column(column), typed);
        QCOMPARE(QString::fromStdString(page.row()[Column(column)]), rowText);
        const QString description = page.form()->editorOf(Column(column))->accessibleDescription();
        if (mark.isEmpty()) {
            QCOMPARE(description, QString());
            QVERIFY2(!page.results()->statusText().startsWith(QStringLiteral("Not computed")),
                qPrintable(page.results()->statusText()));
        } else {
            QCOMPARE(description, QStringLiteral("Not usable: %1").arg(mark));
            QVERIFY(page.results()->statusText().endsWith(mark));
            QCOMPARE(page.results()->sectionText(), QStringLiteral("—"));
        }
    }

    // A mended field loses its mark, and the results come back.
    void markGoesWhenMended()
    {
        CircuitPage page;
        page.setSeparators({".", ","});
        page.setRow(RowOf({{"length", "30"}, {"voltage", "230"}, {"current", "20"}, {"installation", "C"}}));
        Type(page, Column::Length, QStringLiteral("3x"));
        QVERIFY(!page.form()->editorOf(Column::Length)->accessibleDescription().isEmpty());
        Type(page, Column::Length, QStringLiteral("30"));
        QCOMPARE(page.form()->editorOf(Column::Length)->accessibleDescription(), QString());
        QCOMPARE(page.results()->sectionText(), QStringLiteral("2.5 mm²"));
    }

    // The row set is the row read back, the columns without a field
    // included, and the form shows its numbers with the user's separators.
    void rowRoundTrip()
    {
        CircuitPage page;
        page.setSeparators(kCommaDecimal);
        const schedule::CircuitRow row =
            RowOf({{"length", "12.5"}, {"voltage", "400"}, {"current", "32"}, {"phases", "3"}, {"installation", "E"},
                {"max_section", "240"}, {"max_parallel", "2"}, {"temperature", "60"}});
        page.setRow(row);
        QVERIFY(page.row() == row);
        QCOMPARE(qobject_cast<QLineEdit*>(page.form()->editorOf(Column::Length))->text(), QStringLiteral("12,5"));
        Type(page, Column::Current, QStringLiteral("40"));
        schedule::CircuitRow expected = row;
        expected[Column::Current] = "40";
        QVERIFY(page.row() == expected);
    }

    // Fields that mean something only beside another are off without it.
    void fieldsThatApply_data()
    {
        QTest::addColumn<QString>("installation");
        QTest::addColumn<bool>("soil");
        QTest::addColumn<bool>("arrangement");
        QTest::newRow("on a wall") << QStringLiteral("C") << false << true;
        QTest::newRow("in a duct in the ground") << QStringLiteral("D1") << true << false;
        QTest::newRow("directly in the ground") << QStringLiteral("D2") << true << false;
        QTest::newRow("none") << QStringLiteral("None (capacity not checked)") << false << false;
    }
    void fieldsThatApply()
    {
        QFETCH(QString, installation);
        QFETCH(bool, soil);
        QFETCH(bool, arrangement);
        CircuitPage page;
        Choose(qobject_cast<QComboBox*>(page.form()->editorOf(Column::Installation)), installation);
        QCOMPARE(page.form()->editorOf(Column::SoilResistivity)->isEnabled(), soil);
        QCOMPARE(page.form()->editorOf(Column::Arrangement)->isEnabled(), arrangement);
    }

    // The device's choice writes its type, and its curve where the earthing
    // system makes the curve count.
    void deviceColumns_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("earthing");
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("curve");
        QTest::newRow("breaker B in TN") << QStringLiteral("Breaker, curve B") << QStringLiteral("TN")
                                         << QStringLiteral("breaker") << QStringLiteral("B");
        QTest::newRow("breaker D, no earthing") << QStringLiteral("Breaker, curve D") << QStringLiteral("Not checked")
                                                << QStringLiteral("breaker") << QString();
        QTest::newRow("fuse in TT") << QStringLiteral("gG fuse") << QStringLiteral("TT") << QStringLiteral("fuse")
                                    << QString();
    }
    void deviceColumns()
    {
        QFETCH(QString, device);
        QFETCH(QString, earthing);
        QFETCH(QString, deviceType);
        QFETCH(QString, curve);
        CircuitPage page;
        Choose(qobject_cast<QComboBox*>(page.form()->editorOf(Column::Earthing)), earthing);
        Choose(page.form()->findChild<QComboBox*>(QStringLiteral("device")), device);
        Type(page, Column::ProtectiveDevice, QStringLiteral("16"));
        QCOMPARE(QString::fromStdString(page.row()[Column::ProtectiveDevice]), QStringLiteral("16"));
        QCOMPARE(QString::fromStdString(page.row()[Column::DeviceType]), deviceType);
        QCOMPARE(QString::fromStdString(page.row()[Column::Curve]), curve);
    }

    // The load by its power: the row holds the power and the power factor as
    // the tool's power column reads them, and the current's field shows the
    // current the results were computed with. 11 kW on three phases at 400 V
    // and 0.85 is 11000 / (√3 x 400 x 0.85) = 11000 / 588.897 = 18.679 A;
    // 2.3 kW on one phase at 230 V and 1 is 10 A.
    void loadByPower_data()
    {
        QTest::addColumn<QString>("phases");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("powerFactor");
        QTest::addColumn<QString>("kilowatts");
        QTest::addColumn<QString>("rowPower");
        QTest::addColumn<QString>("rowPowerFactor");
        QTest::addColumn<double>("amperes");
        QTest::newRow("three phases") << QStringLiteral("Three phases") << QStringLiteral("400")
                                      << QStringLiteral("0,85") << QStringLiteral("11") << QStringLiteral("11")
                                      << QStringLiteral("0.85") << 18.679;
        QTest::newRow("one phase") << QStringLiteral("Single phase") << QStringLiteral("230") << QStringLiteral("1")
                                   << QStringLiteral("2,3") << QStringLiteral("2.3") << QStringLiteral("1") << 10.0;
    }
    void loadByPower()
    {
        QFETCH(QString, phases);
        QFETCH(QString, voltage);
        QFETCH(QString, powerFactor);
        QFETCH(QString, kilowatts);
        QFETCH(QString, rowPower);
        QFETCH(QString, rowPowerFactor);
        QFETCH(double, amperes);
        CircuitPage page;
        page.setSeparators(kCommaDecimal);
        page.setRow(RowOf({{"length", "20"}, {"voltage", "230"}, {"current", "16"}, {"installation", "C"}}));
        Choose(qobject_cast<QComboBox*>(page.form()->editorOf(Column::Phases)), phases);
        Type(page, Column::Voltage, voltage);
        Choose(page.form()->findChild<QComboBox*>(QStringLiteral("loadBy")), QStringLiteral("Power and power factor"));
        QCOMPARE(QString::fromStdString(page.row()[Column::Current]), QString());
        Type(page, Column::Power, kilowatts);
        Type(page, Column::PowerFactor, powerFactor);
        QCOMPARE(QString::fromStdString(page.row()[Column::Power]), rowPower);
        QCOMPARE(QString::fromStdString(page.row()[Column::PowerFactor]), rowPowerFactor);
        QCOMPARE(QString::fromStdString(page.row()[Column::Current]), QString());
        auto* current = qobject_cast<QLineEdit*>(page.form()->editorOf(Column::Current));
        QVERIFY(current->isReadOnly());
        QVERIFY2(std::abs(GermanNumber(current->text()) - amperes) < 5e-4, qPrintable(current->text()));

        // Back to the current: the power goes, the current it gave stays.
        Choose(page.form()->findChild<QComboBox*>(QStringLiteral("loadBy")), QStringLiteral("Current"));
        QCOMPARE(QString::fromStdString(page.row()[Column::Power]), QString());
        QVERIFY(!current->isReadOnly());
        QVERIFY(std::abs(std::stod(page.row()[Column::Current]) - amperes) < 5e-4);
    }

    // A new circuit asks for what sizing needs without a mark; a field is
    // marked only once the user has emptied it. Each step types a text
    // ("length=30") or gives the load by its power ("power").
    void freshCircuit_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("marked");  // the fields' columns
        const QString fillIn = QStringLiteral("Fill in %1 to size the cable.");
        QTest::newRow("new circuit") << QStringList() << fillIn.arg(QStringLiteral("the length and the load current"))
                                     << QStringList();
        QTest::newRow("voltage emptied") << QStringList{QStringLiteral("length=30"), QStringLiteral("voltage=")}
                                         << fillIn.arg(QStringLiteral("the voltage and the load current"))
                                         << QStringList{QStringLiteral("voltage")};
        QTest::newRow("length typed and emptied")
            << QStringList{QStringLiteral("length=3"), QStringLiteral("length="), QStringLiteral("current=10")}
            << fillIn.arg(QStringLiteral("the length")) << QStringList{QStringLiteral("length")};
        QTest::newRow("by power") << QStringList{QStringLiteral("power")}
                                  << fillIn.arg(QStringLiteral("the length and the power")) << QStringList();
        QTest::newRow("all three missing") << QStringList{QStringLiteral("voltage=")}
                                           << fillIn.arg(QStringLiteral("the length, the voltage and the load current"))
                                           << QStringList{QStringLiteral("voltage")};
        // A refused text is marked at once, and nothing is computed from it.
        QTest::newRow("no number") << QStringList{QStringLiteral("length=x")}
                                   << QStringLiteral("Not computed: Length: 'x' is not a valid floating point value")
                                   << QStringList{QStringLiteral("length")};
        QTest::newRow("filled in") << QStringList{QStringLiteral("length=30"), QStringLiteral("current=20")}
                                   << QStringLiteral("Every check made is met.") << QStringList();
    }
    void freshCircuit()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, status);
        QFETCH(QStringList, marked);
        CircuitPage page;
        for (const QString& step : steps) {
            if (step == QStringLiteral("power")) {
                Choose(page.form()->findChild<QComboBox*>(QStringLiteral("loadBy")),
                    QStringLiteral("Power and power factor"));
                continue;
            }
            const QStringList parts = step.split(u'=');
            Type(page, ColumnNamed(parts[0]), parts[1]);
        }
        QCOMPARE(page.results()->statusText(), status);
        for (std::size_t i = 0; i < schedule::kInputColumnCount; ++i) {
            const QString name = QString::fromLatin1(schedule::kInputColumnNames[i]);
            QWidget* editor = page.form()->editorOf(Column(i));
            if (!editor)
                continue;
            const bool isMarked = !editor->accessibleDescription().isEmpty() &&
                editor->palette().color(QPalette::Base) != QPalette().color(QPalette::Base);
            QVERIFY2(isMarked == marked.contains(name), qPrintable(name + u' ' + editor->accessibleDescription()));
        }
        if (!status.startsWith(QStringLiteral("Every")))
            QCOMPARE(page.results()->sectionText(), QStringLiteral("—"));
    }

private:
    BoxGuard guard_;
};

}  // namespace wirecalc::test

QTEST_MAIN(wirecalc::test::CircuitFormTest)
#include "circuit_form_test.moc"
