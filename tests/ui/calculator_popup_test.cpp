// SPDX-License-Identifier: GPL-3.0-or-later
// The drop-down calculator's window: every button is named for assistive
// technology and stands for its key; the field's button has two pictures.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "support/guarded_ui_test.h"
#include "ui/controls/calculator_glyph.h"
#include "ui/controls/calculator_popup.h"

using wirecalc::CalculatorKey;
using wirecalc::ui::CalculatorPopup;

// Opens a new calculator on a bare widget for each test function and data row, clicks buttons
// found by their accessible names and compares the key that the popup's signal carries. The icon
// test needs no popup and checks two images pixel by pixel. Declaring the metatype lets a key
// travel in a QVariant, both through the data table and through QSignalSpy.
Q_DECLARE_METATYPE(wirecalc::CalculatorKey)

class CalculatorPopupTest : public wirecalc::test::GuardedUiTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttons_data();
    void buttons();
    void everyButtonNamed();
    void glyphHasTwoStates();

private:
    const wirecalc::LocaleSeparators separators_;
    std::unique_ptr<QWidget> field_;
    CalculatorPopup* popup_ = nullptr;
};

void CalculatorPopupTest::init()
{
    // This init() hides the base's slot, and Qt Test calls just one, so the base's must be called
    // by name.
    GuardedUiTest::init();
    field_ = std::make_unique<QWidget>();
    field_->resize(121, 21);
    field_->show();
    popup_ = new CalculatorPopup(field_.get(), separators_);
    popup_->open();
}

void CalculatorPopupTest::cleanup()
{
    field_.reset();
    GuardedUiTest::cleanup();
}

void CalculatorPopupTest::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<CalculatorKey>("key");
    // Adding the digit to Digit0 relies on the ten digit keys being consecutive in the enum: row
    // "7" expects Digit0 + 7.
    for (int digit = 0; digit <= 9; ++digit)
        QTest::newRow(qPrintable(QString::number(digit)))
            << QString::number(digit) << static_cast<CalculatorKey>(static_cast<int>(CalculatorKey::Digit0) + digit);
    const std::pair<const char*, CalculatorKey> named[] = {
        {"Decimal separator", CalculatorKey::DecimalPoint},
        {"Change sign", CalculatorKey::ChangeSign},
        {"Add", CalculatorKey::Add},
        {"Subtract", CalculatorKey::Subtract},
        {"Multiply", CalculatorKey::Multiply},
        {"Divide", CalculatorKey::Divide},
        {"Equals", CalculatorKey::Equals},
        {"Percent", CalculatorKey::Percent},
        {"Square root", CalculatorKey::SquareRoot},
        {"Reciprocal", CalculatorKey::Reciprocal},
        {"Clear", CalculatorKey::Clear},
        {"Backspace", CalculatorKey::Backspace},
    };
    for (const auto& [name, key] : named)
        QTest::newRow(name) << QString(name) << key;
}

void CalculatorPopupTest::buttons()
{
    QFETCH(QString, name);
    QFETCH(CalculatorKey, key);
    QPushButton* found = nullptr;
    for (QPushButton* button : popup_->findChildren<QPushButton*>())
        if (button->accessibleName() == name)
            found = button;
    QVERIFY(found);
    QCOMPARE(found->focusPolicy(), Qt::NoFocus);  // the field keeps the focus
    QSignalSpy clicked(popup_, &CalculatorPopup::keyClicked);
    QTest::mouseClick(found, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // The signal's first argument is the key; comparing it catches two buttons whose names or keys
    // are swapped.
    QCOMPARE(clicked.first().first().value<CalculatorKey>(), key);
}

void CalculatorPopupTest::everyButtonNamed()
{
    const QList<QPushButton*> buttons = popup_->findChildren<QPushButton*>();
    // Ten digits and the twelve named keys of buttons_data(); a new button needs a row there and a
    // new count here.
    QCOMPARE(buttons.size(), 22);
    for (QPushButton* button : buttons)
        QVERIFY(!button->accessibleName().isEmpty());
}

// The normal picture is black on transparent; the greyed one draws the same
// pixels grey, over a white relief one pixel down and right.
void CalculatorPopupTest::glyphHasTwoStates()
{
    const QIcon glyph = wirecalc::ui::CalculatorGlyph();
    const QImage normal = glyph.pixmap(QSize(13, 13), QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage greyed = glyph.pixmap(QSize(13, 13), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(normal.size(), QSize(13, 13));
    QCOMPARE(greyed.size(), QSize(13, 13));
    const QRgb black = qRgb(0, 0, 0), grey = qRgb(128, 128, 128), white = qRgb(255, 255, 255);
    // The validity check matters for the relief below, which asks for x - 1 and y - 1 and so
    // reaches -1 in the first row and column.
    const auto drawn = [&](int x, int y) { return normal.valid(x, y) && normal.pixel(x, y) == black; };
    int blackPixels = 0, whitePixels = 0;
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 13; ++x) {
            const QRgb pixel = normal.pixel(x, y);
            QVERIFY2(pixel == black || qAlpha(pixel) == 0, qPrintable(QString("normal %1,%2").arg(x).arg(y)));
            // Grey wins over white where the picture and its relief overlap. The black pixel at
            // (1, 0) turns grey and makes (2, 1) white unless that one is drawn too. 0 can stand
            // for transparent because qRgb() colours are opaque and so never 0.
            const QRgb expected = drawn(x, y) ? grey : drawn(x - 1, y - 1) ? white : 0;
            if (expected)
                QCOMPARE(greyed.pixel(x, y), expected);
            else
                QCOMPARE(qAlpha(greyed.pixel(x, y)), 0);
            blackPixels += drawn(x, y);
            whitePixels += expected == white;
        }
    }
    QVERIFY(blackPixels > 30);  // the body's outline alone has 44
    QVERIFY(whitePixels > 0);
    QVERIFY(drawn(1, 0));  // the body's top left corner
}

QTEST_MAIN(CalculatorPopupTest)
#include "calculator_popup_test.moc"
