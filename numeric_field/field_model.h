// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numeric field without its widget: its mode, text and stored value,
// what its edit box shows, which edits it takes, whether it may be left, and
// its calculator session. The widget maps its events to these calls and does
// what the answers say (beep, report an error, fire its change event); the
// model itself never shows anything. Texts are UTF-8.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/extended.h"
#include "calc/locale_separators.h"
#include "numeric_field/calculator_engine.h"

namespace wirecalc {

// Display without the focus, Editing with it, Calculator while the drop-down
// calculator is open (the field keeps the focus then).
enum class FieldMode { Display, Editing, Calculator };

enum class FieldAlignment { Left, Right };

// What the edit box shows.
struct FieldView {
    std::string text;
    FieldAlignment alignment = FieldAlignment::Left;
    bool readOnly = false;
    friend bool operator==(const FieldView&, const FieldView&) = default;
};

// The edit box's text on either side of where an insertion goes: the
// selection, which the insertion replaces, or the caret.
struct TextAround {
    std::string before;
    std::string after;
};

// A key as the field tells them apart. Character: printable text (not a
// Ctrl or Meta shortcut); Paste: the paste shortcut; Other: the keys that the
// edit box handles itself (Delete, Cut, Undo, the moving keys; Backspace too
// while editing).
enum class FieldKey { AltDown, Enter, Escape, Backspace, Paste, Character, Other };

// What the widget does after a call, in this order: insert each insertion
// where the selection is (each a change of its own, which the edit box
// reports back through userEdited), beep, show the view and fire the change
// event when `changed`, set `thenSetValue` (a taken calculator result, whose
// rewrite rounds the text to the field's places: a second step, so that each
// change event sees its own text), and select the whole text.
struct FieldOutcome {
    bool handled = false;  // the field took the key: the edit box does not see it
    std::vector<std::string> insertions;
    bool beep = false;
    bool changed = false;
    std::optional<Extended> thenSetValue;
    bool selectAll = false;
};

class FieldModel {
public:
    // The field writes and reads numbers with `separators` as they are at
    // each use; they outlive the model.
    explicit FieldModel(const LocaleSeparators& separators);

    const LocaleSeparators& separators() const { return separators_; }
    FieldMode mode() const { return mode_; }
    // The field's text: the edit box's while editing, kept while the display
    // or the calculator shows in its place.
    const std::string& text() const { return text_; }
    FieldView view() const;

    // The number of the text, converted afresh; 0 when it is no number.
    // Never fails, always finite, changes nothing.
    Extended value() const;
    // value(), also stored as the number that the display and Escape show.
    Extended readAndStoreValue();
    // Stores `value` unchanged and rewrites the text in the editing pattern
    // (empty for 0). True when the change event fires: the text changed and
    // the calculator is not open.
    bool setValue(Extended value);
    // The separators changed: the text, written with the old ones, would read
    // as another number now. It is written again from the stored value in the
    // editing pattern, and the display follows; a text that was no number
    // gives way to the stored 0. The number stays, so no change event fires.
    void rewriteText();

    int decimalPlaces() const { return decimalPlaces_; }
    void setDecimalPlaces(int places);  // default 2; below 0 counts as 0
    const std::string& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(std::string format);  // default ",0.##"

    // The focus comes: the text is rewritten from the stored value, with no
    // change event.
    void enter();
    // The focus goes. A text that is no number refuses it when `mayRefuse`:
    // the field stays in editing, its value 0, and the answer is the message
    // for the error box. Otherwise the text is read, rewritten in the editing
    // pattern when it converts, and the display shows.
    std::optional<std::string> leave(bool mayRefuse);

    // The user changed the edit box's text while editing (a key the box
    // handles itself, an undo, or an insertion this model asked for). True
    // when the change event fires.
    bool userEdited(std::string text);

    // A key pressed in the edit box. `text`: the typed text of a Character,
    // the clipboard's of a Paste. While editing: a character goes in only when
    // the text stays the start of a number with at most decimalPlaces()
    // decimals, else it beeps; a paste goes in whole when the text is then a
    // number, else it beeps; Escape rewrites the text from the stored value;
    // Enter does nothing; Alt+Down opens the calculator. While the calculator
    // is open, the keys go to it. Throws EOverflow, with nothing changed, for
    // a number beyond the calculator's double range.
    FieldOutcome pressKey(FieldKey key, std::string_view text, const TextAround& around);
    // A key of the calculator's own buttons.
    FieldOutcome pressCalculator(CalculatorKey key);
    // The field's button: opens the calculator while editing, takes its result
    // while it is open.
    FieldOutcome clickButton();
    // Closes the calculator without touching the field; nothing to do when it
    // was not open.
    FieldOutcome closeCalculator();

private:
    std::string editingTextOf(Extended value) const;
    bool replaceText(std::string text);
    FieldOutcome editingKey(FieldKey key, std::string_view text, const TextAround& around);
    FieldOutcome calculatorKey(FieldKey key, std::string_view text);
    FieldOutcome type(const TextAround& around, std::string_view typed) const;
    FieldOutcome paste(const TextAround& around, std::string_view pasted) const;
    FieldOutcome openCalculator();
    FieldOutcome takeResult(bool completePending);

    const LocaleSeparators& separators_;
    FieldMode mode_ = FieldMode::Display;
    std::string text_;
    Extended value_ = 0.0L;
    int decimalPlaces_ = 2;
    std::string displayFormat_ = ",0.##";
    CalculatorEngine engine_{0.0};
};

}  // namespace wirecalc
