// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_field/field_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/float_errors.h"
#include "numeric_field/field_format.h"
#include "numeric_field/field_keystroke.h"
#include "numeric_field/field_number.h"

namespace wirecalc {
namespace {

// The length of the UTF-8 character that starts `text`: its lead byte and
// the continuation bytes after it.
std::size_t FirstCharacterLength(std::string_view text)
{
    // Starting at 1 makes the loop in type advance even on a stray continuation byte. The two
    // bytes C3 A9 give 2.
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

// The answer to a key the field took.
FieldOutcome Handled(bool beep = false)
{
    FieldOutcome outcome;
    outcome.handled = true;
    outcome.beep = beep;
    return outcome;
}

}  // namespace

FieldModel::FieldModel(const LocaleSeparators& separators) : separators_(separators)
{}

FieldView FieldModel::view() const
{
    switch (mode_) {
    case FieldMode::Display:
        // Written from the stored value, not from text_, so digits that the editing pattern
        // rounded away can still show here.
        return {.text = FormatFieldNumber(value_, ParseNumberPattern(displayFormat_), separators_),
            .alignment = FieldAlignment::Right,
            .readOnly = false};
    case FieldMode::Editing:
        return {.text = text_, .alignment = FieldAlignment::Left, .readOnly = false};
    case FieldMode::Calculator:
        return {.text = engine_.Text(separators_), .alignment = FieldAlignment::Left, .readOnly = true};
    }
    return {};
}

// ---- The value and the text

Extended FieldModel::value() const
{
    return ConvertFieldText(text_, separators_).value_or(0.0L);
}

Extended FieldModel::readAndStoreValue()
{
    value_ = value();
    return value_;
}

bool FieldModel::setValue(Extended value)
{
    value_ = value;
    // replaceText comes first in the condition, so the text is replaced even while the calculator
    // is open; only the change report is held back. With two places, 1.234 is stored whole beside
    // the text "1.23".
    return replaceText(editingTextOf(value)) && mode_ != FieldMode::Calculator;
}

void FieldModel::rewriteText()
{
    text_ = editingTextOf(value_);
}

void FieldModel::setDecimalPlaces(int places)
{
    decimalPlaces_ = std::max(places, 0);
}

void FieldModel::setDisplayFormat(std::string format)
{
    displayFormat_ = std::move(format);
}

std::string FieldModel::editingTextOf(Extended value) const
{
    // Negative zero compares equal too and gives an empty text. A value that merely rounds to zero
    // does not: 0.001 with two places gives "0".
    if (value == 0.0L)
        return {};  // ZeroEmpty
    return FormatFieldNumber(value, EditingPattern(decimalPlaces_), separators_);
}

bool FieldModel::replaceText(std::string text)
{
    // An equal text is no change, which keeps the callers from reporting a change event for it.
    if (text == text_)
        return false;
    text_ = std::move(text);
    return true;
}

// ---- Entering and leaving

void FieldModel::enter()
{
    // A repeated call while editing must not overwrite what the user has typed so far.
    if (mode_ != FieldMode::Display)
        return;
    text_ = editingTextOf(value_);
    mode_ = FieldMode::Editing;
}

std::optional<std::string> FieldModel::leave(bool mayRefuse)
{
    // With the calculator open nothing happens here; closeCalculator or a taken result has to
    // bring the field back to Editing first.
    if (mode_ != FieldMode::Editing)
        return std::nullopt;
    const std::optional<Extended> number = ConvertFieldText(text_, separators_);
    // text_ and mode_ stay as they are, so the user can correct the refused text.
    if (!number && mayRefuse) {
        value_ = 0.0L;
        std::string message = "'";
        return message.append(NormalizeFieldText(text_, separators_)).append("' is not a valid floating point value");
    }
    // The text is rounded but value_ keeps the number as read: "1.239" with two places leaves the
    // text "1.24" and the value 1.239. A text that does not convert stays, with the value 0.
    if (number)
        text_ = editingTextOf(*number);
    value_ = number.value_or(0.0L);
    mode_ = FieldMode::Display;
    return std::nullopt;
}

// ---- Keys

bool FieldModel::userEdited(std::string text)
{
    // The mode test comes first, so a report that arrives in another mode leaves text_ alone.
    return mode_ == FieldMode::Editing && replaceText(std::move(text));
}

FieldOutcome FieldModel::pressKey(FieldKey key, std::string_view text, const TextAround& around)
{
    switch (mode_) {
    case FieldMode::Editing:
        return editingKey(key, text, around);
    case FieldMode::Calculator:
        return calculatorKey(key, text);
    case FieldMode::Display:
        break;
    }
    return {};
}

FieldOutcome FieldModel::editingKey(FieldKey key, std::string_view text, const TextAround& around)
{
    switch (key) {
    case FieldKey::AltDown:
        return openCalculator();
    case FieldKey::Enter:
        return Handled();  // no character, no beep, and not the window's
    case FieldKey::Escape: {
        FieldOutcome outcome = Handled();
        // Typing never touches value_, so this brings back the number last stored by leave,
        // setValue or readAndStoreValue.
        outcome.changed = replaceText(editingTextOf(value_));
        outcome.selectAll = true;
        return outcome;
    }
    case FieldKey::Paste:
        return paste(around, text);
    case FieldKey::Character:
        return type(around, text);
    case FieldKey::Backspace:
    case FieldKey::Other:
        break;  // editing and moving keys: Backspace, Delete and Cut are never refused
    }
    return {};
}

FieldOutcome FieldModel::calculatorKey(FieldKey key, std::string_view text)
{
    switch (key) {
    case FieldKey::AltDown:
        // Alt+Down takes the result, completing a pending operation, while Escape drops the
        // session and keeps the field's text.
        return takeResult(true);
    case FieldKey::Escape:
        return closeCalculator();
    case FieldKey::Enter:
        return pressCalculator(CalculatorKey::Equals);
    case FieldKey::Backspace:
        return pressCalculator(CalculatorKey::Backspace);
    case FieldKey::Character:
        if (const std::optional<CalculatorKey> calculator = CalculatorKeyFor(text, separators_))
            return pressCalculator(*calculator);
        // Characters without a calculator key are swallowed, so they do not reach the edit box.
        return Handled();
    case FieldKey::Paste:
    case FieldKey::Other:
        break;  // Tab still leaves the field, which closes the calculator
    }
    return {};
}

FieldOutcome FieldModel::type(const TextAround& around, std::string_view typed) const
{
    FieldOutcome outcome = Handled();
    std::string before = around.before;
    while (!typed.empty()) {
        const std::size_t length = FirstCharacterLength(typed);
        const std::string put = TypedFieldCharacter(typed.substr(0, length), separators_);
        typed.remove_prefix(length);
        // Each character is tested against the text as it would stand after the ones already
        // accepted. Typing "12x3" into an empty field inserts "1" and "2", then beeps and drops
        // "x3".
        if (put.empty() || !AcceptsTypedFieldText(before + put + around.after, decimalPlaces_, separators_)) {
            outcome.beep = true;
            break;
        }
        before += put;
        // text_ is not changed here; it follows when the edit box reports the insertion through
        // userEdited.
        outcome.insertions.push_back(put);
    }
    return outcome;
}

FieldOutcome FieldModel::paste(const TextAround& around, std::string_view pasted) const
{
    if (pasted.empty())
        return Handled();
    // Checked before it goes in, so a refused paste changes nothing.
    std::string whole = around.before;
    whole.append(pasted).append(around.after);
    // Only conversion counts, not the number of decimals: "1.239" goes in with two places and is
    // rounded when the field is left.
    if (!ConvertFieldText(whole, separators_))
        return Handled(true);
    FieldOutcome outcome = Handled();
    outcome.insertions.emplace_back(pasted);
    return outcome;
}

// ---- The calculator

FieldOutcome FieldModel::clickButton()
{
    return mode_ == FieldMode::Calculator ? takeResult(true) : openCalculator();
}

FieldOutcome FieldModel::openCalculator()
{
    if (mode_ != FieldMode::Editing)
        return {};
    const double start = static_cast<double>(value());
    // value() is finite, so an infinity can only come from narrowing to double. The test precedes
    // any assignment, which leaves the mode and the engine untouched on a throw.
    if (std::isinf(start))
        throw EOverflow();  // the field's number is beyond the calculator's double range
    engine_ = CalculatorEngine(start);
    mode_ = FieldMode::Calculator;
    return Handled();
}

FieldOutcome FieldModel::pressCalculator(CalculatorKey key)
{
    if (mode_ != FieldMode::Calculator)
        return {};
    // An overflow thrown here passes through before the field's mode or text has changed.
    const bool accepted = engine_.Press(key);
    FieldOutcome outcome = Handled();
    // These two keys have already finished the calculation, so takeResult must not press Equals
    // again. On "Error" the calculator stays open and shows it.
    if ((key == CalculatorKey::Equals || key == CalculatorKey::Percent) && !engine_.IsError())
        outcome = takeResult(false);
    outcome.beep = outcome.beep || !accepted;
    return outcome;
}

FieldOutcome FieldModel::takeResult(bool completePending)
{
    // With 2 + 3 still pending, the field receives 5. This press can itself lead to "Error", as in
    // a division by 0, so the state is read only afterwards.
    if (completePending && !engine_.IsError())
        engine_.Press(CalculatorKey::Equals);
    const bool error = engine_.IsError();
    // Taking a result from the error state puts 0 into the field, with a beep.
    const double result = error ? 0.0 : engine_.Value();
    std::string resultText = CalculatorText(result, separators_);
    // The result as the calculator showed it: 2.675 rounds to 2.68, although
    // the double nearest to it lies just below the half.
    const Extended value = ConvertFieldText(resultText, separators_).value_or(result);
    // Back in Editing before the widget applies thenSetValue, since setValue reports no change
    // while the calculator is open.
    mode_ = FieldMode::Editing;
    // The first of two steps: 2 / 3 puts "0.666666666666667" into the text, and setValue then
    // makes it "0.67" with two places.
    const bool changed = replaceText(std::move(resultText));
    FieldOutcome outcome = Handled(error);
    outcome.changed = changed;
    outcome.thenSetValue = value;
    outcome.selectAll = true;
    return outcome;
}

FieldOutcome FieldModel::closeCalculator()
{
    if (mode_ != FieldMode::Calculator)
        return {};
    // The session never wrote to text_, so the view returns to the text from before it opened.
    mode_ = FieldMode::Editing;
    FieldOutcome outcome = Handled();
    outcome.selectAll = true;
    return outcome;
}

}  // namespace wirecalc
