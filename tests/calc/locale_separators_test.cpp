// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/locale_separators.h"

#include "calc/format_result.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace wirecalc {
namespace {

struct SettingRow {
    const char* name;
    const char* setting;
    const char* defaultSeparator;
    const char* separator;
};

void PrintTo(const SettingRow& row, std::ostream* out) { *out << row.name; }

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

INSTANTIATE_TEST_SUITE_P(Settings, SeparatorFromSettingTable, testing::ValuesIn(kSettingRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The locale as the environment names it; nullptr leaves a variable unset.
struct EnvironmentRow {
    const char* name;
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    LocaleSeparators separators;
};

void PrintTo(const EnvironmentRow& row, std::ostream* out) { *out << row.name; }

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

// Sets the locale variables for one test and restores them, and the
// program-wide separators, afterwards.
class LocaleEnvironment : public testing::Test {
protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

    void SetUp() override
    {
        for (const char* variable : kVariables) {
            const char* value = std::getenv(variable);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        savedSeparators_ = ProgramLocaleSeparators();
    }

    void TearDown() override
    {
        for (std::size_t i = 0; i < saved_.size(); ++i) Set(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        ProgramLocaleSeparators() = savedSeparators_;
    }

    static void Set(const char* variable, const char* value)
    {
        if (value) setenv(variable, value, 1);
        else unsetenv(variable);
    }

private:
    std::vector<std::optional<std::string>> saved_;
    LocaleSeparators savedSeparators_;
};

class ReadLocaleSeparatorsTable : public LocaleEnvironment, public testing::WithParamInterface<EnvironmentRow> {};

TEST_P(ReadLocaleSeparatorsTable, FillsTheProgramSeparators)
{
    const EnvironmentRow& row = GetParam();
    Set("LC_ALL", row.lcAll);
    Set("LC_NUMERIC", row.lcNumeric);
    Set("LANG", row.lang);
    ProgramLocaleSeparators() = {"x", "y"};

    ReadLocaleSeparators();

    EXPECT_EQ(ProgramLocaleSeparators().decimal, row.separators.decimal);
    EXPECT_EQ(ProgramLocaleSeparators().thousands, row.separators.thousands);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << "the program's own locale must stay untouched";
}

INSTANTIATE_TEST_SUITE_P(Environments, ReadLocaleSeparatorsTable, testing::ValuesIn(kEnvironmentRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocaleEnvironment, ResultTextsFollowTheNewLocale)
{
    Set("LC_ALL", "ru_RU.UTF-8");
    ReadLocaleSeparators();
    EXPECT_EQ(FormatResult(1234.5678f), "1\u202F234,600");

    Set("LC_ALL", "de_DE.UTF-8");
    ReadLocaleSeparators();
    EXPECT_EQ(FormatResult(1234.5678f), "1.234,600");
}

}  // namespace
}  // namespace wirecalc
