// SPDX-License-Identifier: GPL-3.0-or-later
// Narrow against a rounding done by hand on the bits of the 80-bit value.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "calc/extended.h"
#include "calc/float_errors.h"
#include "support/case_name.h"

namespace wirecalc {
namespace {

// --- the independent method: integer rounding of sign, exponent, significand

struct ExtendedBits {
    bool negative = false;
    std::uint16_t biasedExponent = 0;  // 15 bits; 0 = zero or subnormal
    std::uint64_t significand = 0;     // explicit leading bit (bit 63) set for normal values
};

// Added to the true exponent to get the stored one: 1.0 is stored with 16383, 2^-126 with 16257.
constexpr int kExtendedBias = 16383;

// Builds the x87 layout in memory: eight bytes of significand, then two bytes with the sign in the
// top bit and the exponent below it. This relies on little-endian byte order.
Extended FromBits(const ExtendedBits& bits)
{
    // Sized by the type, which is padded beyond its ten value bytes; the zero fill keeps the
    // padding defined.
    std::array<unsigned char, sizeof(Extended)> bytes{};
    std::memcpy(bytes.data(), &bits.significand, 8);
    const std::uint16_t signAndExponent =
        static_cast<std::uint16_t>((bits.negative ? 0x8000u : 0u) | bits.biasedExponent);
    std::memcpy(bytes.data() + 8, &signAndExponent, 2);
    Extended value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

// The float bit pattern nearest to the value (ties to even), or nothing when
// the rounded magnitude is beyond the largest finite float. Only finite
// values with a canonical encoding.
std::optional<std::uint32_t> ReferenceNarrow(const ExtendedBits& x)
{
    // The sign is set aside and the magnitude rounded alone, which works because ties to even is
    // symmetric around zero.
    const std::uint32_t sign = x.negative ? 0x80000000u : 0u;
    if (x.biasedExponent == 0) {
        return sign;  // zero or below 2^-16382: far under half the smallest float
    }
    // value = significand * 2^(exponent - 63), leading bit at 2^exponent.
    const int exponent = x.biasedExponent - kExtendedBias;
    // A normal float keeps 24 bits, so its last bit weighs 2^(exponent - 23). Below 2^-126 the
    // weight stays at 2^-149 and fewer bits are kept: exponent -130 gives -149, not -153.
    int quantum = std::max(exponent - 23, -149);    // weight of the last kept bit
    const int dropped = quantum - (exponent - 63);  // at least 40

    // With more than 64 bits dropped, neither branch below runs and the result is zero: the value
    // is then under 2^-150, half the smallest subnormal.
    std::uint64_t kept = 0;
    bool roundUp = false;
    // Needs its own branch because shifting a 64-bit integer by 64 is undefined. The leading bit
    // is itself the half here, so any further bit lifts the value above the tie.
    if (dropped == 64) {
        roundUp = x.significand > (std::uint64_t{1} << 63);  // exact half ties to 0
    } else if (dropped < 64) {
        kept = x.significand >> dropped;
        const std::uint64_t rest = x.significand & ((std::uint64_t{1} << dropped) - 1);
        const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
        // On an exact half, only an odd kept value moves up. 0x1.000001p0 keeps 0x800000 and
        // stays; 0x1.000003p0 keeps 0x800001 and becomes 0x800002.
        roundUp = rest > half || (rest == half && (kept & 1) != 0);
    }
    if (roundUp) {
        ++kept;
    }
    // Rounding up 24 one bits carries into a 25th. Halving the count and doubling its weight
    // leaves the value unchanged and restores 24 bits.
    if (kept == (std::uint64_t{1} << 24)) {
        kept >>= 1;
        ++quantum;
    }
    // Without bit 23 the weight must be 2^-149, so the count is already the float's bit pattern. A
    // subnormal rounded up to exactly 2^23 passes this test and gets exponent field 1 below, the
    // smallest normal.
    if (kept < (std::uint64_t{1} << 23)) {
        return sign | static_cast<std::uint32_t>(kept);  // subnormal or zero
    }
    const int biasedFloatExponent = quantum + 23 + 127;
    // Field 255 is reserved for infinity and NaN. Checking after the rounding matters:
    // 0x1.ffffffp127 is a tie on an odd count, carries, and moves from 254 to 255.
    if (biasedFloatExponent > 254) {
        return std::nullopt;
    }
    // The leading bit is implicit in a float, so it is subtracted before the fraction is merged
    // with the exponent.
    return sign | static_cast<std::uint32_t>(biasedFloatExponent) << 23 |
        static_cast<std::uint32_t>(kept - (std::uint64_t{1} << 23));
}

// --- random 80-bit values of every class that matters to the rounding

enum class ValueClass { Ordinary, SubnormalResult, Tie, NearOverflow, AnyExponent, ExtendedSubnormal, Count };

// Draws everything from one engine. The classes use different numbers of draws, so changing one of
// them also shifts the values that come after it in the other classes.
class ExtendedGenerator {
public:
    explicit ExtendedGenerator(std::uint64_t seed) : engine_(seed) {}

    ExtendedBits Next(ValueClass valueClass)
    {
        ExtendedBits bits;
        bits.negative = (engine_() & 1) != 0;
        // Set in all classes but the extended subnormals, because a nonzero exponent field without
        // bit 63 is no canonical encoding.
        const std::uint64_t leading = std::uint64_t{1} << 63;
        switch (valueClass) {
        case ValueClass::Ordinary:
            bits.biasedExponent = Biased(Uniform(-126, 127));
            bits.significand = leading | engine_();
            break;
        case ValueClass::SubnormalResult:
            // Reaches below the smallest subnormal, 2^-149, so that rounding to zero and rounding
            // up from under it both occur.
            bits.biasedExponent = Biased(Uniform(-152, -127));
            bits.significand = leading | engine_();
            break;
        case ValueClass::Tie: {
            // Exactly halfway between two neighbouring floats (or zero and
            // the smallest subnormal), now and then one extended step off.
            const int exponent = Uniform(-150, 127);
            // Same count of dropped bits as in ReferenceNarrow, here between 40 and 64.
            const int dropped = std::max(exponent - 23, -149) - (exponent - 63);
            const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
            // The shift clears the dropped bits, leaving the half bit alone below the kept ones.
            // With 64 dropped nothing is kept, and half and leading are the same bit.
            const std::uint64_t keptBits = dropped == 64 ? 0 : (engine_() << dropped);
            bits.biasedExponent = Biased(exponent);
            bits.significand = leading | keptBits | half;
            // Half of the draws, 0 and 3, stay on the exact tie; 1 goes just above it and 2 just
            // below.
            const int nudge = Uniform(0, 3);
            if (nudge == 1) {
                bits.significand += 1;
            } else if (nudge == 2 && bits.significand != leading) {
                bits.significand -= 1;
            }
            break;
        }
        case ValueClass::NearOverflow:
            // Around (2 - 2^-24) * 2^127, the first magnitude that overflows.
            bits.biasedExponent = Biased(127);
            // Offsets of every size, down to the threshold itself.
            bits.significand =
                0xFFFFFF8000000000u + static_cast<std::uint64_t>(Uniform(-(1 << 20), 1 << 20) >> Uniform(0, 20));
            break;
        case ValueClass::AnyExponent:
            // Leaves out field 0, which holds zero and the subnormals, and 0x7FFF, which holds
            // infinity and NaN.
            bits.biasedExponent = static_cast<std::uint16_t>(Uniform(1, 0x7FFE));
            bits.significand = leading | engine_();
            break;
        case ValueClass::ExtendedSubnormal:
            // The exponent field stays 0. Shifting by at least one clears bit 63, and long shifts
            // can leave plain zero.
            bits.significand = engine_() >> Uniform(1, 63);
            break;
        case ValueClass::Count:
            break;
        }
        return bits;
    }

    ValueClass NextClass()
    {
        // Mostly values inside the float range; overflow cases stay few.
        static constexpr std::array<ValueClass, 16> kMix = {ValueClass::Ordinary, ValueClass::Ordinary,
            ValueClass::Ordinary, ValueClass::Ordinary, ValueClass::Ordinary, ValueClass::Ordinary,
            ValueClass::SubnormalResult, ValueClass::SubnormalResult, ValueClass::SubnormalResult, ValueClass::Tie,
            ValueClass::Tie, ValueClass::Tie, ValueClass::Tie, ValueClass::NearOverflow, ValueClass::AnyExponent,
            ValueClass::ExtendedSubnormal};
        // Sixteen divides the engine's range evenly, so each slot is equally likely: a class with
        // one slot gets about 75,000 of the 1,200,000 samples.
        return kMix[engine_() % kMix.size()];
    }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    static std::uint16_t Biased(int exponent) { return static_cast<std::uint16_t>(exponent + kExtendedBias); }

    std::mt19937_64 engine_;
};

std::string Describe(std::optional<std::uint32_t> floatBits)
{
    std::ostringstream text;
    if (floatBits) {
        text << "float bits 0x" << std::hex << *floatBits;
    } else {
        text << "overflow";
    }
    return text.str();
}

TEST(NarrowTest, MatchesBitwiseRoundingOnRandomValuesOfEveryClass)
{
    constexpr int kSamples = 1'200'000;
    // A fixed seed lets a failing sample come back on the next run with the same standard library;
    // the distributions may differ between libraries.
    ExtendedGenerator generator(0x5EED'2024'C0DEu);
    std::array<int, static_cast<int>(ValueClass::Count)> perClass{};
    int overflows = 0;
    int subnormalResults = 0;
    int zeroResults = 0;
    int mismatches = 0;

    for (int i = 0; i < kSamples; ++i) {
        const ValueClass valueClass = generator.NextClass();
        const ExtendedBits bits = generator.Next(valueClass);
        ++perClass[static_cast<int>(valueClass)];
        const Extended value = FromBits(bits);
        const std::optional<std::uint32_t> expected = ReferenceNarrow(bits);

        // Stays empty when Narrow throws EOverflow, which matches the empty optional of the
        // reference. Any other exception ends the test as a failure.
        std::optional<std::uint32_t> actual;
        try {
            actual = std::bit_cast<std::uint32_t>(Narrow(value));
        } catch (const EOverflow&) {}
        if (actual != expected) {
            // Only the first ten mismatches are printed, but all are counted for the check after
            // the loop.
            if (++mismatches <= 10) {
                ADD_FAILURE() << std::hex << "exponent 0x" << bits.biasedExponent << ", significand 0x"
                              << bits.significand << (bits.negative ? ", negative" : "") << ": Narrow gives "
                              << Describe(actual) << ", expected " << Describe(expected);
            }
            continue;
        }
        if (!expected) {
            ++overflows;
        } else if ((*expected & 0x7FFFFFFFu) == 0) {
            ++zeroResults;
        } else if ((*expected & 0x7F800000u) == 0) {
            ++subnormalResults;
        }
    }

    EXPECT_EQ(mismatches, 0);
    // The comparison proves little if a class is hardly drawn, so these floors fail when a change
    // to the mix or the ranges starves one.
    for (const int count : perClass) {
        EXPECT_GT(count, 30'000);
    }
    EXPECT_GT(overflows, 10'000);
    EXPECT_GT(subnormalResults, 100'000);
    EXPECT_GT(zeroResults, 30'000);
}

// --- chosen values, each at a boundary of the rounding

struct NarrowCase {
    const char* name;
    Extended value;
    std::optional<std::uint32_t> bits;  // nothing: EOverflow
};

void PrintTo(const NarrowCase& c, std::ostream* out)
{
    *out << c.name;
}

class NarrowCases : public testing::TestWithParam<NarrowCase> {};

TEST_P(NarrowCases, RoundsOrOverflows)
{
    const NarrowCase& c = GetParam();
    if (c.bits) {
        // Compares bits, because as floats -0.0 and 0.0 would be equal and a lost sign would pass.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(Narrow(c.value)), *c.bits);
    } else {
        EXPECT_THROW(Narrow(c.value), EOverflow);
    }
}

constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

// The L suffix keeps the literals in extended precision; as doubles, 0x1.0000010000000002p0 would
// collapse onto the tie. 0x1.4p-148 is 2.5 times 2^-149 and goes to the even 2. Infinite input is
// expected to raise EOverflow, like a finite value that is too large.
INSTANTIATE_TEST_SUITE_P(Boundaries, NarrowCases,
    testing::Values(NarrowCase{"decimal_0_001", 0.001L, 0x3A83126Fu},
        NarrowCase{"tie_rounds_down_to_even", 0x1.000001p0L, 0x3F800000u},
        NarrowCase{"tie_rounds_up_to_even", 0x1.000003p0L, 0x3F800002u},
        NarrowCase{"just_above_tie", 0x1.0000010000000002p0L, 0x3F800001u},
        NarrowCase{"negative_tie", -0x1.000003p0L, 0xBF800002u},
        NarrowCase{"largest_float", 0x1.fffffep127L, 0x7F7FFFFFu},
        NarrowCase{"just_below_overflow", 0x1.fffffefffffffffep127L, 0x7F7FFFFFu},
        NarrowCase{"overflow_threshold", 0x1.ffffffp127L, std::nullopt},
        NarrowCase{"negative_overflow_threshold", -0x1.ffffffp127L, std::nullopt},
        NarrowCase{"two_to_128", 0x1p128L, std::nullopt}, NarrowCase{"decimal_1e39", 1e39L, std::nullopt},
        NarrowCase{"largest_extended", std::numeric_limits<Extended>::max(), std::nullopt},
        NarrowCase{"infinity", kInfinity, std::nullopt}, NarrowCase{"negative_infinity", -kInfinity, std::nullopt},
        NarrowCase{"smallest_normal", 0x1p-126L, 0x00800000u},
        NarrowCase{"rounds_up_to_smallest_normal", 0x1.ffffffp-127L, 0x00800000u},
        NarrowCase{"largest_subnormal", 0x1.fffffcp-127L, 0x007FFFFFu},
        NarrowCase{"subnormal_tie_to_even", 0x1.4p-148L, 0x00000002u},
        NarrowCase{"half_smallest_subnormal", 0x1p-150L, 0x00000000u},
        NarrowCase{"negative_half_smallest_subnormal", -0x1p-150L, 0x80000000u},
        NarrowCase{"just_above_half_smallest_subnormal", 0x1.0000000000000002p-150L, 0x00000001u},
        NarrowCase{"decimal_1e_minus_45", 1e-45L, 0x00000001u}, NarrowCase{"decimal_1e_minus_46", 1e-46L, 0x00000000u},
        NarrowCase{"extended_subnormal", std::numeric_limits<Extended>::denorm_min(), 0x00000000u},
        NarrowCase{"negative_zero", -0.0L, 0x80000000u}),
    wirecalc::test::CaseName{});

// NaN must raise EInvalidOp rather than EOverflow. The random test cannot cover this, as its
// generator makes no NaN.
TEST(NarrowTest, NaNIsAnInvalidOperation)
{
    EXPECT_THROW(Narrow(std::numeric_limits<Extended>::quiet_NaN()), EInvalidOp);
}

}  // namespace
}  // namespace wirecalc
