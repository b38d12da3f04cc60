// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the form holds when the window opens. wirecalc-cli starts every
// calculation from the same, so an input it is not given means what an
// untouched field or radio button means in the window.
#include <string_view>

namespace wirecalc {

// The numeric fields' start texts, read as a field reads any text typed into
// it ("." is the decimal separator): the nearest extended numbers.
struct StartTexts {
    std::string_view length = "1";
    std::string_view voltage = "12";
    std::string_view current = "0.01";
    std::string_view section = "0.001";
};
inline constexpr StartTexts kStartTexts;

enum class SectionEntry { Area, Diameter };
enum class Material { Copper, Aluminium };
enum class Conductors { One, Two };

// The radio buttons checked at start.
struct StartChoices {
    SectionEntry entry = SectionEntry::Area;
    Material material = Material::Copper;
    Conductors conductors = Conductors::Two;
};
inline constexpr StartChoices kStartChoices;

}  // namespace wirecalc
