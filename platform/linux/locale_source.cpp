// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/locale_source.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <strings.h>

namespace wirecalc::platform {
namespace {

bool IsUtf8Codeset(const char* codeset)
{
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0;
}

// A locale string in its codeset, as UTF-8; nothing when it cannot be converted.
std::optional<std::string> ToUtf8(const char* text, const char* codeset)
{
    if (IsUtf8Codeset(codeset))
        return std::string(text);
    iconv_t converter = iconv_open("UTF-8", codeset);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string in(text);
    char output[64];
    char* inPointer = in.data();
    std::size_t inLeft = in.size();
    char* outPointer = output;
    std::size_t outLeft = sizeof output;
    const std::size_t converted = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    if (converted == static_cast<std::size_t>(-1))
        return std::nullopt;
    return std::string(output, outPointer);
}

std::optional<std::string> ReadSetting(locale_t numeric, nl_item item)
{
    // glibc's own record of the codeset the numeric settings are written in.
    const char* codeset = nl_langinfo_l(_NL_NUMERIC_CODESET, numeric);
    return ToUtf8(nl_langinfo_l(item, numeric), codeset);
}

}  // namespace

NumericLocaleSettings ReadNumericLocaleSettings()
{
    NumericLocaleSettings settings;
    // A locale object of its own, so the program's global locale stays "C".
    if (locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr))) {
        settings.decimal = ReadSetting(numeric, RADIXCHAR);
        settings.thousands = ReadSetting(numeric, THOUSEP);
        freelocale(numeric);
    }
    return settings;
}

}  // namespace wirecalc::platform
