// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/locale_source.h"

#include <windows.h>

namespace wirecalc::platform {
namespace {

// The user's choices in the regional settings, where Windows keeps them.
constexpr wchar_t kInternationalKey[] = L"Control Panel\\International";

std::optional<std::string> Utf8(const wchar_t* text, int length)
{
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, nullptr, 0, nullptr, nullptr);
    if (size < 0 || (size == 0 && length > 0))
        return std::nullopt;
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// One separator of the user's regional settings, as UTF-8: the value the
// user's last change wrote, else what the locale says. Wine answers
// GetLocaleInfoEx from what it read first in the process, so a running
// program would never see a change.
std::optional<std::string> ReadSetting(const wchar_t* valueName, LCTYPE item)
{
    wchar_t setting[16];  // Windows allows at most 4 characters for either separator
    DWORD bytes = sizeof setting;
    if (RegGetValueW(HKEY_CURRENT_USER, kInternationalKey, valueName, RRF_RT_REG_SZ, nullptr, setting, &bytes) ==
        ERROR_SUCCESS)
        return Utf8(setting, static_cast<int>(bytes / sizeof(wchar_t)) - 1);
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, setting, static_cast<int>(std::size(setting)));
    if (length <= 0)
        return std::nullopt;
    return Utf8(setting, length - 1);  // without the terminating null
}

}  // namespace

// Windows keeps the separators in the user's regional settings, which the
// user may change apart from the language, also while the program runs.
NumericLocaleSettings ReadNumericLocaleSettings()
{
    return {ReadSetting(L"sDecimal", LOCALE_SDECIMAL), ReadSetting(L"sThousand", LOCALE_STHOUSAND)};
}

}  // namespace wirecalc::platform
