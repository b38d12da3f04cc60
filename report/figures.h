// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of a report, written as wirecalc-cli writes them, with their
// units as a printed page shows them (mm², Ω, °C).
#include <string>
#include <string_view>

#include "calc/locale_separators.h"
#include "sizing/line_results.h"

namespace wirecalc::report {

class Figures {
public:
    explicit Figures(const LocaleSeparators& separators) : separators_(separators) {}

    // The tool's one figure style (AppendFigure), then the unit after a space.
    // Example: Figure(24.0, "A") == "24.000 A".
    std::string Figure(double value, std::string_view unit = {}) const;

    // The line's resistance, drop and load voltage as the tool writes them:
    // the window's format for its own 32-bit values, the same rule on doubles.
    std::string Resistance(const sizing::LineResults& results) const;
    std::string Drop(double drop, const sizing::LineResults& results) const;
    std::string LoadVoltage(const sizing::LineResults& results) const;

private:
    LocaleSeparators separators_;
};

}  // namespace wirecalc::report
