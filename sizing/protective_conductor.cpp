// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/protective_conductor.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "sizing/conductor_resistance.h"
#include "sizing/nominal_sections.h"

namespace wirecalc::sizing {
namespace {

// Sizes the protective conductor that goes with a line conductor and gives the k for checking one
// adiabatically. Sections come from the rows of minimums, rounded up to a nominal size and kept in
// a table built on first use. The k and its confirmation are read from the same row, so they
// cannot disagree.
constexpr std::string_view kCableCore = "core_or_bunched";
// Where PVC's final temperature, and so its k, drops.
constexpr double kLargePvcSection = 300.0;

std::size_t ProtectiveSectionOf(Material material, std::size_t lineIndex)
{
    const double line = NominalArea(lineIndex);
    // Stays the full line section if no row covers it.
    double minimum = line;
    for (const ProtectiveMinimumRow& row : Tables().protectiveMinimums) {
        // Each row excludes its lower bound and includes its upper one; a row without upTo has no
        // upper end.
        if (line > row.above && (!row.upTo || line <= *row.upTo)) {
            minimum = row.lineFraction * line + row.fixedSection;
            break;
        }
    }
    for (std::size_t index = 0; index < kNominalSections.size(); ++index) {
        // Rounds up to a size the material has: half of 95 mm² is 47.5, which gives 50.
        if (MaximumResistanceAt20(material, index) && NominalArea(index) >= minimum)
            return index;
    }
    // No nominal section is large enough, so the line's own is used.
    return lineIndex;
}

using ProtectiveSections = std::array<std::size_t, kNominalSections.size()>;

const ProtectiveFactorRow& ProtectiveFactorRowOf(Material material, Insulation insulation, double section)
{
    const std::string_view insulationName = insulation == Insulation::Pvc ? "pvc70" : "xlpe_epr90";
    const std::string_view materialName = material == Material::Copper ? "copper" : "aluminium";
    // Exactly 300 mm² belongs to the lower class.
    const std::string_view sizeClass = section > kLargePvcSection ? "gt300" : "le300";
    for (const ProtectiveFactorRow& row : Tables().protectiveFactors) {
        if (row.kind == kCableCore && row.insulation == insulationName && row.material == materialName &&
            (row.sizeClass == "all" || row.sizeClass == sizeClass))
            return row;
    }
    throw std::logic_error("the embedded k table has no protective core of this cable");
}

}  // namespace

// Every line section's, per material, looked up once: every candidate of
// every line needs one.
std::size_t TableProtectiveSection(Material material, std::size_t lineIndex)
{
    // Filled once, on the first call, and indexed by the enum value, so a further material needs
    // both a larger array and a place in the loop.
    static const std::array<ProtectiveSections, 2> sections = [] {
        std::array<ProtectiveSections, 2> bySection{};
        for (const Material each : {Material::Copper, Material::Aluminium}) {
            for (std::size_t index = 0; index < kNominalSections.size(); ++index)
                bySection[std::size_t(each)][index] = ProtectiveSectionOf(each, index);
        }
        return bySection;
    }();
    return sections[std::size_t(material)][lineIndex];
}

double ProtectiveConductorFactor(Material material, Insulation insulation, double section)
{
    return ProtectiveFactorRowOf(material, insulation, section).k;
}

std::string_view ProtectiveConductorFactorConfirmation(Material material, Insulation insulation, double section)
{
    return ProtectiveFactorRowOf(material, insulation, section).confirmation;
}

double AdiabaticMinimum(double letThrough, double k)
{
    // letThrough is already I²t, so only the root is taken: 40000 A²s with k = 100 gives 2 mm².
    return std::sqrt(letThrough) / k;
}

}  // namespace wirecalc::sizing
