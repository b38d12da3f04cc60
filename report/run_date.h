// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The date a report gives for its run.
#include <cstdint>
#include <string>

namespace wirecalc::report {

// "YYYY-MM-DD" in UTC of a time in seconds since 1970.
// Example: UtcDate(86400) == "1970-01-02".
std::string UtcDate(std::int64_t secondsSinceEpoch);

// Today's UTC date, or SOURCE_DATE_EPOCH's when that holds a count of
// seconds, so that the same inputs make the same report again.
std::string RunDate();

}  // namespace wirecalc::report
