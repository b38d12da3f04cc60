// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric field as a person uses it: keys, pastes and the calculator in,
// text, value, beeps and change signals out.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

#include "calc/locale_separators.h"
#include "support/guarded_ui_test.h"
#include "ui/app/error_display.h"
#include "ui/controls/rx_calc_edit.h"
#include "ui/controls/user_feedback.h"

using wirecalc::Extended;
using wirecalc::LocaleSeparators;
using wirecalc::ui::TRxCalcEdit;

// Sends keys, clicks and clipboard texts to a numeric field in a shown window and compares its
// text, value, beeps, change signals and reported errors. makeField() builds the window with the
// field and a plain line edit that takes the focus away from it; init() calls it with common
// settings, and tests that need other separators or places call it again. Tests then enter the
// field, act and often leave it, as conversion and rewriting happen on leaving. Signal spies are
// mostly created after the setup, so that its changes don't count.
class RxCalcEditTest : public wirecalc::test::GuardedUiTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void reading_data();
    void reading();
    void conversionErrorInTheRealBox();
    void typing_data();
    void typing();
    void deletingIsNeverRefused();
    void pasting_data();
    void pasting();
    void escapeAndEnter_data();
    void escapeAndEnter();
    void displayAndEditingText_data();
    void displayAndEditingText();
    void changedOnlyForRealChanges();
    void separatorChangeRewritesTheText_data();
    void separatorChangeRewritesTheText();
    void pastedTiesRoundAway_data();
    void pastedTiesRoundAway();
    void calculatorTakesItsResult_data();
    void calculatorTakesItsResult();
    void calculatorResultRoundsAsShown_data();
    void calculatorResultRoundsAsShown();
    void calculatorClosesWithoutChange_data();
    void calculatorClosesWithoutChange();
    void calculatorKeepsTheFocusAndIsReadOnly();
    void calculatorErrorTakenAsZero();
    void calculatorOverflow();
    void focusAndAccessibility();

private:
    void makeField(const LocaleSeparators& separators, int places = 2);
    // The line edit inside the field, which receives its focus; keys must go here, and focus is
    // checked here. It is looked up on each call because makeField() replaces the field.
    QLineEdit* edit() const { return qobject_cast<QLineEdit*>(field_->focusProxy()); }
    QToolButton* button() const { return field_->findChild<QToolButton*>(); }
    QPushButton* calculatorButton(const QString& name) const;
    // The Tab reason makes the line edit select its whole text, so the next key typed replaces
    // what the field held.
    void enterByKeyboard() { field_->setFocus(Qt::TabFocusReason); }
    // Moving the focus to the other edit makes the field convert its text, which may report an
    // error and take the focus back.
    void leave() { other_->setFocus(Qt::TabFocusReason); }

    // The field's; they outlive it. Errors reach the error box, which the
    // guard turns into a list; beeps are counted.
    LocaleSeparators separators_;
    int beeps_ = 0;
    const wirecalc::ui::UserFeedback feedback_{wirecalc::ui::ShowErrorMessage, [this] { ++beeps_; }};
    // Owns field_ and other_ as its Qt children; both pointers dangle once it is reset, until
    // makeField() sets them again.
    std::unique_ptr<QWidget> host_;
    TRxCalcEdit* field_ = nullptr;
    QLineEdit* other_ = nullptr;
};

void RxCalcEditTest::init()
{
    GuardedUiTest::init();
    // Qt Test runs all functions and data rows on one object, so the count of the previous run
    // would otherwise carry over.
    beeps_ = 0;
    makeField({".", ","});
}

void RxCalcEditTest::cleanup()
{
    // The field goes before the base's check, so an error reported during its destruction would
    // still be noticed.
    host_.reset();
    GuardedUiTest::cleanup();
}

// Replaces the window, so it can be called again within a test. Any display format, value or
// signal connection of the earlier field is lost and must be set after this call.
void RxCalcEditTest::makeField(const LocaleSeparators& separators, int places)
{
    // The old field refers to separators_, so it is destroyed before they change.
    host_.reset();
    separators_ = separators;
    host_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(host_.get());
    field_ = new TRxCalcEdit(separators_, feedback_, host_.get());
    field_->setDecimalPlaces(places);
    field_->setFixedSize(121, 21);
    other_ = new QLineEdit(host_.get());
    layout->addWidget(field_);
    layout->addWidget(other_);
    host_->show();
    // hasFocus() is true only in the active window, so the focus checks would fail if the test
    // went on before activation.
    QVERIFY(QTest::qWaitForWindowActive(host_.get()));
    other_->setFocus(Qt::OtherFocusReason);  // each test enters the field its own way
}

// Finds a calculator button by its accessible name, such as "7" or "Divide", among the field's
// descendants. Returns null if none has that name.
QPushButton* RxCalcEditTest::calculatorButton(const QString& name) const
{
    for (QPushButton* button : field_->findChildren<QPushButton*>())
        if (button->accessibleName() == name)
            return button;
    return nullptr;
}

// ---- Reading Value, and leaving a field whose text is no number

void RxCalcEditTest::reading_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("error");  // empty: leaving is allowed
    const QString none;
    QTest::newRow("empty") << "."
                           << ","
                           << "" << 0.0 << none;
    QTest::newRow("minus") << "."
                           << ","
                           << "-" << 0.0 << none;
    QTest::newRow("lone point") << "."
                                << ","
                                << "." << 0.0 << none;
    QTest::newRow("lone comma as decimal") << ","
                                           << "."
                                           << "," << 0.0 << none;
    // An exponent without digits is ignored rather than refused, so "1e" reads as 1; this is a
    // text a person passes through while typing "1e5".
    QTest::newRow("exponent without digits") << "."
                                             << ","
                                             << "1e" << 1.0 << none;
    QTest::newRow("exponent with sign only") << "."
                                             << ","
                                             << "1E-" << 1.0 << none;
    QTest::newRow("spaces around") << "."
                                   << ","
                                   << " 12 " << 12.0 << none;
    // A point that is not the thousands separator still reads as a decimal point, though the
    // decimal separator is a comma. In the next row it is the thousands separator and is dropped,
    // which turns "1.5" into 15.
    QTest::newRow("point, comma decimal, blank thousands") << ","
                                                           << " "
                                                           << "1.5" << 1.5 << none;
    QTest::newRow("point as thousands") << ","
                                        << "."
                                        << "1.5" << 15.0 << none;
    QTest::newRow("grouped") << "."
                             << ","
                             << "1,234.5" << 1234.5 << none;
    QTest::newRow("comma as thousands") << "."
                                        << ","
                                        << "1,5" << 15.0 << none;
    // Unlike a lone "-" or ".", which read as 0, a lone "+" is an error.
    QTest::newRow("lone plus") << "."
                               << ","
                               << "+" << 0.0 << "'+' is not a valid floating point value.";
    QTest::newRow("exponent alone") << "."
                                    << ","
                                    << "E5" << 0.0 << "'E5' is not a valid floating point value.";
    // The message quotes the text as it was converted: outer spaces trimmed and the thousands
    // separator dropped, so " 1,2x " becomes '12x'.
    QTest::newRow("normalised in the message") << "."
                                               << ","
                                               << " 1,2x " << 0.0 << "'12x' is not a valid floating point value.";
    // The largest 80-bit extended number is about 1.19E4932, so this one is out of range and gets
    // the same message as a text that is no number.
    QTest::newRow("beyond extended") << "."
                                     << ","
                                     << "1E4933" << 0.0 << "'1E4933' is not a valid floating point value.";
}

// Checks that reading the value is silent and that leaving is what reports an error. value() gives
// 0 for a text it can't convert, and the guard's list must hold a single message after leave().
void RxCalcEditTest::reading()
{
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, error);
    const QStringList expectedErrors = error.isEmpty() ? QStringList{} : QStringList{error};
    guard_.expectErrors(expectedErrors);
    makeField({decimal.toStdString(), thousands.toStdString()});
    enterByKeyboard();
    // Setting the text directly passes by the refusal of keys, so texts that can't be typed, such
    // as a lone "+", can be tested. It comes before the spy, which would otherwise count it.
    edit()->setText(text);
    QSignalSpy changes(field_, &TRxCalcEdit::changed);

    QCOMPARE(field_->value(), Extended(value));
    QCOMPARE(field_->text(), text);  // reading never changes the text
    leave();

    QCOMPARE(guard_.errors(), expectedErrors);
    if (error.isEmpty()) {
        QVERIFY(other_->hasFocus());
    } else {
        // A refused leave puts the focus back and selects the text unchanged, so that the person
        // can correct it or type over it.
        QVERIFY(edit()->hasFocus());
        QCOMPARE(field_->text(), text);
        QCOMPARE(edit()->selectedText(), text);
        QCOMPARE(field_->value(), Extended(0));
    }
    // Holds for both outcomes: neither reading, nor a refused leave, nor any rewriting on leaving
    // counts as a change.
    QCOMPARE(changes.count(), 0);
}

// Covers what the guard's list can't show: the error in an actual message box, which takes the
// focus from the window while the field is being left.
void RxCalcEditTest::conversionErrorInTheRealBox()
{
    enterByKeyboard();
    edit()->setText("E5");
    QString shown;
    // The inspector writes to a local by reference; this works because the box opens and closes
    // within leave(), before the local goes out of scope.
    guard_.expectRealBox([&](QWidget* box) { shown = static_cast<QMessageBox*>(box)->text(); });
    leave();
    QVERIFY(guard_.sawRealBox());
    QCOMPARE(shown, QString("'E5' is not a valid floating point value."));
    // Waits, because the window has to become active again after the box has closed before its
    // edit can have the focus.
    QTRY_VERIFY(edit()->hasFocus());
    QCOMPARE(edit()->selectedText(), QString("E5"));
    QCOMPARE(field_->text(), QString("E5"));
}

// ---- Typing

void RxCalcEditTest::typing_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    // The limit on decimals acts on each key: "1.23" fills two places, so the "4" is refused with
    // one beep.
    QTest::newRow("third decimal refused") << "."
                                           << "," << 2 << "1.234"
                                           << "1.23" << 1;
    // The limit covers the digits between the separator and the exponent; with "1.2E5" the "5" is
    // not a decimal and passes.
    QTest::newRow("exponent after decimals") << "."
                                             << "," << 2 << "1.2E5"
                                             << "1.2E5" << 0;
    QTest::newRow("negative") << "."
                              << "," << 2 << "-5"
                              << "-5" << 0;
    QTest::newRow("letter refused") << "."
                                    << "," << 2 << "12a"
                                    << "12" << 1;
    QTest::newRow("lone plus refused") << "."
                                       << "," << 2 << "+"
                                       << "" << 1;
    // 1E500 fits an extended number but 1E5000 does not, so the last "0" is the key refused.
    QTest::newRow("exponent stops at 500") << "."
                                           << "," << 2 << "1E5000"
                                           << "1E500" << 1;
    // The typed point is replaced by the decimal separator, for keyboards whose number pad gives a
    // point. Where the point is the thousands separator, as two rows below, it stays a point.
    QTest::newRow("point becomes comma") << ","
                                         << " " << 2 << "1.5"
                                         << "1,5" << 0;
    QTest::newRow("comma decimal") << ","
                                   << "." << 2 << "1,5"
                                   << "1,5" << 0;
    QTest::newRow("point is thousands") << ","
                                        << "." << 2 << "1.5"
                                        << "1.5" << 0;
    QTest::newRow("comma is thousands") << "."
                                        << "," << 2 << "1,5"
                                        << "1,5" << 0;
    QTest::newRow("three places") << "."
                                  << "," << 3 << "0.0015"
                                  << "0.001" << 1;
    // With no places the separator itself is still accepted; the digit after it is what gets
    // refused, leaving "1.".
    QTest::newRow("no places, no decimals") << "."
                                            << "," << 0 << "1.5"
                                            << "1." << 1;
    QTest::newRow("keys after a refusal still count") << "."
                                                      << "," << 2 << "1x2"
                                                      << "12" << 1;
}

void RxCalcEditTest::typing()
{
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);
    QFETCH(int, places);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    makeField({decimal.toStdString(), thousands.toStdString()}, places);
    enterByKeyboard();
    QSignalSpy changes(field_, &TRxCalcEdit::changed);

    // The field holds 0, which it edits as an empty text, so the result consists of the accepted
    // keys alone.
    QTest::keyClicks(edit(), keys);

    QCOMPARE(field_->text(), text);
    QCOMPARE(beeps_, beeps);
    // For "1x2" that means two signals and one beep: a refused key must not signal a change.
    QCOMPARE(changes.count(), text.size());  // one per accepted character
}

// Deleting may leave a text that typing would refuse. The seven changes are "1", "+1", "+", empty,
// "1", "12" and empty; moving the caret and selecting add none.
void RxCalcEditTest::deletingIsNeverRefused()
{
    enterByKeyboard();
    QSignalSpy changes(field_, &TRxCalcEdit::changed);
    QTest::keyClicks(edit(), "1");
    QTest::keyClick(edit(), Qt::Key_Home);
    // Accepted at the start because the whole text becomes "+1", a number; the check looks at the
    // resulting text, not at the key alone.
    QTest::keyClicks(edit(), "+");
    QTest::keyClick(edit(), Qt::Key_Delete);  // leaves a lone "+"
    QCOMPARE(field_->text(), QString("+"));
    QCOMPARE(field_->value(), Extended(0));
    QTest::keyClick(edit(), Qt::Key_Backspace);
    QCOMPARE(field_->text(), QString());
    QTest::keyClicks(edit(), "12");
    edit()->selectAll();
    QTest::keyClick(edit(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(field_->text(), QString());
    QCOMPARE(beeps_, 0);
    QCOMPARE(changes.count(), 7);
}

// ---- Pasting

void RxCalcEditTest::pasting_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("byMenu");  // the context menu's Paste, else Ctrl+V
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");  // refused: the 7 it held
    QTest::newRow("number") << "12.5" << false << true << 12.5;
    // A paste is not held to the number of places, unlike typing: all four decimals stay in the
    // text and in the value.
    QTest::newRow("more decimals than places") << "1.2345" << false << true << 1.2345;
    QTest::newRow("grouped") << "1,234.5" << false << true << 1234.5;
    QTest::newRow("no number") << "abc" << false << false << 7.0;
    QTest::newRow("beyond extended") << "1e99999" << false << false << 7.0;
    // A million zeros after the point make the number too small for an extended number, so it
    // reads as 0 and is accepted. In the next row they make it too large, and the paste is
    // refused.
    QTest::newRow("megabyte number") << "0." + QString(1 << 20, '0') + "1" << false << true << 0.0;
    QTest::newRow("megabyte beyond range") << "1" + QString(1 << 20, '0') << false << false << 7.0;
    QTest::newRow("megabyte no number") << QString(1 << 20, 'x') << false << false << 7.0;
    QTest::newRow("number by the menu") << "12.5" << true << true << 12.5;
    QTest::newRow("no number by the menu") << "abc" << true << false << 7.0;
}

// A paste is taken or refused as a whole. Refused, it beeps once and leaves the 7, although that
// text was selected for replacement; accepted, it signals one change however long the text is.
void RxCalcEditTest::pasting()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, byMenu);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    field_->setValue(7);
    enterByKeyboard();
    QGuiApplication::clipboard()->setText(clipboard);
    QSignalSpy changes(field_, &TRxCalcEdit::changed);

    edit()->selectAll();
    if (byMenu) {
        // Queued before the event is sent, because the comparisons follow sendEvent() directly:
        // Paste must be triggered while the menu is open within that call.
        QTimer::singleShot(0, this, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            // Matched by its beginning, since Qt may append the shortcut to the action's text.
            // This needs Qt's untranslated English texts.
            for (QAction* action : menu->actions())
                if (action->text().startsWith("&Paste"))
                    action->trigger();
            // trigger() runs the action but doesn't close the menu, whose event loop would
            // otherwise go on.
            menu->close();
        });
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2), edit()->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(edit(), &request);
    } else {
        QTest::keyClick(edit(), Qt::Key_V, Qt::ControlModifier);
    }

    QCOMPARE(field_->text(), accepted ? clipboard : QString("7"));
    QCOMPARE(beeps_, accepted ? 0 : 1);
    QCOMPARE(changes.count(), accepted ? 1 : 0);
    QCOMPARE(static_cast<double>(field_->value()), value);
}

// ---- Escape, Enter

void RxCalcEditTest::escapeAndEnter_data()
{
    // Escape writes the stored value back. Typing "5.5" makes three changes; if 12 is still
    // stored, restoring it is the fourth. If each change has stored the number, Escape finds 5.5,
    // the text stays as it is and no signal follows.
    QTest::addColumn<bool>("readAfterEachChange");  // as the window's change handlers do
    QTest::addColumn<QString>("textAfterEscape");
    QTest::addColumn<int>("changes");
    QTest::newRow("stored value untouched") << false << "12" << 4;
    QTest::newRow("stored value read on each change") << true << "5.5" << 3;
}

void RxCalcEditTest::escapeAndEnter()
{
    QFETCH(bool, readAfterEachChange);
    QFETCH(QString, textAfterEscape);
    QFETCH(int, changes);
    field_->setValue(12);
    if (readAfterEachChange)
        connect(field_, &TRxCalcEdit::changed, field_, [this] { field_->readAndStoreValue(); });
    enterByKeyboard();
    QSignalSpy spy(field_, &TRxCalcEdit::changed);

    QTest::keyClicks(edit(), "5.5");
    // Both Enter keys must leave the text alone and stay silent; the beep count is compared before
    // Escape to show this.
    QTest::keyClick(edit(), Qt::Key_Return);
    QTest::keyClick(edit(), Qt::Key_Enter);
    QCOMPARE(field_->text(), QString("5.5"));
    QCOMPARE(beeps_, 0);
    QTest::keyClick(edit(), Qt::Key_Escape);

    QCOMPARE(field_->text(), textAfterEscape);
    QCOMPARE(edit()->selectedText(), textAfterEscape);
    QCOMPARE(spy.count(), changes);
}

// ---- What the field shows with and without the focus

void RxCalcEditTest::displayAndEditingText_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");      // without the focus
    QTest::addColumn<QString>("editing");    // with it
    QTest::addColumn<QString>("reentered");  // with it again, once leaving has read the text
    // Zero is shown as "0" but edited as an empty text, so a person can type a number without
    // deleting anything first.
    QTest::newRow("zero") << "."
                          << "," << 2 << ",0.##" << 0.0 << "0"
                          << ""
                          << "";
    QTest::newRow("grouped") << "."
                             << "," << 2 << ",0.##" << 1234.567 << "1,234.57"
                             << "1234.57"
                             << "1234.57";
    QTest::newRow("blank grouping") << ","
                                    << " " << 2 << ",0.##" << 1234.5 << "1 234,5"
                                    << "1234,5"
                                    << "1234,5";
    QTest::newRow("three places") << "."
                                  << "," << 3 << ",0.###" << 0.001 << "0.001"
                                  << "0.001"
                                  << "0.001";
    QTest::newRow("rounded half away") << "."
                                       << "," << 2 << ",0.##" << 2.346 << "2.35"
                                       << "2.35"
                                       << "2.35";
    // At first entry the stored number is still 0.004, which is not zero, so its rounded text "0"
    // is edited. Leaving reads that "0" and stores zero, so the second entry finds an empty text.
    QTest::newRow("rounds to zero") << "."
                                    << "," << 2 << ",0.##" << 0.004 << "0"
                                    << "0"
                                    << "";
    // A number this large is written with an exponent, without grouping, and is the same text with
    // and without the focus.
    QTest::newRow("scientific") << "."
                                << "," << 2 << ",0.##" << 1.5e20 << "1.5E20"
                                << "1.5E20"
                                << "1.5E20";
}

void RxCalcEditTest::displayAndEditingText()
{
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);
    QFETCH(int, places);
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(QString, editing);
    QFETCH(QString, reentered);
    makeField({decimal.toStdString(), thousands.toStdString()}, places);
    field_->setDisplayFormat(format);
    field_->setValue(value);

    // edit() has what is visible, here the formatted number, while field_->text() gives the
    // editing text even without the focus. For 1234.567 these are "1,234.57" and "1234.57".
    QCOMPARE(edit()->text(), shown);
    QVERIFY(edit()->alignment() & Qt::AlignRight);
    QCOMPARE(field_->text(), editing);

    enterByKeyboard();
    QCOMPARE(edit()->text(), editing);
    QVERIFY(edit()->alignment() & Qt::AlignLeft);
    QCOMPARE(edit()->selectedText(), editing);

    leave();
    QCOMPARE(edit()->text(), shown);
    // The second entry is by mouse near the left edge, because a click must not select the text as
    // Tab does, and because leaving has stored the number read from the text.
    QTest::mouseClick(edit(), Qt::LeftButton, {}, QPoint(2, edit()->height() / 2));
    QCOMPARE(edit()->text(), reentered);
    QVERIFY(!edit()->hasSelectedText());  // entered by the mouse: the caret goes where clicked
}

// The six changes are one for the first setValue(12) and five for the keys of "1.2E1", the first
// of which replaces the selected "12". Equal values, entering and leaving add none.
void RxCalcEditTest::changedOnlyForRealChanges()
{
    QSignalSpy changes(field_, &TRxCalcEdit::changed);
    field_->setValue(12);
    field_->setValue(12);
    QCOMPARE(changes.count(), 1);
    // Two places round 12.001 to the text already there. A change is judged by the text, so no
    // signal follows.
    field_->setValue(12.001L);  // the text stays "12"
    QCOMPARE(changes.count(), 1);
    QCOMPARE(field_->value(), Extended(12));  // every read converts the text
    enterByKeyboard();
    leave();
    enterByKeyboard();
    QTest::keyClicks(edit(), "1.2E1");
    leave();  // rewritten as "12" on leaving, silently
    QCOMPARE(field_->text(), QString("12"));
    QCOMPARE(changes.count(), 6);
}

// The user makes "," the decimal separator and "." the thousands separator:
// "1234.5" would now read 12345, so the field writes its number again with
// the new ones, silently, as the number stays.
void RxCalcEditTest::separatorChangeRewritesTheText_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("wholeSelected");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("selected");
    // The display without the focus is grouped, so both separators swap: "1,234.5" becomes
    // "1.234,5". With the focus there is no grouping and just the decimal separator changes.
    QTest::newRow("without the focus") << false << false << "1.234,5"
                                       << "";
    QTest::newRow("focused, whole text selected") << true << true << "1234,5"
                                                  << "1234,5";
    QTest::newRow("focused, caret in the text") << true << false << "1234,5"
                                                << "";
}

void RxCalcEditTest::separatorChangeRewritesTheText()
{
    QFETCH(bool, focused);
    QFETCH(bool, wholeSelected);
    QFETCH(QString, shown);
    QFETCH(QString, selected);
    field_->setValue(1234.5);
    if (focused)
        enterByKeyboard();
    // Setting the caret also clears the selection that entering by Tab has made, so the rewrite
    // must not bring one back.
    if (!wholeSelected)
        edit()->setCursorPosition(2);
    QSignalSpy changes(field_, &TRxCalcEdit::changed);

    // The field refers to this object, so it has the new separators at once; the event then tells
    // it to rewrite its text. The application sends no such event here, so the test does.
    separators_ = {",", "."};
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(field_, &change);
    QCOMPARE(edit()->text(), shown);
    QCOMPARE(edit()->selectedText(), selected);
    QCOMPARE(field_->text(), QString("1234,5"));
    // Reading the old text with the new separators would give 12345; the number must survive the
    // rewrite.
    QCOMPARE(field_->value(), Extended(1234.5));
    QCOMPARE(changes.count(), 0);
}

// A number pasted with more decimals than the field shows is rounded as
// written, half away from zero, though its nearest extended number lies just
// below the half.
void RxCalcEditTest::pastedTiesRoundAway_data()
{
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");    // without the focus
    QTest::addColumn<QString>("editing");  // entered again
    QTest::newRow("0.0005 with three places") << 3 << ",0.###"
                                              << "0.0005"
                                              << "0.001"
                                              << "0.001";
    QTest::newRow("0.005 with two places") << 2 << ",0.##"
                                           << "0.005"
                                           << "0.01"
                                           << "0.01";
    QTest::newRow("1.005 with two places") << 2 << ",0.##"
                                           << "1.005"
                                           << "1.01"
                                           << "1.01";
    QTest::newRow("negative") << 3 << ",0.###"
                              << "-0.0005"
                              << "-0.001"
                              << "-0.001";
    QTest::newRow("grouped") << 3 << ",0.###"
                             << "123456.0005"
                             << "123,456.001"
                             << "123456.001";
    // Shown as "0" and edited as "0", not as an empty text, because the number stored on leaving
    // is 0.00049999 and not zero.
    QTest::newRow("just below the half as written") << 3 << ",0.###"
                                                    << "0.00049999"
                                                    << "0"
                                                    << "0";
}

void RxCalcEditTest::pastedTiesRoundAway()
{
    QFETCH(int, places);
    QFETCH(QString, format);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, editing);
    makeField({".", ","}, places);
    field_->setDisplayFormat(format);
    enterByKeyboard();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit(), Qt::Key_V, Qt::ControlModifier);
    // The paste keeps its decimals while the field has the focus; rounding waits for leave().
    QCOMPARE(field_->text(), pasted);

    leave();
    QCOMPARE(edit()->text(), shown);
    enterByKeyboard();
    QCOMPARE(field_->text(), editing);
}

// ---- The calculator

void RxCalcEditTest::calculatorTakesItsResult_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("keys and Enter") << "keys";
    QTest::newRow("buttons and =") << "buttons";
    QTest::newRow("keys and Alt+Down") << "alt";
    QTest::newRow("keys and the field's button") << "button";
}

// Takes 1/3 from the calculator in each of the ways that accept a result. Three rows never press
// "=", so closing the calculator must also complete the pending division.
void RxCalcEditTest::calculatorTakesItsResult()
{
    QFETCH(QString, how);
    enterByKeyboard();
    QSignalSpy changes(field_, &TRxCalcEdit::changed);
    QStringList texts;
    // Records the text at the moment of each signal, since the intermediate text is gone by the
    // time the calculator has closed.
    connect(field_, &TRxCalcEdit::changed, this, [&] { texts << field_->text(); });

    if (how == "buttons") {
        QTest::mouseClick(button(), Qt::LeftButton);
        QVERIFY(field_->isCalculatorOpen());
        // "Equals" both computes and takes the result, so the popup closes without another click.
        for (const char* name : {"1", "Divide", "3", "Equals"})
            QTest::mouseClick(calculatorButton(name), Qt::LeftButton);
    } else {
        QTest::keyClick(edit(), Qt::Key_Down, Qt::AltModifier);
        QVERIFY(field_->isCalculatorOpen());
        // An empty field starts the calculator at 0. The inner edit serves as its display while it
        // is open.
        QCOMPARE(edit()->text(), QString("0"));
        QTest::keyClicks(edit(), "1/3");
        QCOMPARE(changes.count(), 0);  // nothing fires while it is open
        if (how == "keys")
            QTest::keyClick(edit(), Qt::Key_Return);
        else if (how == "alt")
            QTest::keyClick(edit(), Qt::Key_Down, Qt::AltModifier);
        else
            QTest::mouseClick(button(), Qt::LeftButton);
    }

    QVERIFY(!field_->isCalculatorOpen());
    // The result arrives in two changes: first with the calculator's 15 digits, then rounded to
    // the field's two places.
    QCOMPARE(texts, (QStringList{"0.333333333333333", "0.33"}));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(field_->text(), QString("0.33"));
    // The value comes from the rounded text, so the remaining digits of one third are gone.
    QCOMPARE(field_->value(), 0.33L);
    QCOMPARE(edit()->selectedText(), QString("0.33"));
    QVERIFY(!edit()->isReadOnly());
    QCOMPARE(beeps_, 0);
}

// The result is rounded to the field's places as the calculator showed it,
// not from the double nearest to it, which may lie just below the half.
void RxCalcEditTest::calculatorResultRoundsAsShown_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("texts");  // as each change shows them
    // The double nearest to 2.675 is slightly smaller, so rounding it would give 2.67; rounding
    // the digits shown gives 2.68. The same holds for 1.005 in the rows below.
    QTest::newRow("2.675") << "2.675=" << QStringList{"2.675", "2.68"};
    QTest::newRow("1.005") << "1.005=" << QStringList{"1.005", "1.01"};
    // The "_" key changes the sign in the calculator, and the tie is rounded away from zero on the
    // negative side too.
    QTest::newRow("negative") << "1.005_=" << QStringList{"-1.005", "-1.01"};
    QTest::newRow("computed") << "2.01*0.5=" << QStringList{"1.005", "1.01"};
    // 1.00499 rounds down to 1.00, and the field writes no trailing zeros.
    QTest::newRow("below the half") << "1.00499=" << QStringList{"1.00499", "1"};
}

void RxCalcEditTest::calculatorResultRoundsAsShown()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, texts);
    enterByKeyboard();
    QStringList changes;
    connect(field_, &TRxCalcEdit::changed, this, [&] { changes << field_->text(); });
    QTest::keyClick(edit(), Qt::Key_Down, Qt::AltModifier);
    QTest::keyClicks(edit(), keys);

    QVERIFY(!field_->isCalculatorOpen());
    QCOMPARE(changes, texts);
}

void RxCalcEditTest::calculatorClosesWithoutChange_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("click outside") << "outside";
    QTest::newRow("press in the text") << "text";
    QTest::newRow("focus lost") << "focus";
}

void RxCalcEditTest::calculatorClosesWithoutChange()
{
    QFETCH(QString, how);
    field_->setValue(5);
    enterByKeyboard();
    QSignalSpy changes(field_, &TRxCalcEdit::changed);
    QTest::keyClick(edit(), Qt::Key_Down, Qt::AltModifier);
    // Leaves a multiplication pending: taking the result by mistake would put 81 into the field,
    // which can't be confused with its own 5.
    QTest::keyClicks(edit(), "9*9");
    QCOMPARE(edit()->text(), QString("9"));

    if (how == "escape")
        QTest::keyClick(edit(), Qt::Key_Escape);
    else if (how == "outside")
        QTest::mouseClick(other_, Qt::LeftButton);
    else if (how == "text")
        QTest::mouseClick(edit(), Qt::LeftButton, {}, QPoint(3, 3));
    else
        leave();

    // Closing without a result must also end the calculator's hold on the edit: its display gives
    // way to the field's text and typing is possible again.
    QVERIFY(!field_->isCalculatorOpen());
    QCOMPARE(field_->text(), QString("5"));
    QCOMPARE(changes.count(), 0);
    QVERIFY(!edit()->isReadOnly());
}

void RxCalcEditTest::calculatorKeepsTheFocusAndIsReadOnly()
{
    field_->setValue(2);
    QTest::mouseClick(button(), Qt::LeftButton);  // enters the field too, all selected
    QVERIFY(field_->isCalculatorOpen());
    QVERIFY(edit()->hasFocus());
    QVERIFY(edit()->isReadOnly());
    QTest::mouseClick(calculatorButton("Square root"), Qt::LeftButton);
    QVERIFY(edit()->hasFocus());
    // Fifteen significant digits give 1.41421356237310, and the final zero is dropped.
    QCOMPARE(edit()->text(), QString("1.4142135623731"));
    QCOMPARE(field_->text(), QString("2"));  // the field's own text waits for the result

    // Under the field, or above it when the screen has no room below.
    QWidget* popup = calculatorButton("Equals")->window();
    // The popup's first row is the one just below the field's last.
    QCOMPARE(popup->geometry().top(), field_->mapToGlobal(QPoint(0, field_->height())).y());
    QTest::keyClick(edit(), Qt::Key_Escape);
    const QRect screen = host_->screen()->availableGeometry();
    // Puts the last row of the window's frame on the last row of the screen. The + 1 is needed
    // because QRect::bottom() is the last row inside the rectangle, not the one after it.
    host_->move(host_->x(), screen.bottom() - host_->frameGeometry().height() + 1);
    QTest::keyClick(edit(), Qt::Key_Down, Qt::AltModifier);
    // Opened again without room below, the popup ends directly above the field's first row. The
    // pointer from the first opening is still used, so closing must not delete the popup.
    QCOMPARE(popup->geometry().bottom() + 1, field_->mapToGlobal(QPoint(0, 0)).y());
}

// Division by zero is an error state of the calculator, which beeps and reports nothing to the
// error display. It beeps at the division, at the refused "7" and when closing takes 0 as the
// result.
void RxCalcEditTest::calculatorErrorTakenAsZero()
{
    field_->setValue(5);
    enterByKeyboard();
    QSignalSpy changes(field_, &TRxCalcEdit::changed);
    QTest::keyClick(edit(), Qt::Key_Down, Qt::AltModifier);
    QTest::keyClicks(edit(), "1/0=");
    QVERIFY(field_->isCalculatorOpen());  // "=" takes no result in the error state
    QCOMPARE(edit()->text(), QString("Error"));
    QCOMPARE(beeps_, 1);
    QTest::keyClicks(edit(), "7");
    QCOMPARE(beeps_, 2);
    QTest::keyClick(edit(), Qt::Key_Down, Qt::AltModifier);

    QVERIFY(!field_->isCalculatorOpen());
    QCOMPARE(beeps_, 3);
    QCOMPARE(field_->text(), QString());
    QCOMPARE(field_->value(), Extended(0));
    // These are the same two steps as for an ordinary result; zero then becomes the empty editing
    // text.
    QCOMPARE(changes.count(), 2);  // "0", then empty
}

void RxCalcEditTest::calculatorOverflow()
{
    const QString overflow = "Floating point overflow.";
    // Both errors are announced at the start, because the check at the end compares the whole
    // list.
    guard_.expectErrors({overflow, overflow});
    field_->setValue(1e300L);
    enterByKeyboard();
    QTest::keyClick(edit(), Qt::Key_Down, Qt::AltModifier);
    // With no second number entered, "=" multiplies the shown number by itself: 1E300 squared is
    // 1E600, beyond a double's limit of about 1.8E308.
    QTest::keyClicks(edit(), "*=");
    QCOMPARE(guard_.errors(), QStringList{overflow});
    QTest::keyClick(edit(), Qt::Key_Escape);
    QCOMPARE(field_->text(), QString("1E300"));

    // The field can hold this number as an extended one, but the calculator can't start from it,
    // so opening reports the error and leaves it closed.
    field_->setValue(1e400L);  // beyond the calculator's double range
    QTest::keyClick(edit(), Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(guard_.errors(), (QStringList{overflow, overflow}));
    QVERIFY(!field_->isCalculatorOpen());
}

// ---- Focus and assistive technology

void RxCalcEditTest::focusAndAccessibility()
{
    // The two calls make a closed circle of field and edit, so the single Tab pressed in the field
    // shows that its button is no stop of its own.
    QWidget::setTabOrder(other_, field_);
    QWidget::setTabOrder(field_, other_);
    other_->setFocus(Qt::TabFocusReason);
    QTest::keyClick(other_, Qt::Key_Tab);
    QVERIFY(edit()->hasFocus());
    QTest::keyClick(edit(), Qt::Key_Tab);
    QVERIFY(other_->hasFocus());

    // Set on the outer field but expected on the inner edit, where the focus lands and a screen
    // reader looks for the name.
    field_->setAccessibleName("Длина провода, м");
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(edit());
    QCOMPARE(text->role(), QAccessible::EditableText);
    QCOMPARE(text->text(QAccessible::Name), QString("Длина провода, м"));
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(field_);
    QVERIFY(frame->text(QAccessible::Name).isEmpty());  // the name is met once, on the text
    QVERIFY(!frame->state().focusable);
    QVERIFY(!QAccessible::queryAccessibleInterface(button())->text(QAccessible::Name).isEmpty());
}

QTEST_MAIN(RxCalcEditTest)
#include "rx_calc_edit_test.moc"
