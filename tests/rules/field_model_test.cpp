// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric field's states and decisions without a widget: keys in,
// texts, values, beeps, change events and error messages out.
#include "numeric_field/field_model.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc/float_errors.h"
#include "support/case_name.h"
#include "support/expect_throw_msg.h"

namespace wirecalc {

void PrintTo(const FieldView& view, std::ostream* out)
{
    *out << '"' << view.text << '"' << (view.alignment == FieldAlignment::Right ? " right" : " left")
         << (view.readOnly ? " read-only" : "");
}

namespace {

const LocaleSeparators kPointComma{".", ","};
const LocaleSeparators kCommaBlank{",", " "};
const LocaleSeparators kCommaPoint{",", "."};
// The no-break space takes two bytes in UTF-8, which tests that the helper and the model treat it
// as one character.
const LocaleSeparators kCommaNoBreak{",", "\u00A0"};

// The model with an edit box, as the widget keeps one: the caret at the end
// of the text, or the whole text selected after entering by keyboard and
// after the field selects it. It does what each answer says and records the
// beeps and the field's text at each change event.
class Field {
public:
    // The model gets the member separators_, not the parameter, because changeSeparators later
    // assigns to that member and expects the model to see the new values.
    explicit Field(const LocaleSeparators& separators, int places = 2) : separators_(separators), model_(separators_)
    {
        model_.setDecimalPlaces(places);
    }

    FieldModel& model() { return model_; }
    const std::string& box() const { return box_; }
    int beeps() const { return beeps_; }
    const std::vector<std::string>& changes() const { return changes_; }

    // The user's separators change while the field shows its text.
    void changeSeparators(const LocaleSeparators& separators)
    {
        // The assignment has to come first: rewriteText takes no separators and writes with those
        // it finds in this member.
        separators_ = separators;
        model_.rewriteText();
        box_ = model_.view().text;
    }
    void setValue(Extended value)
    {
        // The model's return value says whether a change event is due. It is false when the text
        // stays the same, and also while the calculator is open.
        if (model_.setValue(value))
            changes_.push_back(model_.text());
        box_ = model_.view().text;
    }
    void enter()
    {
        // Entering selects the whole text, so the next typed character or paste replaces it
        // instead of being appended.
        model_.enter();
        box_ = model_.view().text;
        selected_ = true;
    }
    std::optional<std::string> leave()
    {
        // Passing true lets the model refuse. The box is refreshed either way, since an accepted
        // leave switches to the display text and a refused one has to keep the text typed.
        const std::optional<std::string> refusal = model_.leave(true);
        box_ = model_.view().text;
        return refusal;
    }
    // Replaces the edit box's text as the user does with keys the box
    // handles itself.
    void edit(const std::string& text)
    {
        // The selection has to be dropped here, or a second insertion would replace the first one.
        // The model hears of the new text only through userEdited, which decides whether a change
        // event is due.
        box_ = text;
        selected_ = false;
        if (model_.userEdited(box_))
            changes_.push_back(model_.text());
    }
    void press(FieldKey key, std::string_view text = {})
    {
        // The model judges the text that would result, so a selected text counts as gone and both
        // sides of the caret are empty. Otherwise the caret stands at the end and nothing follows
        // it.
        const TextAround around{selected_ ? std::string() : box_, ""};
        const FieldOutcome outcome = model_.pressKey(key, text, around);
        // In editing mode the model leaves Backspace to the edit box, so the helper deletes by
        // itself. It removes one byte, which is right for single-byte characters only. With the
        // calculator open the key belongs to the model.
        if (!outcome.handled && key == FieldKey::Backspace && model_.mode() == FieldMode::Editing)
            edit(selected_ || box_.empty() ? std::string() : box_.substr(0, box_.size() - 1));
        // Runs even for an unhandled key, which at least copies the model's view into the box
        // again.
        act(outcome);
    }
    // Each character typed by a key of its own.
    void type(std::string_view keys)
    {
        while (!keys.empty()) {
            std::size_t length = 1;
            while (length < keys.size() && (static_cast<unsigned char>(keys[length]) & 0xC0) == 0x80)
                ++length;
            press(FieldKey::Character, keys.substr(0, length));
            keys.remove_prefix(length);
        }
    }
    void act(const FieldOutcome& outcome)
    {
        // Insertions go through edit, as the model's text changes only when the box reports it.
        // The first one replaces a selection, and the following ones are appended because edit has
        // cleared it.
        for (const std::string& insertion : outcome.insertions)
            edit((selected_ ? std::string() : box_) + insertion);
        beeps_ += outcome.beep ? 1 : 0;
        box_ = model_.view().text;
        // This event has to be recorded before the follow-up value is set, because the text still
        // holds the full result here. Taking 1/3 from the calculator thus records
        // "0.333333333333333" first and "0.33" from setValue second.
        if (outcome.changed)
            changes_.push_back(model_.text());
        if (outcome.thenSetValue)
            setValue(*outcome.thenSetValue);
        // Comes last, since edit clears the selection and the text to be selected is final only
        // now.
        if (outcome.selectAll)
            selected_ = true;
    }

private:
    // Has to stay declared before model_: members are initialised in declaration order, and the
    // model's constructor is given this one.
    LocaleSeparators separators_;
    FieldModel model_;
    std::string box_;
    // Set by entering and by an outcome's selectAll, cleared by each edit.
    bool selected_ = false;
    int beeps_ = 0;
    std::vector<std::string> changes_;
};

// ---- What the field shows

struct ViewRow {
    const char* name;
    LocaleSeparators separators;
    int places;
    const char* format;
    Extended value;
    const char* shown;      // without the focus
    const char* editing;    // with it
    const char* reentered;  // with it again, once leaving has read the text
};

class FieldViews : public testing::TestWithParam<ViewRow> {};

// Follows one value through display, editing, leaving and entering again. The third text can
// differ from the second because leaving reads the rounded text back and stores that number.
TEST_P(FieldViews, DisplayAndEditingText)
{
    const ViewRow& row = GetParam();
    Field field(row.separators, row.places);
    field.model().setDisplayFormat(row.format);
    field.setValue(row.value);
    EXPECT_EQ(
        field.model().view(), (FieldView{.text = row.shown, .alignment = FieldAlignment::Right, .readOnly = false}));
    // Without the focus text() already gives the editing text, while the view shows the display
    // format. For 1234.567 these are "1234.57" and "1,234.57".
    EXPECT_EQ(field.model().text(), row.editing);

    field.enter();
    EXPECT_EQ(field.model().mode(), FieldMode::Editing);
    EXPECT_EQ(
        field.model().view(), (FieldView{.text = row.editing, .alignment = FieldAlignment::Left, .readOnly = false}));

    EXPECT_EQ(field.leave(), std::nullopt);
    EXPECT_EQ(
        field.model().view(), (FieldView{.text = row.shown, .alignment = FieldAlignment::Right, .readOnly = false}));
    field.enter();
    EXPECT_EQ(field.box(), row.reentered);
    // A value of 0 is written as an empty text, which equals the text of a new field, so setValue
    // fires nothing there. Entering and leaving add no event in any row.
    EXPECT_EQ(field.changes().size(), *row.editing == '\0' ? 0u : 1u);  // setValue's only
}

// In "rounds_to_zero" the stored 0.004 is first edited as "0". Leaving reads that as a true 0,
// which is then edited as an empty text.
const ViewRow kViewRows[] = {
    {"zero", kPointComma, 2, ",0.##", 0.0L, "0", "", ""},
    {"grouped", kPointComma, 2, ",0.##", 1234.567L, "1,234.57", "1234.57", "1234.57"},
    {"blank_grouping", kCommaBlank, 2, ",0.##", 1234.5L, "1 234,5", "1234,5", "1234,5"},
    {"three_places", kPointComma, 3, ",0.###", 0.001L, "0.001", "0.001", "0.001"},
    {"rounded_half_away", kPointComma, 2, ",0.##", 2.346L, "2.35", "2.35", "2.35"},
    {"rounds_to_zero", kPointComma, 2, ",0.##", 0.004L, "0", "0", ""},
    {"scientific", kPointComma, 2, ",0.##", 1.5e20L, "1.5E20", "1.5E20", "1.5E20"},
};
INSTANTIATE_TEST_SUITE_P(Cases, FieldViews, testing::ValuesIn(kViewRows), test::CaseName{});

// ---- Modes

enum class Step { Enter, Leave, AltDown, Escape, EnterKey, Button, Close };

struct ModeRow {
    const char* name;
    std::vector<Step> steps;
    FieldMode mode;
    FieldView view;  // with the value 12.5
};

class FieldModes : public testing::TestWithParam<ModeRow> {};

// The steps run on a field holding 12.5. Whatever the path, the text and the list of events must
// end up unchanged, so a row needs only its mode and view.
TEST_P(FieldModes, StepsLeadTo)
{
    const ModeRow& row = GetParam();
    Field field(kPointComma);
    field.setValue(12.5L);
    for (const Step step : row.steps) {
        switch (step) {
        case Step::Enter:
            field.enter();
            break;
        case Step::Leave:
            // With the calculator open this also returns no refusal, although the field does not
            // go back to display.
            EXPECT_EQ(field.leave(), std::nullopt);
            break;
        case Step::AltDown:
            field.press(FieldKey::AltDown);
            break;
        case Step::Escape:
            field.press(FieldKey::Escape);
            break;
        case Step::EnterKey:
            field.press(FieldKey::Enter);
            break;
        case Step::Button:
            field.act(field.model().clickButton());
            break;
        case Step::Close:
            field.act(field.model().closeCalculator());
            break;
        }
    }
    EXPECT_EQ(field.model().mode(), row.mode);
    EXPECT_EQ(field.model().view(), row.view);
    EXPECT_EQ(field.model().text(), "12.5");
    // Taking the calculator's result also passes through here: 12.5 gives the text already
    // present, so no second event follows.
    EXPECT_EQ(field.changes(), std::vector<std::string>{"12.5"});  // setValue's
}

const FieldView kShown{.text = "12.5", .alignment = FieldAlignment::Right, .readOnly = false};
const FieldView kEditing{.text = "12.5", .alignment = FieldAlignment::Left, .readOnly = false};
// The open calculator differs from editing by its read-only box; both are aligned left.
const FieldView kCalculator{.text = "12.5", .alignment = FieldAlignment::Left, .readOnly = true};
// Opening needs the focus, so the rows without Step::Enter stay in display. The same key or button
// that opens the calculator also closes it by taking its result, while Escape and Close drop the
// result.
const ModeRow kModeRows[] = {
    {"starts_in_display", {}, FieldMode::Display, kShown},
    {"entering_edits", {Step::Enter}, FieldMode::Editing, kEditing},
    {"leaving_displays", {Step::Enter, Step::Leave}, FieldMode::Display, kShown},
    {"keys_without_the_focus_do_nothing", {Step::AltDown, Step::Escape}, FieldMode::Display, kShown},
    {"button_without_the_focus_does_nothing", {Step::Button}, FieldMode::Display, kShown},
    {"alt_down_opens_the_calculator", {Step::Enter, Step::AltDown}, FieldMode::Calculator, kCalculator},
    {"button_opens_the_calculator", {Step::Enter, Step::Button}, FieldMode::Calculator, kCalculator},
    {"escape_closes_it", {Step::Enter, Step::AltDown, Step::Escape}, FieldMode::Editing, kEditing},
    {"closing_closes_it", {Step::Enter, Step::Button, Step::Close}, FieldMode::Editing, kEditing},
    {"leaving_with_it_open_keeps_it", {Step::Enter, Step::AltDown, Step::Leave}, FieldMode::Calculator, kCalculator},
    {"close_then_leave", {Step::Enter, Step::AltDown, Step::Close, Step::Leave}, FieldMode::Display, kShown},
    {"alt_down_again_takes_the_result", {Step::Enter, Step::AltDown, Step::AltDown}, FieldMode::Editing, kEditing},
    {"enter_key_takes_the_result", {Step::Enter, Step::AltDown, Step::EnterKey}, FieldMode::Editing, kEditing},
    {"entering_twice_changes_nothing", {Step::Enter, Step::Enter}, FieldMode::Editing, kEditing},
};
INSTANTIATE_TEST_SUITE_P(Cases, FieldModes, testing::ValuesIn(kModeRows), test::CaseName{});

// ---- Typing

struct TypingRow {
    const char* name;
    LocaleSeparators separators;
    int places;
    const char* keys;
    const char* text;
    int beeps;
};

class FieldTyping : public testing::TestWithParam<TypingRow> {};

// Types the keys into an empty field and checks the model's text, the box and the beeps. A refused
// key leaves the text as it was, which is why the events can be derived from the final text alone.
TEST_P(FieldTyping, AcceptsOrBeeps)
{
    const TypingRow& row = GetParam();
    Field field(row.separators, row.places);
    field.enter();
    field.type(row.keys);
    EXPECT_EQ(field.model().text(), row.text);
    EXPECT_EQ(field.box(), row.text);
    EXPECT_EQ(field.beeps(), row.beeps);
    // One change event per accepted character.
    std::vector<std::string> expected;
    std::string text = row.text;
    for (std::size_t length = 1; length <= text.size(); ++length)
        if (length == text.size() || (static_cast<unsigned char>(text[length]) & 0xC0) != 0x80)
            expected.push_back(text.substr(0, length));
    EXPECT_EQ(field.changes(), expected);
}

// A beep does not end the typing: "1x2" loses only the "x". In "1E5000" the text "1E500" is
// accepted and the last zero is refused, as exponent 5000 lies beyond the range.
const TypingRow kTypingRows[] = {
    {"third_decimal_refused", kPointComma, 2, "1.234", "1.23", 1},
    {"exponent_after_decimals", kPointComma, 2, "1.2E5", "1.2E5", 0},
    {"negative", kPointComma, 2, "-5", "-5", 0},
    {"letter_refused", kPointComma, 2, "12a", "12", 1},
    {"lone_plus_refused", kPointComma, 2, "+", "", 1},
    {"exponent_stops_at_500", kPointComma, 2, "1E5000", "1E500", 1},
    {"point_becomes_comma", kCommaBlank, 2, "1.5", "1,5", 0},
    {"comma_decimal", kCommaPoint, 2, "1,5", "1,5", 0},
    {"point_is_thousands", kCommaPoint, 2, "1.5", "1.5", 0},
    {"comma_is_thousands", kPointComma, 2, "1,5", "1,5", 0},
    {"three_places", kPointComma, 3, "0.0015", "0.001", 1},
    {"no_places_no_decimals", kPointComma, 0, "1.5", "1.", 1},
    {"keys_after_a_refusal_still_count", kPointComma, 2, "1x2", "12", 1},
    {"two_byte_thousands_separator", kCommaNoBreak, 2, "1\u00A0234", "1\u00A0234", 0},
    {"two_byte_letter_refused", kPointComma, 2, "1\u00E92", "12", 1},
};
INSTANTIATE_TEST_SUITE_P(Cases, FieldTyping, testing::ValuesIn(kTypingRows), test::CaseName{});

TEST(FieldTyping, ComposedTextStopsAtTheFirstRefusal)
{
    Field field(kPointComma);
    field.enter();
    // Calls the model directly, without the helper's act, so the insertions are only proposed. The
    // "5" behind the refused "x" is not offered, although "1.25" would fit two places.
    const FieldOutcome outcome = field.model().pressKey(FieldKey::Character, "1.2x5", {"", ""});
    EXPECT_TRUE(outcome.handled);
    EXPECT_EQ(outcome.insertions, (std::vector<std::string>{"1", ".", "2"}));
    EXPECT_TRUE(outcome.beep);
    EXPECT_EQ(field.model().text(), "");  // nothing changes until the edit box reports it
}

TEST(FieldTyping, RuleHoldsForTheTextAroundTheCaret)
{
    Field field(kPointComma);
    field.enter();
    // "1.5" with the caret after the point: one more decimal fits, two do not.
    EXPECT_EQ(field.model().pressKey(FieldKey::Character, "2", {"1.", "5"}).insertions, std::vector<std::string>{"2"});
    // Inserting the digit would give "1.255", three decimals in a two-place field. The line before
    // gives "1.25".
    EXPECT_TRUE(field.model().pressKey(FieldKey::Character, "2", {"1.", "55"}).beep);
    EXPECT_EQ(field.model().text(), "");
}

TEST(FieldTyping, DeletingIsNeverRefused)
{
    Field field(kPointComma);
    field.enter();
    field.type("1");
    // edit goes around pressKey, like a deletion done by the box itself. Removing the "1" from
    // "+1" leaves a text that typing could not produce, and the model has to take it without a
    // beep.
    field.edit("+1");
    field.edit("+");  // a lone "+", which reads 0
    EXPECT_EQ(field.model().value(), 0.0L);
    field.press(FieldKey::Backspace);
    EXPECT_EQ(field.model().text(), "");
    EXPECT_EQ(field.beeps(), 0);
    EXPECT_EQ(field.changes(), (std::vector<std::string>{"1", "+1", "+", ""}));
}

// ---- Pasting, into a field that holds 7, all selected

struct PasteRow {
    const char* name;
    std::string clipboard;
    bool accepted;
    Extended value;  // refused: the 7 it held
};

class FieldPasting : public testing::TestWithParam<PasteRow> {};

// The 7 is selected when the clipboard arrives, so an accepted text replaces it completely. A
// refusal must leave text, value and event count as they were, with one beep.
TEST_P(FieldPasting, TakesWholeNumbersOnly)
{
    const PasteRow& row = GetParam();
    Field field(kPointComma);
    field.setValue(7);
    field.enter();
    field.press(FieldKey::Paste, row.clipboard);
    // An accepted clipboard is kept character for character, including its grouping and surplus
    // decimals.
    EXPECT_EQ(field.model().text(), row.accepted ? row.clipboard : "7");
    EXPECT_EQ(field.beeps(), row.accepted ? 0 : 1);
    EXPECT_EQ(field.changes().size(), row.accepted ? 2u : 1u);  // setValue's, the paste's
    EXPECT_EQ(field.model().value(), row.value);
}

// Pasting asks only whether the text converts, so "1.2345" is accepted in a two-place field. A
// number too small for the type reads as 0 and is accepted, while one too large is refused.
const PasteRow kPasteRows[] = {
    {"number", "12.5", true, 12.5L},
    {"more_decimals_than_places", "1.2345", true, 1.2345L},
    {"grouped", "1,234.5", true, 1234.5L},
    {"no_number", "abc", false, 7.0L},
    {"beyond_extended", "1e99999", false, 7.0L},
    {"megabyte_number", "0." + std::string(1 << 20, '0') + "1", true, 0.0L},
    {"megabyte_beyond_range", "1" + std::string(1 << 20, '0'), false, 7.0L},
    {"megabyte_no_number", std::string(1 << 20, 'x'), false, 7.0L},
};
INSTANTIATE_TEST_SUITE_P(Cases, FieldPasting, testing::ValuesIn(kPasteRows), test::CaseName{});

TEST(FieldPasting, EmptyClipboardDoesNothing)
{
    Field field(kPointComma);
    field.enter();
    const FieldOutcome outcome = field.model().pressKey(FieldKey::Paste, "", {"1", ""});
    EXPECT_TRUE(outcome.handled);
    EXPECT_TRUE(outcome.insertions.empty());
    EXPECT_FALSE(outcome.beep);
}

TEST(FieldPasting, WholeTextMustConvertAroundTheSelection)
{
    Field field(kPointComma);
    field.enter();
    EXPECT_EQ(field.model().pressKey(FieldKey::Paste, "23", {"1", ".5"}).insertions, std::vector<std::string>{"23"});
    // The text would become "1.2.5", which does not convert. In the line before, "1", "23" and
    // ".5" join to "123.5".
    EXPECT_TRUE(field.model().pressKey(FieldKey::Paste, "2", {"1.", ".5"}).beep);
}

// ---- Reading the value, and leaving

struct LeaveRow {
    const char* name;
    LocaleSeparators separators;
    const char* text;
    Extended value;
    const char* error;  // empty: leaving is allowed
};

class FieldLeaving : public testing::TestWithParam<LeaveRow> {};

// Starts from a stored 3, so that a read or an Escape using the old number would show up. The text
// is then replaced, read without storing, and read again by leaving.
TEST_P(FieldLeaving, ReadsOrRefuses)
{
    const LeaveRow& row = GetParam();
    Field field(row.separators);
    field.setValue(3);
    field.enter();
    field.edit(row.text);
    // Counted after the edit, so that the last check sees only what leaving and Escape add.
    const std::size_t changes = field.changes().size();

    // A text that does not convert reads as 0 here without an error; the message comes only from
    // leaving.
    EXPECT_EQ(field.model().value(), row.value);
    EXPECT_EQ(field.model().text(), row.text);  // reading never changes the text
    const std::optional<std::string> refusal = field.leave();

    if (*row.error == '\0') {
        EXPECT_EQ(refusal, std::nullopt);
        EXPECT_EQ(field.model().mode(), FieldMode::Display);
    } else {
        EXPECT_EQ(refusal, row.error);
        // The refusal keeps the user in the field with the text as typed, so that it can be
        // corrected.
        EXPECT_EQ(field.model().mode(), FieldMode::Editing);
        EXPECT_EQ(field.model().text(), row.text);
        EXPECT_EQ(field.box(), row.text);
        // Its value is 0 now: Escape brings back the empty text.
        field.press(FieldKey::Escape);
        // A return to "3" would mean that the refused leave had not stored its 0.
        EXPECT_EQ(field.model().text(), "");
    }
    // Leaving fires nothing, whether allowed or refused. The one extra event is Escape replacing
    // the bad text with an empty one.
    EXPECT_EQ(field.changes().size(), changes + (*row.error == '\0' ? 0 : 1));
}

// An unfinished exponent is dropped, so "1e" reads 1. The point is the decimal separator when the
// locale groups with blanks, giving 1.5, but is removed when it groups thousands, giving 15. The
// message quotes the text after trimming and removal of separators, hence '12x' for " 1,2x ".
const LeaveRow kLeaveRows[] = {
    {"empty", kPointComma, "", 0.0L, ""},
    {"minus", kPointComma, "-", 0.0L, ""},
    {"lone_point", kPointComma, ".", 0.0L, ""},
    {"lone_comma_as_decimal", kCommaPoint, ",", 0.0L, ""},
    {"exponent_without_digits", kPointComma, "1e", 1.0L, ""},
    {"exponent_with_sign_only", kPointComma, "1E-", 1.0L, ""},
    {"spaces_around", kPointComma, " 12 ", 12.0L, ""},
    {"point_comma_decimal_blank_thousands", kCommaBlank, "1.5", 1.5L, ""},
    {"point_as_thousands", kCommaPoint, "1.5", 15.0L, ""},
    {"grouped", kPointComma, "1,234.5", 1234.5L, ""},
    {"comma_as_thousands", kPointComma, "1,5", 15.0L, ""},
    {"lone_plus", kPointComma, "+", 0.0L, "'+' is not a valid floating point value"},
    {"exponent_alone", kPointComma, "E5", 0.0L, "'E5' is not a valid floating point value"},
    {"normalised_in_the_message", kPointComma, " 1,2x ", 0.0L, "'12x' is not a valid floating point value"},
    {"beyond_extended", kPointComma, "1E4933", 0.0L, "'1E4933' is not a valid floating point value"},
};
INSTANTIATE_TEST_SUITE_P(Cases, FieldLeaving, testing::ValuesIn(kLeaveRows), test::CaseName{});

TEST(FieldLeaving, GoingAwayCannotBeRefused)
{
    Field field(kPointComma);
    field.setValue(3);
    field.enter();
    field.edit("E5");
    // With false the model must go to display even though "E5" does not convert. The view shows
    // the 0 that was read, while the text stays "E5".
    EXPECT_EQ(field.model().leave(false), std::nullopt);
    EXPECT_EQ(field.model().mode(), FieldMode::Display);
    EXPECT_EQ(field.model().view().text, "0");
    EXPECT_EQ(field.model().text(), "E5");
}

TEST(FieldLeaving, RewritesTheTextInTheEditingPatternSilently)
{
    Field field(kPointComma);
    field.enter();
    field.type("1.2E1");
    const std::size_t changes = field.changes().size();
    EXPECT_EQ(field.leave(), std::nullopt);
    // Leaving converts 1.2E1 to 12 and writes it in the editing form. The handlers of change
    // events do not hear of this rewrite.
    EXPECT_EQ(field.model().text(), "12");
    EXPECT_EQ(field.changes().size(), changes);
}

// ---- Reading stores nothing; the storing read is what Escape goes back to

struct EscapeRow {
    const char* name;
    bool readAndStoreAfterEachChange;  // as the window's change handlers do
    const char* textAfterEscape;
    std::size_t changes;
};

class FieldEscape : public testing::TestWithParam<EscapeRow> {};

// Types 5.5 over a stored 12, then presses Escape. What comes back depends on which read ran after
// each key, as value() leaves the stored 12 alone and readAndStoreValue() replaces it.
TEST_P(FieldEscape, GoesBackToTheStoredValue)
{
    const EscapeRow& row = GetParam();
    Field field(kPointComma);
    field.setValue(12);
    field.enter();
    for (const char key : std::string_view("5.5")) {
        field.type(std::string_view(&key, 1));
        // The storing read also runs on the unfinished "5.", which must not disturb the typing.
        if (row.readAndStoreAfterEachChange)
            field.model().readAndStoreValue();
        else
            field.model().value();
    }
    // In editing mode the Enter key does not store the text, or Escape would bring back "5.5" in
    // both rows.
    field.press(FieldKey::Enter);
    EXPECT_EQ(field.model().text(), "5.5");
    field.press(FieldKey::Escape);
    EXPECT_EQ(field.model().text(), row.textAfterEscape);
    EXPECT_EQ(field.box(), row.textAfterEscape);
    EXPECT_EQ(field.beeps(), 0);
    EXPECT_EQ(field.changes().size(), row.changes);  // setValue, three keys, Escape when it changed the text
}

// setValue and three keys make four events. Escape adds a fifth only where it turns "5.5" back
// into "12".
const EscapeRow kEscapeRows[] = {
    {"value_query_stores_nothing", false, "12", 5},
    {"storing_read_on_each_change", true, "5.5", 4},
};
INSTANTIATE_TEST_SUITE_P(Cases, FieldEscape, testing::ValuesIn(kEscapeRows), test::CaseName{});

TEST(FieldValue, SetValueKeepsTheNumberAndRewritesTheText)
{
    Field field(kPointComma);
    field.setValue(12);
    field.setValue(12);
    field.setValue(12.001L);  // the text stays "12"
    // The second 12 and 12.001 both give the text "12" again, so only the first call fires an
    // event.
    EXPECT_EQ(field.changes(), std::vector<std::string>{"12"});
    EXPECT_EQ(field.model().value(), 12.0L);  // every read converts the text
    EXPECT_EQ(field.model().view().text, "12");
    field.model().setDisplayFormat(",0.###");
    EXPECT_EQ(field.model().view().text, "12.001");  // the stored number, not the text's
    // The storing read replaces 12.001 by the 12 in the text, so the finer format on the next line
    // shows "12". The extra decimals are gone for good.
    EXPECT_EQ(field.model().readAndStoreValue(), 12.0L);
    EXPECT_EQ(field.model().view().text, "12");
}

// The limit is clamped to 0 instead of being refused, and 2.5 is then written as "3", with the
// half rounded away from zero.
TEST(FieldValue, NegativePlacesCountAsNone)
{
    Field field(kPointComma);
    field.model().setDecimalPlaces(-3);
    EXPECT_EQ(field.model().decimalPlaces(), 0);
    field.setValue(2.5L);
    EXPECT_EQ(field.model().text(), "3");
}

// ---- The calculator

enum class Ending { None, EnterKey, AltDown, Button, Escape, Close, Leave };

struct CalculatorRow {
    const char* name;
    Extended start;
    const char* keys;  // typed while it is open; "<" is Backspace
    Ending ending;
    FieldMode mode;
    const char* box;                   // what the edit box shows at the end
    std::vector<std::string> changes;  // the field's text at each change event
    int beeps;
};

class FieldCalculator : public testing::TestWithParam<CalculatorRow> {};

// Opens the calculator on a field holding the start value, presses the keys and ends the session
// in the given way. The row then fixes the mode, the box, the events and the beeps.
TEST_P(FieldCalculator, Session)
{
    const CalculatorRow& row = GetParam();
    Field field(kPointComma);
    field.setValue(row.start);
    field.enter();
    // Remembers how many events setValue caused, none for a start of 0 and one otherwise, so that
    // the row lists only those of the session.
    const std::size_t before = field.changes().size();
    field.press(FieldKey::AltDown);
    // Stops the test at once, since without the calculator the keys would be typed into the field
    // itself.
    ASSERT_EQ(field.model().mode(), FieldMode::Calculator);
    for (const char key : std::string_view(row.keys)) {
        if (key == '<')
            field.press(FieldKey::Backspace);
        else
            field.type(std::string_view(&key, 1));
    }
    switch (row.ending) {
    case Ending::None:
        break;
    case Ending::EnterKey:
        field.press(FieldKey::Enter);
        break;
    case Ending::AltDown:
        field.press(FieldKey::AltDown);
        break;
    case Ending::Button:
        field.act(field.model().clickButton());
        break;
    case Ending::Escape:
        field.press(FieldKey::Escape);
        break;
    case Ending::Close:
        field.act(field.model().closeCalculator());
        break;
    case Ending::Leave:
        // The calculator has to be closed before leaving, because leaving while it is open keeps
        // the field in calculator mode.
        field.act(field.model().closeCalculator());
        EXPECT_EQ(field.leave(), std::nullopt);
        break;
    }
    EXPECT_EQ(field.model().mode(), row.mode);
    EXPECT_EQ(field.box(), row.box);
    EXPECT_EQ(std::vector<std::string>(field.changes().begin() + before, field.changes().end()), row.changes);
    EXPECT_EQ(field.beeps(), row.beeps);
}

using Texts = std::vector<std::string>;
// Taking a result fires up to two events, one for the full result and one for the rounded value if
// its text differs; 220 needs no rounding and fires one. Halves are judged on the decimal digits
// shown, so 2.675 gives 2.68. After an error each refused key beeps: "1/0=7" followed by AltDown
// beeps three times, and the error is taken as 0, which is first written "0" and then as an empty
// text.
const CalculatorRow kCalculatorRows[] = {
    {"starts_with_the_fields_number", 5, "", Ending::None, FieldMode::Calculator, "5", {}, 0},
    {"starts_with_zero_when_empty", 0, "", Ending::None, FieldMode::Calculator, "0", {}, 0},
    {"keys_show_and_change_nothing", 5, "1/3", Ending::None, FieldMode::Calculator, "3", {}, 0},
    {"backspace_goes_to_it", 0, "123<", Ending::None, FieldMode::Calculator, "12", {}, 0},
    {"other_characters_are_ignored", 0, "1x", Ending::None, FieldMode::Calculator, "1", {}, 0},
    {"enter_takes_the_result", 0, "1/3", Ending::EnterKey, FieldMode::Editing, "0.33",
        Texts{"0.333333333333333", "0.33"}, 0},
    {"equals_takes_the_result", 0, "1/3=", Ending::None, FieldMode::Editing, "0.33", Texts{"0.333333333333333", "0.33"},
        0},
    {"alt_down_completes_and_takes", 0, "1/3", Ending::AltDown, FieldMode::Editing, "0.33",
        Texts{"0.333333333333333", "0.33"}, 0},
    {"button_completes_and_takes", 0, "1/3", Ending::Button, FieldMode::Editing, "0.33",
        Texts{"0.333333333333333", "0.33"}, 0},
    {"percent_takes_the_result", 0, "200+10%", Ending::None, FieldMode::Editing, "220", Texts{"220"}, 0},
    {"rounds_as_shown", 0, "2.675=", Ending::None, FieldMode::Editing, "2.68", Texts{"2.675", "2.68"}, 0},
    {"rounds_1_005_as_shown", 0, "1.005=", Ending::None, FieldMode::Editing, "1.01", Texts{"1.005", "1.01"}, 0},
    {"negative_rounds_away", 0, "1.005_=", Ending::None, FieldMode::Editing, "-1.01", Texts{"-1.005", "-1.01"}, 0},
    {"computed_rounds_as_shown", 0, "2.01*0.5=", Ending::None, FieldMode::Editing, "1.01", Texts{"1.005", "1.01"}, 0},
    {"below_the_half", 0, "1.00499=", Ending::None, FieldMode::Editing, "1", Texts{"1.00499", "1"}, 0},
    {"result_equal_to_the_text_fires_nothing", 5, "5=", Ending::None, FieldMode::Editing, "5", {}, 0},
    {"escape_changes_nothing", 5, "9*9", Ending::Escape, FieldMode::Editing, "5", {}, 0},
    {"closing_changes_nothing", 5, "9*9", Ending::Close, FieldMode::Editing, "5", {}, 0},
    {"leaving_changes_nothing", 5, "9*9", Ending::Leave, FieldMode::Display, "5", {}, 0},
    {"error_stays_open", 5, "1/0=", Ending::None, FieldMode::Calculator, "Error", {}, 1},
    {"error_refuses_keys", 5, "1/0=7", Ending::None, FieldMode::Calculator, "Error", {}, 2},
    {"error_taken_as_zero", 5, "1/0=7", Ending::AltDown, FieldMode::Editing, "", Texts{"0", ""}, 3},
    {"error_pending_taken_as_zero", 5, "1/0", Ending::Button, FieldMode::Editing, "", Texts{"0", ""}, 1},
    {"refused_digit_beeps", 0, "1234567890123456", Ending::None, FieldMode::Calculator, "123456789012345", {}, 1},
};
INSTANTIATE_TEST_SUITE_P(Cases, FieldCalculator, testing::ValuesIn(kCalculatorRows), test::CaseName{});

// Uses the calculator's own buttons through pressCalculator instead of the keyboard. The root of 2
// has fifteen digits, 1.41421356237310, and is shown without its last zero.
TEST(FieldCalculator, ButtonsOfItsOwn)
{
    Field field(kPointComma);
    field.enter();
    field.act(field.model().clickButton());
    for (const CalculatorKey key : {CalculatorKey::Digit2, CalculatorKey::SquareRoot})
        field.act(field.model().pressCalculator(key));
    EXPECT_EQ(field.box(), "1.4142135623731");
    EXPECT_EQ(field.model().view().readOnly, true);
    EXPECT_EQ(field.model().text(), "");  // the field's own text waits for the result
    field.act(field.model().pressCalculator(CalculatorKey::Equals));
    EXPECT_EQ(field.model().mode(), FieldMode::Editing);
    EXPECT_EQ(field.changes(), (Texts{"1.4142135623731", "1.41"}));
    // Equals has already closed the calculator, so a late button press is reported as unhandled.
    EXPECT_EQ(field.model().pressCalculator(CalculatorKey::Digit1).handled, false);  // closed: ignored
}

TEST(FieldCalculator, ValueSetWhileItIsOpenWaitsSilently)
{
    Field field(kPointComma);
    field.enter();
    field.press(FieldKey::AltDown);
    field.type("9");
    // The new value reaches the field's text at once, but the box belongs to the calculator and
    // keeps its "9". Escape then shows the 4, not the text from before the session.
    field.setValue(4);
    EXPECT_TRUE(field.changes().empty());  // no change event while it is open
    EXPECT_EQ(field.box(), "9");
    EXPECT_EQ(field.model().text(), "4");
    field.press(FieldKey::Escape);
    EXPECT_EQ(field.box(), "4");
}

// Overflow leaves the model as an exception, so the helper's act is not reached and no outcome is
// applied. The mode and text checked afterwards are what the model itself kept.
TEST(FieldCalculator, OverflowIsAnErrorThatChangesNothing)
{
    Field field(kPointComma);
    field.setValue(1e300L);
    field.enter();
    field.press(FieldKey::AltDown);
    // No second number is typed, so the equals sign multiplies 1e300 by itself. 1E600 is beyond a
    // double, whose limit is near 1.8E308.
    field.type("*");
    EXPECT_THROW_MSG(field.press(FieldKey::Character, "="), EOverflow, "Floating point overflow");
    EXPECT_EQ(field.model().mode(), FieldMode::Calculator);
    field.press(FieldKey::Escape);
    EXPECT_EQ(field.model().text(), "1E300");

    field.setValue(1e400L);  // beyond the calculator's double range
    // The field itself can hold 1e400, so setting it succeeds. Opening the calculator fails and
    // has to leave the field in editing mode.
    EXPECT_THROW_MSG(field.press(FieldKey::AltDown), EOverflow, "Floating point overflow");
    EXPECT_EQ(field.model().mode(), FieldMode::Editing);
}

// ---- A change of the separators

// "1234.5" would read as 12345 once "." groups thousands: the field writes its
// stored number again, in every mode, silently.
TEST(FieldSeparators, ChangeRewritesTheTextFromTheStoredNumber)
{
    Field display(kPointComma);
    display.setValue(1234.5L);
    display.changeSeparators(kCommaPoint);
    EXPECT_EQ(display.box(), "1.234,5");
    EXPECT_EQ(display.model().text(), "1234,5");
    // The rewritten "1234,5" is read with the new separators. Without the rewrite, "1234.5" would
    // have lost its point and read 12345.
    EXPECT_EQ(display.model().value(), 1234.5L);

    Field editing(kPointComma);
    editing.enter();
    editing.type("1234.5");
    // Typing alone stores nothing, so without this read the change of separators would write the
    // stored 0 and lose the typed number.
    editing.model().readAndStoreValue();  // as the window's change handler does
    editing.changeSeparators(kCommaPoint);
    EXPECT_EQ(editing.box(), "1234,5");
    EXPECT_EQ(editing.model().value(), 1234.5L);
    EXPECT_EQ(editing.changes(), (Texts{"1", "12", "123", "1234", "1234.", "1234.5"}));

    Field calculator(kPointComma);
    calculator.setValue(0.5L);
    calculator.enter();
    calculator.press(FieldKey::AltDown);
    calculator.type("2.5");
    calculator.changeSeparators(kCommaPoint);
    // Two numbers are rewritten at once: the calculator's 2.5 in the box and the field's 0.5
    // behind it, which Escape then uncovers.
    EXPECT_EQ(calculator.box(), "2,5");  // the calculator's own number, with the new separator
    EXPECT_EQ(calculator.model().text(), "0,5");
    calculator.press(FieldKey::Escape);
    EXPECT_EQ(calculator.box(), "0,5");
    EXPECT_EQ(calculator.changes(), Texts{"0.5"});

    Field noNumber(kPointComma);
    noNumber.enter();
    noNumber.type("-");
    // A lone "-" reads as 0, and 0 is edited as an empty text, so the sign is lost when the
    // separators change.
    noNumber.model().readAndStoreValue();
    noNumber.changeSeparators(kCommaPoint);
    EXPECT_EQ(noNumber.box(), "");  // gives way to the stored 0
}

}  // namespace
}  // namespace wirecalc
