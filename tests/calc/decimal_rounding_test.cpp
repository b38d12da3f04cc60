// SPDX-License-Identifier: GPL-3.0-or-later
// The number core's rounding at the edges the three number rules share:
// decimal exponents at powers of ten and at the ends of each format, exact
// ties, and carries; expected values worked out by hand from each value's
// exact decimal expansion.
#include "calc/decimal_rounding.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

namespace wirecalc {
namespace {

TEST(DecimalExponent, FindsThePowerOfTenBelow)
{
    const std::pair<double, int> doubles[] = {
        {1.0, 0},
        {9.999, 0},
        {10.0, 1},
        {99999.9, 4},
        {100000.0, 5},
        {0.1, -1},                     // the double lies just above 1/10
        {0.09999, -2},                 //
        {9223372036854775808.0, 18},   // 2^63
        {1e19, 19},                    // the double lies just above 10^19
        {18446744073709549568.0, 19},  // the largest double below 2^64
        {DBL_MAX, 308},
        {std::numeric_limits<double>::denorm_min(), -324},
    };
    for (const auto& [value, exponent] : doubles)
        EXPECT_EQ(DecimalExponent(MagnitudeOf(value)), exponent) << value;
    EXPECT_EQ(DecimalExponent(MagnitudeOf(LDBL_MAX)), 4932);
    EXPECT_EQ(DecimalExponent(MagnitudeOf(LDBL_TRUE_MIN)), -4951);
    EXPECT_EQ(DecimalExponent(MagnitudeOf(1e18L)), 18);
    EXPECT_EQ(DecimalExponent(MagnitudeOf(-1e-18L)), -19);  // 1e-18L lies just below 10^-18
}

TEST(RoundToUnit, RoundsTheExactValueHalfAwayFromZero)
{
    EXPECT_EQ(RoundToUnit(MagnitudeOf(0.0625), -3), 63u);                // an exact tie
    EXPECT_EQ(RoundToUnit(MagnitudeOf(-2.5), 0), 3u);                    // the magnitude
    EXPECT_EQ(RoundToUnit(MagnitudeOf(0.0005), -3), 1u);                 // the double lies above the tie
    EXPECT_EQ(RoundToUnit(MagnitudeOf(0.0004999999999999999), -3), 0u);  // and this one below
    EXPECT_EQ(RoundToUnit(MagnitudeOf(1e300), 298), 100u);
    EXPECT_EQ(RoundToUnit(MagnitudeOf(LDBL_TRUE_MIN), -4951), 4u);  // 3.645...E-4951
    EXPECT_EQ(RoundToUnit(MagnitudeOf(0.0), -3), 0u);
    // Counts from 2^63 up saturate, the doubled count no longer fitting 64 bits.
    EXPECT_EQ(RoundToUnit(MagnitudeOf(9223372036854774784.0), 0), 9223372036854774784u);   // 2^63 - 2^10
    EXPECT_EQ(RoundToUnit(MagnitudeOf(9223372036854775808.0), 0), 18446744073709551615u);  // 2^63
    EXPECT_EQ(RoundToUnit(MagnitudeOf(1e300), 0), 18446744073709551615u);
    EXPECT_EQ(DoubledUnits(MagnitudeOf(0.0625), -3), 125u);
}

// Each way of counting: a product within 64 bits, one beyond them, a 64-bit
// division after a shift either way, and the big integer. Counts from the
// doubles' exact values with Python's fractions.
TEST(DoubledUnits, CountsDoubledUnitsOfEverySize)
{
    const struct {
        double value;
        int unit;
        std::uint64_t doubledUnits;
    } rows[] = {
        {9e15, -3, 18000000000000000000u},
        {1e16, -3, 18446744073709551615u},  // 2 × 10^19 does not fit: saturated
        {1e-9, -27, 2000000000000000124u},  // 1.00000000000000006228...E-9
        {123456.7, 1, 24691u},              // 123456.69999999999709...
        {1e22, 20, 200u},                   // the significand shifted left, then divided
        {1e30, 27, 2000u},
        {1e300, 298, 200u},
        {1e-300, -302, 200u},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DoubledUnits(MagnitudeOf(row.value), row.unit), row.doubledUnits)
            << row.value << " in 10^" << row.unit;
}

TEST(RoundToSignificant, KeepsTheDigitsAndCarries)
{
    EXPECT_EQ(RoundToSignificant(MagnitudeOf(99999.5), 5).n, 10000u);
    EXPECT_EQ(RoundToSignificant(MagnitudeOf(99999.5), 5).exponent, 1);
    EXPECT_EQ(RoundToSignificant(MagnitudeOf(123455.0), 5).n, 12346u);  // an exact tie
    EXPECT_EQ(RoundToSignificant(MagnitudeOf(123455.0), 5).exponent, 1);
    // 1.18973149535723176502...E4932
    EXPECT_EQ(RoundToSignificant(MagnitudeOf(LDBL_MAX), 18).n, 118973149535723177u);
    EXPECT_EQ(RoundToSignificant(MagnitudeOf(LDBL_MAX), 18).exponent, 4915);
    // 4.9406564584124654...E-324
    EXPECT_EQ(RoundToSignificant(MagnitudeOf(std::numeric_limits<double>::denorm_min()), 5).n, 49407u);
}

TEST(RoundToUnit, RoundsADecimalHalfAwayFromZero)
{
    const struct {
        DecimalNumber value;
        int unit;
        DecimalNumber rounded;
    } rows[] = {
        {{1235, -3}, -2, {124, -2}},
        {{1234, -3}, -2, {123, -2}},
        {{9995, -3}, -2, {1000, -2}},
        {{5, 0}, 1, {1, 1}},
        {{4, 0}, 1, {0, 1}},
        {{1234, -3}, -5, {1234, -3}},  // no digits below the unit: unchanged
        {{18446744073709551615u, 0}, 19, {2, 19}},
        {{18446744073709551615u, 0}, 20, {0, 20}},
    };
    for (const auto& row : rows) {
        const DecimalNumber rounded = RoundToUnit(row.value, row.unit);
        EXPECT_EQ(rounded.n, row.rounded.n) << row.value.n << " to " << row.unit;
        EXPECT_EQ(rounded.exponent, row.rounded.exponent) << row.value.n << " to " << row.unit;
    }
}

}  // namespace
}  // namespace wirecalc
