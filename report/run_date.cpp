// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/run_date.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace wirecalc::report {

// Turns a count of seconds into a calendar date, the count coming from the environment or else
// from the system clock. Both go through UtcDate and so get the same form. Rounding down to days
// keeps times before 1970 on their own day: -1 gives 1969-12-31.
std::string UtcDate(std::int64_t secondsSinceEpoch)
{
    using namespace std::chrono;
    const sys_days day = floor<days>(sys_seconds(seconds(secondsSinceEpoch)));
    const year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()), unsigned(date.day()));
    return text;
}

std::string RunDate()
{
    if (const char* fixed = std::getenv("SOURCE_DATE_EPOCH")) {
        const std::string_view text(fixed);
        std::int64_t seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The whole value must be a number: "86400s" stops short of the end and " 86400" fails at
        // the space, and both fall back to the clock without a message.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty())
            return UtcDate(seconds);
    }
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return UtcDate(now.time_since_epoch().count());
}

}  // namespace wirecalc::report
