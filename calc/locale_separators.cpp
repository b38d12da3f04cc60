// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/locale_separators.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <strings.h>

#include <optional>
#include <utility>

namespace wirecalc {
namespace {

// The byte length of the UTF-8 character that starts with `lead`, 0 when no
// character starts with it.
std::size_t Utf8Length(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// True when `text` is exactly one well-formed UTF-8 character (no overlong
// form, no surrogate, nothing above U+10FFFF).
bool IsOneCharacter(std::string_view text)
{
    if (text.empty()) return false;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const std::size_t length = Utf8Length(byte(0));
    if (length == 0 || text.size() != length) return false;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return false;
    if (length == 3 && byte(0) == 0xE0 && byte(1) < 0xA0) return false;  // overlong
    if (length == 3 && byte(0) == 0xED && byte(1) >= 0xA0) return false;  // surrogate
    if (length == 4 && byte(0) == 0xF0 && byte(1) < 0x90) return false;  // overlong
    if (length == 4 && byte(0) == 0xF4 && byte(1) >= 0x90) return false;  // above U+10FFFF
    return true;
}

bool IsUtf8Codeset(const char* codeset)
{
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0;
}

// A locale string in its codeset, as UTF-8; nothing when it cannot be converted.
std::optional<std::string> ToUtf8(const char* text, const char* codeset)
{
    if (IsUtf8Codeset(codeset)) return std::string(text);
    iconv_t converter = iconv_open("UTF-8", codeset);
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string in(text);
    char output[64];
    char* inPointer = in.data();
    std::size_t inLeft = in.size();
    char* outPointer = output;
    std::size_t outLeft = sizeof output;
    const std::size_t converted = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    if (converted == static_cast<std::size_t>(-1)) return std::nullopt;
    return std::string(output, outPointer);
}

std::string ReadSeparator(locale_t numeric, nl_item item, std::string_view defaultSeparator)
{
    // glibc's own record of the codeset the numeric settings are written in.
    const char* codeset = nl_langinfo_l(_NL_NUMERIC_CODESET, numeric);
    const std::optional<std::string> setting = ToUtf8(nl_langinfo_l(item, numeric), codeset);
    if (!setting) return std::string(defaultSeparator);
    return SeparatorFromSetting(*setting, defaultSeparator);
}

}  // namespace

LocaleSeparators& ProgramLocaleSeparators()
{
    static LocaleSeparators separators;
    return separators;
}

std::string SeparatorFromSetting(std::string_view setting, std::string_view defaultSeparator)
{
    if (setting.empty()) return {};
    if (IsOneCharacter(setting)) return std::string(setting);
    return std::string(defaultSeparator);
}

LocaleSeparators UserLocaleSeparators()
{
    const LocaleSeparators defaults;
    LocaleSeparators separators = defaults;
    // A locale object of its own, so the program's global locale stays "C".
    if (locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr))) {
        separators.decimal = ReadSeparator(numeric, RADIXCHAR, defaults.decimal);
        separators.thousands = ReadSeparator(numeric, THOUSEP, defaults.thousands);
        freelocale(numeric);
    }
    return separators;
}

void ReadLocaleSeparators()
{
    ProgramLocaleSeparators() = UserLocaleSeparators();
}

}  // namespace wirecalc
