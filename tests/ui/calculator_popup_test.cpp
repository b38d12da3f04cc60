// SPDX-License-Identifier: GPL-3.0-or-later
// The drop-down calculator's window: every button is named for assistive
// technology and stands for its key; the field's button has two pictures.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "support/modal_guard.h"
#include "ui/controls/calculator_glyph.h"
#include "ui/controls/calculator_popup.h"

using wirecalc::CalculatorKey;
using wirecalc::ui::CalculatorPopup;

Q_DECLARE_METATYPE(wirecalc::CalculatorKey)

class CalculatorPopupTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttons_data();
    void buttons();
    void everyButtonNamed();
    void glyphHasTwoStates();

private:
    wirecalc::test::ModalGuard guard_;
    std::unique_ptr<QWidget> field_;
    CalculatorPopup* popup_ = nullptr;
};

void CalculatorPopupTest::init()
{
    field_ = std::make_unique<QWidget>();
    field_->resize(121, 21);
    field_->show();
    popup_ = new CalculatorPopup(field_.get());
    popup_->open();
}

void CalculatorPopupTest::cleanup()
{
    field_.reset();
    QVERIFY(!guard_.sawUnexpectedModal());
}

void CalculatorPopupTest::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<CalculatorKey>("key");
    for (int digit = 0; digit <= 9; ++digit)
        QTest::newRow(qPrintable(QString::number(digit)))
            << QString::number(digit) << static_cast<CalculatorKey>(static_cast<int>(CalculatorKey::Digit0) + digit);
    const std::pair<const char*, CalculatorKey> named[] = {
        {"Decimal separator", CalculatorKey::DecimalPoint}, {"Change sign", CalculatorKey::ChangeSign},
        {"Add", CalculatorKey::Add},           {"Subtract", CalculatorKey::Subtract},
        {"Multiply", CalculatorKey::Multiply}, {"Divide", CalculatorKey::Divide},
        {"Equals", CalculatorKey::Equals},     {"Percent", CalculatorKey::Percent},
        {"Square root", CalculatorKey::SquareRoot}, {"Reciprocal", CalculatorKey::Reciprocal},
        {"Clear", CalculatorKey::Clear},       {"Backspace", CalculatorKey::Backspace},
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
    QCOMPARE(clicked.first().first().value<CalculatorKey>(), key);
}

void CalculatorPopupTest::everyButtonNamed()
{
    const QList<QPushButton*> buttons = popup_->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 22);
    for (QPushButton* button : buttons)
        QVERIFY(!button->accessibleName().isEmpty());
}

void CalculatorPopupTest::glyphHasTwoStates()
{
    const QIcon glyph = wirecalc::ui::CalculatorGlyph();
    const QImage normal = glyph.pixmap(QSize(13, 13), QIcon::Normal).toImage();
    const QImage greyed = glyph.pixmap(QSize(13, 13), QIcon::Disabled).toImage();
    QVERIFY(!normal.isNull());
    QVERIFY(!greyed.isNull());
    QVERIFY(normal != greyed);
}

QTEST_MAIN(CalculatorPopupTest)
#include "calculator_popup_test.moc"
