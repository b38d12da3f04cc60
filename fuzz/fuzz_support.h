// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the fuzz targets: separator settings picked by an input byte,
// and a failure that stops the fuzzer with the offending input saved.
#include <cstdio>
#include <cstdlib>

#include "calc/locale_separators.h"

namespace wirecalc::fuzz {

// Settings a user's locale can give, the degenerate ones included.
inline const LocaleSeparators kSettings[] = {
    {".", ","},
    {",", "."},
    {",", " "},
    {",", "\u00a0"},
    {"\u066b", "\u066c"},
    {".", ""},
    {"", ","},
    {".", "."},
    {",", "'"},
};
inline constexpr unsigned kSettingCount = sizeof kSettings / sizeof kSettings[0];

inline bool Distinct(const LocaleSeparators& s)
{
    return !s.decimal.empty() && s.decimal != s.thousands;
}

[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

}  // namespace wirecalc::fuzz
