// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nominal cross-sections of IEC 60228, the one list of them: the
// section choice's candidates, and the sections a real cable can have.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "calc/extended.h"
#include "calc/form_start.h"

namespace wirecalc::sizing {

struct NominalSection {
    std::string_view text;  // as the tool writes it, mm²
    Extended area;          // as a field reads that text
};

inline constexpr std::array<NominalSection, 22> kNominalSections = {{{"0.5", 0.5L}, {"0.75", 0.75L}, {"1", 1.0L},
    {"1.5", 1.5L}, {"2.5", 2.5L}, {"4", 4.0L}, {"6", 6.0L}, {"10", 10.0L}, {"16", 16.0L}, {"25", 25.0L}, {"35", 35.0L},
    {"50", 50.0L}, {"70", 70.0L}, {"95", 95.0L}, {"120", 120.0L}, {"150", 150.0L}, {"185", 185.0L}, {"240", 240.0L},
    {"300", 300.0L}, {"400", 400.0L}, {"500", 500.0L}, {"630", 630.0L}}};

// The area of kNominalSections[index], mm².
inline double NominalArea(std::size_t index)
{
    return static_cast<double>(kNominalSections[index].area);
}

// How a section that is not typed as one of the nominal areas was taken.
enum class SectionTaking { Nominal, WithinTolerance, NextSmaller };

struct TakenSection {
    std::size_t index = 0;  // in kNominalSections
    SectionTaking taking = SectionTaking::Nominal;
    double given = 0.0;  // the area it was taken for, mm²
};

// The nominal section a real cable of this area has: the one within 2 % of
// it, otherwise the next smaller one (less capacity and more resistance: the
// safe side); none below the smallest that IEC 60228 has for the material.
// Example: 2.4997 mm² (a 1.784 mm diameter) takes 2.5 mm², 3 mm² takes 2.5 mm².
std::optional<TakenSection> TakeNominalSection(Material material, double area);

}  // namespace wirecalc::sizing
