// SPDX-License-Identifier: GPL-3.0-or-later
// 100,000 random keystrokes and clicks over the window, from a fixed seed,
// with the error box intercepted, and a shorter round with a comma and a
// space for separators. The program must survive them all,
// CalcState must never hold an infinity or a NaN, every error box must say
// one of the program's known messages, and the result boxes may
// change only when a calculation completes, then to its results.
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <random>

#include "calc/calc_state.h"
#include "calc/format_result.h"
#include "support/form_driver.h"
#include "support/modal_guard.h"
#include "support/scoped_restore.h"

using wirecalc::test::ModalGuard;

namespace {

QStringList ResultTexts(const wirecalc::ui::TForm1& form)
{
    return {form.Panel3->text(), form.Panel2->text(), form.Panel6->text()};
}

QStringList TextsOfResults(const wirecalc::CalcState& state, const wirecalc::LocaleSeparators& separators)
{
    QStringList texts;
    for (const float value : {state.WireResistance, state.VoltageDrop, state.LoadVoltage})
        texts.append(QString::fromStdString(wirecalc::FormatResult(value, separators)));
    return texts;
}

bool IsCalculationError(const QString& shown)
{
    return shown == QLatin1String("Floating point division by zero.") ||
        shown == QLatin1String("Invalid floating point operation.") ||
        shown == QLatin1String("Floating point overflow.");
}

// A field left with a text that is no number; the quoted text may hold
// anything that was typed or pasted.
bool IsConversionError(const QString& shown)
{
    static const QRegularExpression message(QStringLiteral("^'.*' is not a valid floating point value\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    return message.match(shown).hasMatch();
}

struct Keystroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Mostly what goes into numbers, then the keys that move, press, open the
// calculator or edit through the clipboard.
const Keystroke kKeystrokes[] = {
    {Qt::Key_0},
    {Qt::Key_1},
    {Qt::Key_2},
    {Qt::Key_3},
    {Qt::Key_4},
    {Qt::Key_5},
    {Qt::Key_6},
    {Qt::Key_7},
    {Qt::Key_8},
    {Qt::Key_9},
    {Qt::Key_0},
    {Qt::Key_1},
    {Qt::Key_9},
    {Qt::Key_Period},
    {Qt::Key_Comma},
    {Qt::Key_E},
    {Qt::Key_E, Qt::ShiftModifier},
    {Qt::Key_Minus},
    {Qt::Key_Plus},
    {Qt::Key_Space},
    {Qt::Key_A},
    {Qt::Key_Q},
    {Qt::Key_R},
    {Qt::Key_Underscore},
    {Qt::Key_Equal},
    {Qt::Key_Percent},
    {Qt::Key_Asterisk},
    {Qt::Key_Slash},
    {Qt::Key_C},
    {Qt::Key_Backspace},
    {Qt::Key_Backspace},
    {Qt::Key_Delete},
    {Qt::Key_Tab},
    {Qt::Key_Tab},
    {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Left},
    {Qt::Key_Right},
    {Qt::Key_Up},
    {Qt::Key_Down},
    {Qt::Key_Home},
    {Qt::Key_End},
    {Qt::Key_Return},
    {Qt::Key_Return},
    {Qt::Key_Enter, Qt::KeypadModifier},
    {Qt::Key_Escape},
    {Qt::Key_Down, Qt::AltModifier},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_F4, Qt::AltModifier},
};

// The offscreen platform cannot raise the calculator's pop-up; it says so
// each time, which would bury the test's own output.
QtMessageHandler previousHandler = nullptr;

void DropPlatformLimits(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, message);
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void randomKeystrokesAndClicks_data();
    void randomKeystrokesAndClicks();
};

// The separators the window is given; the results are expected in the same.
// The second round is shorter: its paths through the window are the first
// round's but for the key that types the decimal separator, and a sanitized
// run of the long round takes minutes.
void SoakTest::randomKeystrokesAndClicks_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::addColumn<int>("actions");
    QTest::newRow("point and comma") << "."
                                     << "," << 100'000;
    QTest::newRow("comma and space") << ","
                                     << " " << 20'000;
}

void SoakTest::randomKeystrokesAndClicks()
{
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);
    QFETCH(int, actions);
    const wirecalc::LocaleSeparators separators{decimal.toStdString(), thousands.toStdString()};
    previousHandler = qInstallMessageHandler(DropPlatformLimits);
    const wirecalc::test::AtScopeExit restoreHandler([] { qInstallMessageHandler(previousHandler); });
    ModalGuard guard;
    auto form = wirecalc::test::ShowFreshForm(separators);
    QVERIFY(form);
    const wirecalc::CalcState& state = form->state;

    // The boxes as they should read; only a completed calculation changes them.
    QStringList expected = ResultTexts(*form);
    QStringList atPress;
    qsizetype errorsAtPress = 0;
    qsizetype errorsChecked = 0;
    QString violation;
    int step = 0;
    int calculations = 0;
    const auto fail = [&](const QString& what) {
        if (violation.isEmpty())
            violation = QStringLiteral("action %1: %2").arg(step).arg(what);
    };
    QObject::connect(form->Button1, &QPushButton::pressed, [&] {
        atPress = ResultTexts(*form);
        errorsAtPress = guard.errors().size();
    });
    // Connected after Button1Click, so it runs when the handler is done.
    QObject::connect(form->Button1, &QPushButton::clicked, [&] {
        const QStringList newErrors = guard.errors().mid(errorsAtPress);
        const bool failed = std::any_of(newErrors.begin(), newErrors.end(), IsCalculationError);
        if (failed && ResultTexts(*form) != atPress)
            fail(QStringLiteral("a failed calculation changed the result boxes"));
        if (!failed && ResultTexts(*form) != TextsOfResults(state, separators))
            fail(QStringLiteral("the boxes do not show the completed calculation"));
        expected = ResultTexts(*form);
        ++calculations;
    });

    std::mt19937 random(20'240'611);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<std::size_t> keystroke(0, std::size(kKeystrokes) - 1);
    for (step = 0; step < actions && violation.isEmpty(); ++step) {
        QWidget* popup = QApplication::activePopupWidget();
        if (percent(random) < 65) {
            const Keystroke& chosen = kKeystrokes[keystroke(random)];
            wirecalc::test::PressKey(*form, chosen.key, chosen.modifiers);
        } else {
            QWidget* target = popup && percent(random) < 70 ? popup : form.get();
            const QPoint point(std::uniform_int_distribution<int>(0, target->width() - 1)(random),
                std::uniform_int_distribution<int>(0, target->height() - 1)(random));
            QTest::mouseClick(target->windowHandle(), Qt::LeftButton, {}, point);
        }
        if (step % 256 == 0)
            QCoreApplication::processEvents();
        if (!wirecalc::test::AllFinite(state))
            fail(QStringLiteral("CalcState holds an infinity or a NaN"));
        if (ResultTexts(*form) != expected)
            fail(QStringLiteral("the result boxes changed without a calculation"));
        if (!form->isVisible())
            fail(QStringLiteral("the window closed"));
        for (; errorsChecked < guard.errors().size(); ++errorsChecked) {
            const QString& shown = guard.errors()[errorsChecked];
            if (!IsCalculationError(shown) && !IsConversionError(shown))
                fail(QStringLiteral("an error box no input leads to: %1").arg(shown));
        }
    }

    QVERIFY2(violation.isEmpty(), qPrintable(violation));
    QVERIFY(!guard.sawUnexpectedModal());
    QVERIFY(calculations > 100);
    qInfo("%d actions, %d calculations, %lld errors shown", step, calculations,
        static_cast<long long>(guard.errors().size()));
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
