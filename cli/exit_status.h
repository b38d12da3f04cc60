// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exit statuses of wirecalc-cli.

namespace wirecalc::cli {

inline constexpr int kExitSucceeded = 0;          // every calculation completed
inline constexpr int kExitCalculationFailed = 1;  // a calculation failed, or a batch row was malformed
inline constexpr int kExitUsageError = 2;         // a bad option or value, a bad header, a read or write error

}  // namespace wirecalc::cli
