// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/rx_calc_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/controls/calculator_button.h"
#include "ui/controls/calculator_popup.h"
#include "ui/controls/field_accessibility.h"
#include "ui/controls/field_context_menu.h"
#include "ui/controls/field_edit_box.h"
#include "ui/controls/field_events.h"

namespace wirecalc::ui {
namespace {

// Passes the events of an edit box to a model and shows what the model answers. The event filter
// sends keys, pastes, composed text and focus changes of edit_ to model_; act() carries out the
// returned outcome and uses refresh() to bring the shown text, the popup and the changed() signal
// in line with the model. Mode and value live in model_, so the methods change the model first and
// refresh afterwards.
std::string Utf8(const QString& text)
{
    return text.toStdString();
}

}  // namespace

TRxCalcEdit::TRxCalcEdit(const LocaleSeparators& separators, const UserFeedback& feedback, QWidget* parent)
    : QWidget(parent),
      feedback_(feedback),
      model_(separators),
      edit_(new FieldEditBox(this)),
      button_(new CalculatorButton(edit_))
{
    RegisterFieldAccessibility();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to this widget lands in the edit box, so the focus events to handle are those
    // the filter sees on edit_.
    setFocusProxy(edit_);

    edit_->installEventFilter(this);
    connect(edit_, &FieldEditBox::edited, this, [this](const QString& text) {
        // No refresh here: the box already holds the text the user typed.
        if (model_.userEdited(Utf8(text)))
            emit changed();
    });

    connect(button_, &QToolButton::clicked, this, [this] {
        RunGuarded(feedback_, [this] {
            // Focus comes first, so that the FocusIn handler can call model_.enter() before the
            // model is told of the click.
            if (!edit_->hasFocus())
                edit_->setFocus(Qt::OtherFocusReason);
            act(model_.clickButton());
        });
    });

    refresh();
}

Extended TRxCalcEdit::readAndStoreValue()
{
    const Extended value = model_.readAndStoreValue();
    // Refreshes without the changed flag, so a change handler that reads the field through this
    // method does not set itself off again.
    refresh();
    return value;
}

void TRxCalcEdit::setValue(Extended value)
{
    // The model stores the value before refresh() runs; its result decides whether changed() is
    // emitted.
    refresh(model_.setValue(value));
}

void TRxCalcEdit::setDisplayFormat(const QString& format)
{
    model_.setDisplayFormat(Utf8(format));
    refresh();
}

void TRxCalcEdit::setAccessibleName(const QString& name)
{
    QWidget::setAccessibleName(name);
    edit_->setAccessibleName(name);
}

void TRxCalcEdit::refresh(bool changed)
{
    edit_->showView(model_.view());
    const bool open = model_.mode() == FieldMode::Calculator;
    // The popup follows the model's mode. The visibility tests make repeated refreshes harmless:
    // an open popup is not opened again, and one not yet made is not created just to be closed.
    if (open && !(popup_ && popup_->isVisible()))
        calculatorPopup()->open();
    else if (!open && popup_ && popup_->isVisible())
        popup_->dismiss();
    // Emitted last, so a handler finds the text and the popup already up to date.
    if (changed)
        emit this->changed();
}

bool TRxCalcEdit::act(const FieldOutcome& outcome)
{
    for (const std::string& insertion : outcome.insertions)
        edit_->insert(QString::fromStdString(insertion));
    if (outcome.beep)
        feedback_.beep();
    refresh(outcome.changed);
    // A separate step after the refresh above: changed() can be emitted once for the outcome and
    // once more for the new value.
    if (outcome.thenSetValue)
        setValue(*outcome.thenSetValue);
    // Selects only now, when the steps above have settled the text.
    if (outcome.selectAll)
        edit_->selectAll();
    // For a key press this becomes the event filter's result: true keeps the key from the edit
    // box.
    return outcome.handled;
}

// Made on first use: most fields never open their calculator, and start-up
// should not pay for four of them.
CalculatorPopup* TRxCalcEdit::calculatorPopup()
{
    if (popup_)
        return popup_;
    popup_ = new CalculatorPopup(this, model_.separators());
    connect(popup_, &CalculatorPopup::keyClicked, this,
        [this](CalculatorKey key) { RunGuarded(feedback_, [this, key] { act(model_.pressCalculator(key)); }); });
    connect(popup_, &CalculatorPopup::pressedOutside, this, [this](QWidget* target) {
        // A press on the button is left to its own clicked handler; closing here as well would
        // tell the model twice of one click.
        if (target != button_)
            act(model_.closeCalculator());
    });
    return popup_;
}

bool TRxCalcEdit::paste(const QString& clipboardText)
{
    return act(model_.pressKey(FieldKey::Paste, Utf8(clipboardText), edit_->aroundSelection()));
}

// ---- Events of the edit box

bool TRxCalcEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edit_)
        return QWidget::eventFilter(watched, event);
    // Stays false when the handler throws, so after the error report the edit box still gets the
    // event.
    bool consumed = false;
    RunGuarded(feedback_, [&] { consumed = handleEditEvent(event); });
    return consumed;
}

bool TRxCalcEdit::handleEditEvent(QEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const FieldKey fieldKey = FieldKeyOf(*key);
        // The clipboard is read for a paste only; other keys bring their own text.
        const QString text = fieldKey == FieldKey::Paste ? clipboard->text() : key->text();
        return act(model_.pressKey(fieldKey, Utf8(text), edit_->aroundSelection()));
    }
    case QEvent::FocusIn:
        // Focus that returns while the field is in another mode does not enter it again, so the
        // edit under way goes on.
        if (model_.mode() == FieldMode::Display) {
            model_.enter();
            refresh();
            // A mouse click is about to place the cursor itself, so only focus gained in another
            // way selects the whole text.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
                edit_->selectAll();
        }
        return false;
    case QEvent::FocusOut:
        return handleFocusOut(static_cast<QFocusEvent*>(event));
    case QEvent::ContextMenu:
        ShowFieldContextMenu(edit_, static_cast<QContextMenuEvent*>(event)->globalPos(),
            model_.mode() == FieldMode::Editing, feedback_, [this] { paste(QGuiApplication::clipboard()->text()); });
        return true;
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection on X11: by the paste rule.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton)
            return false;
        if (model_.mode() == FieldMode::Editing && clipboard->supportsSelection())
            paste(clipboard->text(QClipboard::Selection));
        // Consumed in every mode, so the edit box does not add a paste of its own.
        return true;
    case QEvent::InputMethod:
        // Composed text is typed like keys; the composition itself is not shown.
        if (model_.mode() == FieldMode::Editing)
            act(model_.pressKey(FieldKey::Character, Utf8(static_cast<QInputMethodEvent*>(event)->commitString()),
                edit_->aroundSelection()));
        return true;
    default:
        return false;
    }
}

bool TRxCalcEdit::handleFocusOut(QFocusEvent* event)
{
    // Comes before the mode test below, which must see the mode that closing leaves behind.
    act(model_.closeCalculator());
    if (model_.mode() != FieldMode::Editing || !LeavesTheField(event->reason()))
        return false;
    // A field that goes away with its window cannot keep the focus.
    const std::optional<std::string> refusal = model_.leave(window()->isVisible() && isEnabled());
    refresh();
    // False lets the edit box handle its loss of focus as usual.
    if (!refusal)
        return false;
    // The text is no number: the field keeps the focus, and the error box
    // says why, with the text as it stands.
    edit_->setFocus(Qt::OtherFocusReason);
    feedback_.reportError(QString::fromStdString(*refusal));
    // Selected after the report, so the next typing replaces the refused text.
    edit_->selectAll();
    // Keeps this FocusOut from the edit box, which has just been given the focus back.
    return true;
}

void TRxCalcEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        rewriteText();
    QWidget::changeEvent(event);
}

// A text selected whole stays so: typing still replaces it.
void TRxCalcEdit::rewriteText()
{
    // Taken before the rewrite, which may replace the text and lose the selection. A partial
    // selection is not restored.
    const bool wholeSelected = edit_->hasSelectedText() && edit_->selectedText() == edit_->text();
    model_.rewriteText();
    refresh();
    if (wholeSelected)
        edit_->selectAll();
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
    // Closes through the model, so that its mode and the popup both end up closed when the field
    // is hidden.
    act(model_.closeCalculator());
    QWidget::hideEvent(event);
}

}  // namespace wirecalc::ui
