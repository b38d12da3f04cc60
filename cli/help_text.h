#pragma once
// The text of wirecalc-cli --help.
#include <string_view>

namespace wirecalc::cli {

std::string_view HelpText();

}  // namespace wirecalc::cli
