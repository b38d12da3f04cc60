// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/locale_source.h"

#include <windows.h>

namespace wirecalc::platform {
namespace {

// One setting of the user's regional settings, as UTF-8.
std::optional<std::string> ReadSetting(LCTYPE item)
{
    wchar_t setting[16];  // Windows allows at most 4 characters for either separator
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, setting, static_cast<int>(std::size(setting)));
    if (length <= 0)
        return std::nullopt;
    const int wideLength = length - 1;  // without the terminating null
    const int size =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, setting, wideLength, nullptr, 0, nullptr, nullptr);
    if (size < 0 || (size == 0 && wideLength > 0))
        return std::nullopt;
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, setting, wideLength, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

}  // namespace

// Windows keeps the separators in the user's regional settings, which the
// user may change apart from the language.
NumericLocaleSettings ReadNumericLocaleSettings()
{
    return {ReadSetting(LOCALE_SDECIMAL), ReadSetting(LOCALE_STHOUSAND)};
}

}  // namespace wirecalc::platform
