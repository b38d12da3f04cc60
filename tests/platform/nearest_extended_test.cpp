// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/nearest_extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "support/exact_decimal.h"

namespace wirecalc::platform {
namespace {

// Hands NearestExtended a decimal text with a candidate, right or wrong, and expects the long
// double nearest to the text, ties going to the even significand. The rows rely on a 64-bit
// significand: this power is then -16381 - 64 = -16445, the exponent of the smallest subnormal
// step.
constexpr int kSubnormalPower = LDBL_MIN_EXP - LDBL_MANT_DIG;

// `candidate` is the reading to be corrected and `nearest` the result wanted; `name` only labels a
// failure.
struct Case {
    const char* name;
    std::string text;
    long double candidate;
    long double nearest;
};

// The expected values come from the compiler's own (correctly rounded)
// reading of literals and from exact decimal texts of binary midpoints.
TEST(NearestExtended, ReplacesAWrongCandidateByTheNearestValue)
{
    const long double tiny = LDBL_TRUE_MIN;
    // Halfway between LDBL_MAX and the next power of two: (2^64 - 1/2) × 2^16320. The tie itself
    // goes to infinity, as LDBL_MAX has an odd significand, while a text one unit lower in its
    // last digit must still give LDBL_MAX.
    const std::string maxMidpoint = test::ExactMidpoint(~std::uint64_t{0}, LDBL_MAX_EXP - LDBL_MANT_DIG);
    const Case cases[] = {
        {"right candidate kept", "0.1", 0.1L, 0.1L},
        {"one step above", "0.1", std::nextafter(0.1L, 1.0L), 0.1L},
        {"one step below", "0.1", std::nextafter(0.1L, 0.0L), 0.1L},
        {"far below", "1.5e3", 0.0L, 1500.0L},
        {"far above", "25e-1", LDBL_MAX, 2.5L},
        {"negative", "-0.1", std::nextafter(-0.1L, 0.0L), -0.1L},
        {"exponent with plus", "7.25e+2", 0.0L, 725.0L},
        {"not a number", "3.0", NAN, 3.0L},
        // MinGW-w64's strtold reads these ties between subnormals as LDBL_MIN.
        {"1.5 smallest steps tie to 2", test::ExactMidpoint(1, kSubnormalPower), LDBL_MIN, 2 * tiny},
        {"3.5 smallest steps tie to 4", test::ExactMidpoint(3, kSubnormalPower), LDBL_MIN, 4 * tiny},
        {"2.5 smallest steps tie to 2", test::ExactMidpoint(2, kSubnormalPower), 3 * tiny, 2 * tiny},
        {"half the smallest step ties to 0", test::ExactMidpoint(0, kSubnormalPower), tiny, 0.0L},
        {"the smallest step from far above", "3e-4951", LDBL_MIN, tiny},
        {"above half the smallest step", test::ExactMidpoint(0, kSubnormalPower) + "1", 0.0L, tiny},
        {"below the binade of 1 ties up", test::ExactMidpoint(~std::uint64_t{0}, -64), 0.5L, 1.0L},
        {"just below that tie", test::DecrementLastDigit(test::ExactMidpoint(~std::uint64_t{0}, -64)), 1.0L,
            std::nextafter(1.0L, 0.0L)},
        {"largest finite", test::DecrementLastDigit(maxMidpoint), HUGE_VALL, LDBL_MAX},
        {"midpoint above the largest finite", maxMidpoint, LDBL_MAX, HUGE_VALL},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Compared exactly, without a tolerance, since many wrong candidates are a single step
        // away.
        EXPECT_EQ(NearestExtended(row.text, row.candidate), row.nearest);
    }
}

}  // namespace
}  // namespace wirecalc::platform
