// SPDX-License-Identifier: GPL-3.0-or-later
// The report's date: UTC days counted by hand from 1970-01-01, and
// SOURCE_DATE_EPOCH fixing it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "report/run_date.h"
#include "support/scoped_environment.h"

namespace wirecalc::report {
namespace {

// YYYY-MM-DD of this century, as today is whichever day the test runs.
bool LooksLikeADate(const std::string& date)
{
    if (date.size() != 10 || !date.starts_with("20") || date[4] != '-' || date[7] != '-')
        return false;
    for (const std::size_t at : {2u, 3u, 5u, 6u, 8u, 9u}) {
        if (!std::isdigit(static_cast<unsigned char>(date[at])))
            return false;
    }
    return true;
}

TEST(RunDateTest, CountsUtcDays)
{
    EXPECT_EQ(UtcDate(0), "1970-01-01");
    EXPECT_EQ(UtcDate(86399), "1970-01-01");
    EXPECT_EQ(UtcDate(86400), "1970-01-02");
    EXPECT_EQ(UtcDate(-1), "1969-12-31");
    // 2000-01-01 is 946684800 s; 59 days on (31 + 28) is the leap day.
    EXPECT_EQ(UtcDate(946684800 + 59 * 86400), "2000-02-29");
    // 2024-01-01 is 1704067200 s; May 1 is 31 + 29 + 31 + 30 = 121 days on.
    EXPECT_EQ(UtcDate(1704067200 + 121 * 86400), "2024-05-01");
}

TEST(RunDateTest, SourceDateEpochFixesIt)
{
    test::ScopedEnvironment epoch("SOURCE_DATE_EPOCH", "1714521600");
    EXPECT_EQ(RunDate(), "2024-05-01");
    // Not a count of seconds: today's date instead.
    for (const char* unusable : {"", "yesterday", "17x"}) {
        epoch.set(unusable);
        EXPECT_TRUE(LooksLikeADate(RunDate())) << unusable;
    }
    epoch.set(nullptr);
    EXPECT_TRUE(LooksLikeADate(RunDate()));
}

}  // namespace
}  // namespace wirecalc::report
