// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/locale_separators.h"

#include "platform/locale_source.h"

#include <optional>

namespace wirecalc {
namespace {

// The byte length of the UTF-8 character that starts with `lead`, 0 when no
// character starts with it.
std::size_t Utf8Length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// True when `text` is exactly one well-formed UTF-8 character (no overlong
// form, no surrogate, nothing above U+10FFFF).
bool IsOneCharacter(std::string_view text)
{
    if (text.empty())
        return false;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const std::size_t length = Utf8Length(byte(0));
    if (length == 0 || text.size() != length)
        return false;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return false;
    if (length == 3 && byte(0) == 0xE0 && byte(1) < 0xA0)
        return false;  // overlong
    if (length == 3 && byte(0) == 0xED && byte(1) >= 0xA0)
        return false;  // surrogate
    if (length == 4 && byte(0) == 0xF0 && byte(1) < 0x90)
        return false;  // overlong
    if (length == 4 && byte(0) == 0xF4 && byte(1) >= 0x90)
        return false;  // above U+10FFFF
    return true;
}

}  // namespace

std::string SeparatorFromSetting(std::string_view setting, std::string_view defaultSeparator)
{
    if (setting.empty())
        return {};
    if (IsOneCharacter(setting))
        return std::string(setting);
    return std::string(defaultSeparator);
}

LocaleSeparators UserLocaleSeparators()
{
    const LocaleSeparators defaults;
    const platform::NumericLocaleSettings settings = platform::ReadNumericLocaleSettings();
    const auto separator = [](const std::optional<std::string>& setting, std::string_view defaultSeparator) {
        return setting ? SeparatorFromSetting(*setting, defaultSeparator) : std::string(defaultSeparator);
    };
    return {separator(settings.decimal, defaults.decimal), separator(settings.thousands, defaults.thousands)};
}

}  // namespace wirecalc
