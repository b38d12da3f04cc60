// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/c_number.h"

#include <locale.h>
#include <stdlib.h>

namespace wirecalc::platform {
namespace {

// Parses numbers through a single "C" locale object, created on first use and kept for the rest of
// the run.
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

long double ParseCNumber(const char* text)
{
    return strtold_l(text, nullptr, CLocale());
}

}  // namespace wirecalc::platform
