// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit's form: what a typed text puts into the row, the marks of a
// text that cannot be used, the fields that apply, and no box ever.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <charconv>
#include <cmath>

#include "ui/sizing/circuit_results.h"
#include "ui_sizing/circuit_test_support.h"

namespace wirecalc::test {

using ui::sizing::CircuitPage;

// A German user's separators: "," decimal, "." thousands.
const LocaleSeparators kCommaDecimal{",", "."};

class CircuitFormTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(!guard_.sawDialog()); }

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

    // The load by its power: 11 kW on three phases at 400 V and 0.85 is
    // 11000 / (√3 x 400 x 0.85) = 11000 / 588.897 = 18.6790 A; 2.3 kW on one phase at 230 V, 10 A.
    void currentFromPower_data()
    {
        QTest::addColumn<QString>("phases");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("powerFactor");
        QTest::addColumn<QString>("kilowatts");
        QTest::addColumn<double>("amperes");
        QTest::newRow("three phases") << QStringLiteral("Three phases") << QStringLiteral("400")
                                      << QStringLiteral("0,85") << QStringLiteral("11") << 18.6790;
        QTest::newRow("one phase") << QStringLiteral("Single phase") << QStringLiteral("230") << QString()
                                   << QStringLiteral("2,3") << 10.0;
    }
    void currentFromPower()
    {
        QFETCH(QString, phases);
        QFETCH(QString, voltage);
        QFETCH(QString, powerFactor);
        QFETCH(QString, kilowatts);
        QFETCH(double, amperes);
        CircuitPage page;
        page.setSeparators(kCommaDecimal);
        Choose(qobject_cast<QComboBox*>(page.form()->editorOf(Column::Phases)), phases);
        Type(page, Column::Voltage, voltage);
        Type(page, Column::PowerFactor, powerFactor);
        Choose(page.form()->findChild<QComboBox*>(QStringLiteral("loadBy")), QStringLiteral("Power and power factor"));
        auto* power = page.form()->findChild<QLineEdit*>(QStringLiteral("power"));
        QVERIFY(power && power->isEnabled());
        power->setFocus();
        QTest::keyClicks(power, kilowatts);
        const std::string& text = page.row()[Column::Current];
        double current = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), current);
        QVERIFY2(std::abs(current - amperes) < 1e-4, page.row()[Column::Current].c_str());
    }

private:
    DialogGuard guard_;
};

}  // namespace wirecalc::test

QTEST_MAIN(wirecalc::test::CircuitFormTest)
#include "circuit_form_test.moc"
