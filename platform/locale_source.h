// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the operating system says about the user's numbers: one file a
// platform answers it, so the rest of the program stays portable.
#include <optional>
#include <string>

namespace wirecalc::platform {

// The user's numeric settings as UTF-8 text; a setting is missing when the
// system cannot give it or it cannot be converted to UTF-8.
struct NumericLocaleSettings {
    std::optional<std::string> decimal;
    std::optional<std::string> thousands;
};

// Reads the numeric settings of the user's locale as the environment names
// it, without changing the program's own locale.
NumericLocaleSettings ReadNumericLocaleSettings();

}  // namespace wirecalc::platform
