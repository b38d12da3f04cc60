// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text to long double in the "C" locale, whatever the user's locale says:
// each platform's C library has its own way to ask for that.

namespace wirecalc::platform {

// Converts a decimal text ("-1.25e3") as strtold does in the "C" locale,
// correctly rounded; `text` is well formed.
long double ParseCNumber(const char* text);

}  // namespace wirecalc::platform
