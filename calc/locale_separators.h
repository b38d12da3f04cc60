// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's decimal and thousands separators, used by the result texts and
// the numeric fields.
#include <string>
#include <string_view>

namespace wirecalc {

// Each separator is one Unicode character in UTF-8, or empty when the locale
// sets it to nothing (then nothing is written in its place).
struct LocaleSeparators {
    std::string decimal = ".";
    std::string thousands = ",";
    friend bool operator==(const LocaleSeparators&, const LocaleSeparators&) = default;
};

// The separators of the user's LC_NUMERIC locale (as the environment names
// it: LC_ALL, LC_NUMERIC, LANG). A setting longer than one character, or one
// that cannot be read, gives the default; an empty setting gives an empty
// separator.
LocaleSeparators UserLocaleSeparators();

// The separator that a locale setting (in UTF-8) gives: the setting itself
// when it is one Unicode character, nothing when it is empty, otherwise the
// default. Example: SeparatorFromSetting("\u202F", ",") == "\u202F".
std::string SeparatorFromSetting(std::string_view setting, std::string_view defaultSeparator);

}  // namespace wirecalc
