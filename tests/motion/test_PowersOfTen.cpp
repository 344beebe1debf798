// The power-of-ten tables and the scaling built on them, checked against exact integers.

#include "BigNatural.h"
#include "ExtendedValue.h"
#include "LiteralNumberText.h"
#include "motion/PowersOfTen.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace velomat {
namespace {

using testing::BigNatural;

struct TableEntry {
    const char* table;
    int index;
    int power; // the entry stands for 10^power
    Ext value;
};

std::vector<TableEntry> AllEntries() {
    std::vector<TableEntry> entries;
    for (int i = 0; i < 32; ++i) {
        entries.push_back({"units", i, i, kUnits[i]});
    }
    for (int j = 0; j < 16; ++j) {
        entries.push_back({"middle", j, 32 * j, kMiddle[j]});
    }
    for (int m = 0; m < 10; ++m) {
        entries.push_back({"high", m, 512 * m, kHigh[m]});
    }
    return entries;
}

using testing::Decompose;

// Nearest means: the distance to 10^n is less than half the spacing 2^exponent of extended
// values there, i.e. 2 * |10^n - significand * 2^exponent| < 2^exponent. For entries below
// 2^64 the exponent is negative and the entry must be 10^n itself.
TEST(PowersOfTen, EveryEntryIsTheExtendedValueNearestToItsPower) {
    for (const TableEntry& entry : AllEntries()) {
        SCOPED_TRACE(std::string(entry.table) + "[" + std::to_string(entry.index) + "]");
        std::uint64_t significand = 0;
        int exponent = 0;
        Decompose(entry.value, significand, exponent);
        ASSERT_NE(significand >> 63, 0u);
        const BigNatural exact = BigNatural::PowerOfTen(entry.power);
        if (exponent < 0) {
            ASSERT_EQ(significand % (std::uint64_t{1} << -exponent), 0u);
            EXPECT_EQ(BigNatural(significand >> -exponent), exact);
            continue;
        }
        const BigNatural entryValue = BigNatural(significand).ShiftedLeft(exponent);
        const BigNatural twiceDistance = exact.DistanceTo(entryValue).ShiftedLeft(1);
        EXPECT_LT(twiceDistance, BigNatural::PowerOfTwo(exponent));
    }
}

TEST(PowersOfTen, UnitsAreExactUpTo10To27Only) {
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        std::uint64_t significand = 0;
        int exponent = 0;
        Decompose(kUnits[i], significand, exponent);
        const BigNatural entryValue = exponent >= 0 ? BigNatural(significand).ShiftedLeft(exponent)
                                                    : BigNatural(significand >> -exponent);
        EXPECT_EQ(entryValue == BigNatural::PowerOfTen(i), i <= 27);
    }
}

TEST(PowersOfTen, ScalingByZeroLeavesTheValueAlone) {
    const Ext v = testing::ExtOf(0x1.23456789abcdef0p-3L);
    EXPECT_EQ(ScaleByPowerOfTen(v, 0), v);
}

TEST(PowersOfTen, NegativeExponentsFrom5120OnGiveZeroOutright) {
    // The largest extended value divided by 10^5119 is about 1.19e-187; from 10^5120 on the
    // result is 0 by rule, not by underflow.
    const Ext largest = ExtFromParts(~std::uint64_t{0}, 16320); // (2^64 - 1) * 2^16320
    EXPECT_GT(ScaleByPowerOfTen(largest, -5119), Widen(1e-188));
    EXPECT_EQ(ScaleByPowerOfTen(largest, -5120), Ext{});
    EXPECT_EQ(ScaleByPowerOfTen(largest, -1'000'000'000'000), Ext{});
}

TEST(PowersOfTen, SeededRandomScalingsMatchTheLiteralStepsOnExactTables) {
    std::mt19937_64 random(20230602);
    std::uniform_int_distribution<long long> exponents(-5200, 4999);
    std::uniform_real_distribution<double> fractions(1.0, 10.0);
    for (int i = 0; i < 20000; ++i) {
        const Ext v = Mul(Widen(fractions(random)), Widen(fractions(random)));
        const long long k = exponents(random);
        const Ext expected = testing::literal::Scale(v, k);
        const Ext actual = ScaleByPowerOfTen(v, k);
        if (!IsFinite(expected)) {
            EXPECT_FALSE(IsFinite(actual)) << k;
        } else {
            EXPECT_EQ(actual, expected) << k;
        }
    }
}

} // namespace
} // namespace velomat
