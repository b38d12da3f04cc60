// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/decimal_reading.h"

#include <clocale>
#include <cstdlib>

namespace wirecalc::platform {

namespace {

locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

// glibc's strtold rounds correctly; the "C" locale keeps the user's decimal
// point out of it.
long double ReadDecimal(const std::string& text)
{
    return strtold_l(text.c_str(), nullptr, CLocale());
}

}  // namespace wirecalc::platform
