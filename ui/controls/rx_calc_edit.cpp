// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/rx_calc_edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

#include <cmath>
#include <limits>

#include "calc/float_errors.h"
#include "calc/locale_separators.h"
#include "numeric_field/field_format.h"
#include "numeric_field/field_keystroke.h"
#include "numeric_field/field_number.h"
#include "ui/controls/calculator_glyph.h"
#include "ui/controls/calculator_popup.h"
#include "ui/controls/error_report.h"
#include "ui/controls/field_accessibility.h"
#include "ui/controls/field_beep.h"

namespace wirecalc::ui {
namespace {

constexpr int kButtonWidth = 17;

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QString ConversionErrorMessage(const QString& text, const LocaleSeparators& separators)
{
    const std::string normalized = NormalizeFieldText(Utf8(text), separators);
    return QStringLiteral("'%1' is not a valid floating point value").arg(FromUtf8(normalized));
}

// Leaving a field for another window, or for a menu of its own, is no
// leaving: the field keeps its editing state until the focus comes back.
bool LeavesTheField(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

bool IsAltDown(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Down && (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
}

bool IsEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Printable text that a key puts into a field (not a Ctrl or Meta shortcut).
bool IsTyping(const QKeyEvent* event)
{
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

}  // namespace

TRxCalcEdit::TRxCalcEdit(const LocaleSeparators& separators, QWidget* parent)
    : QWidget(parent), separators_(separators), edit_(new QLineEdit(this)), button_(new QToolButton(edit_))
{
    RegisterFieldAccessibility();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(edit_);

    edit_->setMaxLength(std::numeric_limits<int>::max());  // no length limit
    edit_->setAcceptDrops(false);                          // dropped text would bypass the field's rules
    edit_->setTextMargins(0, 0, kButtonWidth, 0);
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textChanged, this, [this] {
        if (!rewriting_ && mode_ == Mode::Editing)
            emit changed();
    });

    button_->setIcon(CalculatorGlyph());
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    button_->setAutoRaise(false);
    button_->setAccessibleName(CalculatorPopup::accessibleTitle());
    connect(button_, &QToolButton::clicked, this, [this] { RunGuarded([this] { buttonClicked(); }); });

    showDisplay();
}

// Made on first use: most fields never open their calculator, and start-up
// should not pay for four of them.
CalculatorPopup* TRxCalcEdit::calculatorPopup()
{
    if (popup_)
        return popup_;
    popup_ = new CalculatorPopup(this, separators_);
    connect(popup_, &CalculatorPopup::keyClicked, this, &TRxCalcEdit::pressCalculator);
    connect(popup_, &CalculatorPopup::pressedOutside, this, [this](QWidget* target) {
        if (target != button_)
            closeCalculator();
    });
    return popup_;
}

// ---- The value and the texts

Extended TRxCalcEdit::value()
{
    storeValue(ConvertFieldText(Utf8(text()), separators_).value_or(0.0L));
    return value_;
}

void TRxCalcEdit::setValue(Extended value)
{
    storeValue(value);
    setEditingText(editingTextOf(value), mode_ != Mode::Calculator);
}

void TRxCalcEdit::setDecimalPlaces(int places)
{
    decimalPlaces_ = std::max(places, 0);
}

void TRxCalcEdit::setDisplayFormat(const QString& format)
{
    displayFormat_ = format;
    if (mode_ == Mode::Display)
        showDisplay();
}

QString TRxCalcEdit::text() const
{
    return mode_ == Mode::Editing ? edit_->text() : editingText_;
}

void TRxCalcEdit::setAccessibleName(const QString& name)
{
    QWidget::setAccessibleName(name);
    edit_->setAccessibleName(name);
}

QString TRxCalcEdit::editingTextOf(Extended value) const
{
    if (value == 0.0L)
        return QString();  // ZeroEmpty
    return FromUtf8(FormatFieldNumber(value, EditingPattern(decimalPlaces_), separators_));
}

void TRxCalcEdit::setEditingText(const QString& text, bool notify)
{
    if (text == this->text())
        return;
    editingText_ = text;
    if (mode_ == Mode::Editing)
        showInEdit(text, Qt::AlignLeft);
    if (notify)
        emit changed();
}

void TRxCalcEdit::showInEdit(const QString& text, Qt::Alignment alignment)
{
    rewriting_ = true;
    if (edit_->text() != text)
        edit_->setText(text);
    edit_->setAlignment(alignment | Qt::AlignVCenter);
    rewriting_ = false;
}

void TRxCalcEdit::storeValue(Extended value)
{
    value_ = value;
    if (mode_ == Mode::Display)
        showDisplay();
}

void TRxCalcEdit::showDisplay()
{
    const std::string shown = FormatFieldNumber(value_, ParseNumberPattern(Utf8(displayFormat_)), separators_);
    showInEdit(FromUtf8(shown), Qt::AlignRight);
}

void TRxCalcEdit::placeButton()
{
    // Inside the edit box's frame, at its right end.
    const int frame = edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
    button_->setGeometry(edit_->width() - frame - kButtonWidth, frame, kButtonWidth, edit_->height() - 2 * frame);
}

// ---- Events of the edit box

bool TRxCalcEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edit_)
        return QWidget::eventFilter(watched, event);
    bool consumed = false;
    RunGuarded([&] {
        switch (event->type()) {
        case QEvent::KeyPress:
            consumed = handleKey(static_cast<QKeyEvent*>(event));
            break;
        case QEvent::FocusIn:
            handleFocusIn(static_cast<QFocusEvent*>(event));
            break;
        case QEvent::FocusOut:
            consumed = handleFocusOut(static_cast<QFocusEvent*>(event));
            break;
        case QEvent::ContextMenu:
            showContextMenu(static_cast<QContextMenuEvent*>(event));
            consumed = true;
            break;
        case QEvent::Resize:
            placeButton();
            break;
        case QEvent::MouseButtonRelease:
            // The middle button pastes the selection on X11: by the paste rule.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
                if (mode_ == Mode::Editing && QGuiApplication::clipboard()->supportsSelection())
                    paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
                consumed = true;
            }
            break;
        case QEvent::InputMethod:
            // Composed text is typed like keys; the composition itself is not shown.
            if (mode_ == Mode::Editing)
                type(static_cast<QInputMethodEvent*>(event)->commitString());
            consumed = true;
            break;
        default:
            break;
        }
    });
    return consumed;
}

// Keys that the edit box has no use for (Up, Down, Page Up...) end here, also
// while the calculator is open: they neither move the focus nor scroll the
// window.
void TRxCalcEdit::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void TRxCalcEdit::hideEvent(QHideEvent* event)
{
    closeCalculator();
    QWidget::hideEvent(event);
}

bool TRxCalcEdit::handleKey(QKeyEvent* event)
{
    if (mode_ == Mode::Calculator)
        return handleCalculatorKey(event);
    if (mode_ != Mode::Editing)
        return false;
    if (IsAltDown(event)) {
        openCalculator();
        return true;
    }
    if (IsEnter(event))
        return true;  // no character, no beep, and not the window's
    if (event->key() == Qt::Key_Escape) {
        revert();
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste(QGuiApplication::clipboard()->text());
        return true;
    }
    if (IsTyping(event)) {
        type(event->text());
        return true;
    }
    return false;  // editing and moving keys: Backspace, Delete and Cut are never refused
}

bool TRxCalcEdit::handleCalculatorKey(QKeyEvent* event)
{
    if (IsAltDown(event)) {
        takeResult(true);
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        closeCalculator();
        return true;
    }
    if (IsEnter(event)) {
        pressCalculator(CalculatorKey::Equals);
        return true;
    }
    if (event->key() == Qt::Key_Backspace) {
        pressCalculator(CalculatorKey::Backspace);
        return true;
    }
    if (IsTyping(event)) {
        if (const std::optional<CalculatorKey> key = CalculatorKeyFor(Utf8(event->text()), separators_))
            pressCalculator(*key);
        return true;
    }
    return false;  // Tab still leaves the field, which closes the calculator
}

void TRxCalcEdit::handleFocusIn(QFocusEvent* event)
{
    if (mode_ == Mode::Display)
        enter(event->reason());
}

bool TRxCalcEdit::handleFocusOut(QFocusEvent* event)
{
    closeCalculator();
    if (mode_ != Mode::Editing || !LeavesTheField(event->reason()))
        return false;
    if (ConvertFieldText(Utf8(edit_->text()), separators_) || !window()->isVisible() || !isEnabled()) {
        leave();
        return false;
    }
    // The text is no number: the field keeps the focus, and the error box
    // says why, with the text as it stands.
    storeValue(0.0L);
    edit_->setFocus(Qt::OtherFocusReason);
    ReportError(ConversionErrorMessage(edit_->text(), separators_));
    edit_->selectAll();
    return true;
}

void TRxCalcEdit::enter(Qt::FocusReason reason)
{
    editingText_ = editingTextOf(value_);
    mode_ = Mode::Editing;
    showInEdit(editingText_, Qt::AlignLeft);
    if (reason != Qt::MouseFocusReason)
        edit_->selectAll();
}

void TRxCalcEdit::leave()
{
    const std::optional<Extended> value = ConvertFieldText(Utf8(edit_->text()), separators_);
    editingText_ = value ? editingTextOf(*value) : edit_->text();
    mode_ = Mode::Display;
    storeValue(value.value_or(0.0L));
}

void TRxCalcEdit::showContextMenu(QContextMenuEvent* event)
{
    // The edit box's usual menu, with Paste going through the paste rule.
    const bool editable = mode_ == Mode::Editing;
    const bool selection = edit_->hasSelectedText();
    QMenu menu(edit_);
    auto add = [&](const QString& caption, QKeySequence::StandardKey key, bool enabled, auto&& run) {
        QAction* action = menu.addAction(caption + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [run] { RunGuarded(run); });
    };
    add(tr("&Undo"), QKeySequence::Undo, editable && edit_->isUndoAvailable(), [this] { edit_->undo(); });
    add(tr("&Redo"), QKeySequence::Redo, editable && edit_->isRedoAvailable(), [this] { edit_->redo(); });
    menu.addSeparator();
    add(tr("Cu&t"), QKeySequence::Cut, editable && selection, [this] { edit_->cut(); });
    add(tr("&Copy"), QKeySequence::Copy, selection, [this] { edit_->copy(); });
    add(tr("&Paste"), QKeySequence::Paste, editable && !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { paste(QGuiApplication::clipboard()->text()); });
    add(tr("Delete"), QKeySequence::Delete, editable && selection, [this] { edit_->del(); });
    menu.addSeparator();
    add(tr("Select All"), QKeySequence::SelectAll, !edit_->text().isEmpty(), [this] { edit_->selectAll(); });
    menu.exec(event->globalPos());
}

// ---- Typing, pasting, Escape

QString TRxCalcEdit::withSelectionReplaced(const QString& insertion) const
{
    QString result = edit_->text();
    if (edit_->hasSelectedText())
        result.replace(edit_->selectionStart(), edit_->selectionLength(), insertion);
    else
        result.insert(edit_->cursorPosition(), insertion);
    return result;
}

void TRxCalcEdit::type(const QString& typed)
{
    for (const char32_t character : typed.toUcs4()) {
        const QString put = FromUtf8(TypedFieldCharacter(Utf8(QString::fromUcs4(&character, 1)), separators_));
        if (put.isEmpty() || !AcceptsTypedFieldText(Utf8(withSelectionReplaced(put)), decimalPlaces_, separators_)) {
            FieldBeep();
            return;
        }
        edit_->insert(put);
    }
}

void TRxCalcEdit::paste(const QString& clipboardText)
{
    if (clipboardText.isEmpty())
        return;
    // Checked before it is inserted, so a refused paste changes nothing.
    if (!ConvertFieldText(Utf8(withSelectionReplaced(clipboardText)), separators_)) {
        FieldBeep();
        return;
    }
    edit_->insert(clipboardText);
}

void TRxCalcEdit::revert()
{
    setEditingText(editingTextOf(value_), true);
    edit_->selectAll();
}

// ---- The calculator

void TRxCalcEdit::buttonClicked()
{
    if (mode_ == Mode::Calculator) {
        takeResult(true);
        return;
    }
    if (!edit_->hasFocus())
        edit_->setFocus(Qt::OtherFocusReason);
    if (mode_ == Mode::Editing)
        openCalculator();
}

void TRxCalcEdit::openCalculator()
{
    const double start = static_cast<double>(ConvertFieldText(Utf8(text()), separators_).value_or(0.0L));
    if (std::isinf(start))
        throw EOverflow();  // the field's number is beyond the calculator's double range
    engine_ = CalculatorEngine(start);
    editingText_ = edit_->text();
    mode_ = Mode::Calculator;
    edit_->setReadOnly(true);
    showCalculatorText();
    calculatorPopup()->open();
}

void TRxCalcEdit::pressCalculator(CalculatorKey key)
{
    RunGuarded([this, key] {
        if (mode_ != Mode::Calculator)
            return;
        if (!engine_.Press(key))
            FieldBeep();
        showCalculatorText();
        if ((key == CalculatorKey::Equals || key == CalculatorKey::Percent) && !engine_.IsError())
            takeResult(false);
    });
}

void TRxCalcEdit::takeResult(bool completePending)
{
    if (completePending && !engine_.IsError())
        engine_.Press(CalculatorKey::Equals);
    const bool error = engine_.IsError();
    if (error)
        FieldBeep();
    const double result = error ? 0.0 : engine_.Value();
    const QString resultText = FromUtf8(CalculatorText(result, separators_));
    closeCalculator();
    setEditingText(resultText, true);
    // The result as the calculator showed it: 2.675 rounds to 2.68, although
    // the double nearest to it lies just below the half.
    setValue(ConvertFieldText(Utf8(resultText), separators_).value_or(result));
    edit_->selectAll();
}

void TRxCalcEdit::closeCalculator()
{
    if (mode_ != Mode::Calculator)
        return;
    mode_ = Mode::Editing;
    popup_->dismiss();
    edit_->setReadOnly(false);
    showInEdit(editingText_, Qt::AlignLeft);
    edit_->selectAll();
}

void TRxCalcEdit::showCalculatorText()
{
    showInEdit(FromUtf8(engine_.Text(separators_)), Qt::AlignLeft);
}

}  // namespace wirecalc::ui
