// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of a verdict, always beside its words ("met", "not met").
#include <QColor>

namespace wirecalc::ui::sizing {

// A green and a red that dark text and a light background both read.
inline QColor VerdictColour(bool met)
{
    return met ? QColor(0x2e, 0x8b, 0x3e) : QColor(0xc6, 0x28, 0x28);
}

}  // namespace wirecalc::ui::sizing
