// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/locale_separators.h"

#include "calc/format_result.h"
#include "support/case_name.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ostream>
#include <string>

namespace wirecalc {
namespace {

// Checks which character a separator setting yields, and which decimal and thousands separators
// follow from the locale variables of the environment. Two tables drive the parameterised tests,
// with one row per case and the row's name as the test name. An environment row is first written
// into LC_ALL, LC_NUMERIC and LANG, and only then are the separators read, since they are looked
// up from those variables. The last test carries the separators on into FormatResult and changes
// the locale halfway, so a result kept from the first call would show.
struct SettingRow {
    const char* name;
    const char* setting;
    const char* defaultSeparator;
    const char* separator;
};

void PrintTo(const SettingRow& row, std::ostream* out)
{
    *out << row.name;
}

// Where the setting is usable, the default differs from the expected text, so falling back by
// mistake would fail the row. An empty setting counts as a choice and gives no separator, while
// more than one character or malformed UTF-8 gives the default. Length is counted in characters,
// not bytes: the four bytes of U+1F600 pass, the two letters "ab" do not.
const SettingRow kSettingRows[] = {
    {"point", ".", ",", "."},
    {"comma", ",", ".", ","},
    {"blank", " ", ",", " "},
    {"empty_gives_nothing", "", ",", ""},
    {"no_break_space", "\u00A0", ",", "\u00A0"},
    {"narrow_no_break_space", "\u202F", ",", "\u202F"},
    {"arabic_decimal_separator", "\u066B", ".", "\u066B"},
    {"four_byte_character", "\U0001F600", ",", "\U0001F600"},
    {"two_characters", "..", ".", "."},
    {"two_letters", "ab", ",", ","},
    {"two_multi_byte_characters", "\u202F\u202F", ",", ","},
    {"character_and_blank", "\u066B ", ".", "."},
    {"invalid_byte", "\xFF", ",", ","},
    {"lone_continuation_byte", "\x80", ",", ","},
    {"truncated_character", "\xE2\x80", ",", ","},
    {"overlong_point", "\xC0\xAE", ".", "."},
    {"surrogate", "\xED\xA0\x80", ",", ","},
};

class SeparatorFromSettingTable : public testing::TestWithParam<SettingRow> {};

TEST_P(SeparatorFromSettingTable, GivesOneCharacterOrTheDefault)
{
    EXPECT_EQ(SeparatorFromSetting(GetParam().setting, GetParam().defaultSeparator), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SeparatorFromSettingTable, testing::ValuesIn(kSettingRows), wirecalc::test::CaseName{});

// The locale as the environment names it; nullptr leaves a variable unset.
struct EnvironmentRow {
    const char* name;
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    LocaleSeparators separators;
};

void PrintTo(const EnvironmentRow& row, std::ostream* out)
{
    *out << row.name;
}

// Expected separators are UTF-8 whatever character set the locale names, so the single-byte
// Russian locales give U+00A0 as two bytes. An unknown locale still groups with a comma, unlike
// "C", which has no thousands separator.
const EnvironmentRow kEnvironmentRows[] = {
    {"c_locale", "C", nullptr, nullptr, {".", ""}},
    {"nothing_set_is_c", nullptr, nullptr, nullptr, {".", ""}},
    {"english", "en_US.UTF-8", nullptr, nullptr, {".", ","}},
    {"german", "de_DE.UTF-8", nullptr, nullptr, {",", "."}},
    {"russian", "ru_RU.UTF-8", nullptr, nullptr, {",", "\u202F"}},
    {"russian_iso_8859_5", "ru_RU.ISO-8859-5", nullptr, nullptr, {",", "\u00A0"}},
    {"russian_koi8", "ru_RU.KOI8-R", nullptr, nullptr, {",", "\u00A0"}},
    {"russian_cp1251", "ru_RU.CP1251", nullptr, nullptr, {",", "\u00A0"}},
    {"german_latin1", "de_DE.ISO-8859-1", nullptr, nullptr, {",", "."}},
    {"unknown_locale_gives_defaults", "xx_YY.UTF-8", nullptr, nullptr, {".", ","}},
    {"numeric_before_lang", nullptr, "de_DE.UTF-8", "ru_RU.UTF-8", {",", "."}},
    {"lang_alone", nullptr, nullptr, "ru_RU.UTF-8", {",", "\u202F"}},
    {"all_before_numeric", "C", "de_DE.UTF-8", "ru_RU.UTF-8", {".", ""}},
    {"empty_all_is_unset", "", "de_DE.UTF-8", nullptr, {",", "."}},
};

// Sets the locale variables for one test and restores them afterwards.
class LocaleEnvironment : public testing::Test {
protected:
    // All three are held because a value left in one of them by the calling shell could decide the
    // result.
    test::ScopedEnvironment lcAll_{"LC_ALL"};
    test::ScopedEnvironment lcNumeric_{"LC_NUMERIC"};
    test::ScopedEnvironment lang_{"LANG"};
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from LocaleEnvironment.
class UserLocaleSeparatorsTable : public LocaleEnvironment, public testing::WithParamInterface<EnvironmentRow> {};

TEST_P(UserLocaleSeparatorsTable, ReadsTheEnvironment)
{
    const EnvironmentRow& row = GetParam();
    lcAll_.set(row.lcAll);
    lcNumeric_.set(row.lcNumeric);
    lang_.set(row.lang);

    const LocaleSeparators separators = UserLocaleSeparators();

    EXPECT_EQ(separators.decimal, row.separators.decimal);
    EXPECT_EQ(separators.thousands, row.separators.thousands);
    // A null second argument only queries the locale. Programs start in "C", so another name here
    // would mean the lookup had changed global state.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << "the program's own locale must stay untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Environments, UserLocaleSeparatorsTable, testing::ValuesIn(kEnvironmentRows), wirecalc::test::CaseName{});

TEST_F(LocaleEnvironment, ResultTextsFollowTheNewLocale)
{
    lcAll_.set("ru_RU.UTF-8");
    EXPECT_EQ(FormatResult(1234.5678f, UserLocaleSeparators()), "1\u202F234,600");

    lcAll_.set("de_DE.UTF-8");
    EXPECT_EQ(FormatResult(1234.5678f, UserLocaleSeparators()), "1.234,600");
}

}  // namespace
}  // namespace wirecalc
