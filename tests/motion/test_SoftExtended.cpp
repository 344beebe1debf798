// The software extended type: named edge cases of each operation with the results the x87
// unit gives (taken from it once and written down, so that every machine checks them), and,
// where the unit is at hand, a seeded random comparison with it.

#include "ExtendedAgreement.h"
#include "ExtendedValue.h"
#include "motion/SoftExtended.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace velomat {
namespace {

using testing::Operation;
using testing::SoftOf;

// Expected result of every row that leaves the finite extended range.
constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// Each row runs one operation on a, and on b where it takes two, and holds the result the x87 unit
// gave for them.
struct EdgeCase {
    Operation op;
    const char* name;
    long double a;
    long double b;      // unused by Sqrt and Store
    long double result; // Store: the double, exact as a long double
};

// Hexadecimal literals hold every extended value exactly where long double is the x87 format or
// IEEE quadruple precision.
const EdgeCase kEdgeCases[] = {
    {Operation::Add, "ties to even, down", 1.0L, 0x1p-64L, 0x8p-3L},
    {Operation::Add, "ties to even, up", 1.0L, 0x3p-64L, 0x8.000000000000002p-3L},
    {Operation::Add, "a carry into the next binade", 0x1.fffffffffffffffep0L, 0x1p-64L, 0x8p-2L},
    {Operation::Add, "far below the last place", 1.0L, 0x1p-200L, 0x8p-3L},
    {Operation::Add, "far below the last place, subtracted", 1.0L, -0x1p-200L, 0x8p-3L},
    {Operation::Add, "just more than half an ulp", 1.0L, 0x1.0000000000000002p-64L,
     0x8.000000000000001p-3L},
    {Operation::Add, "cancellation to the last place", 0x1.0000000000000002p0L, -1.0L, 0x8p-66L},
    {Operation::Add, "opposite values give +0", 0x1.23456789abcdef12p5L, -0x1.23456789abcdef12p5L,
     0.0L},
    {Operation::Add, "zeros of both signs give +0", 0.0L, -0.0L, 0.0L},
    {Operation::Add, "two negative zeros", -0.0L, -0.0L, -0.0L},
    {Operation::Add, "beyond the extended range", 0x1.fffffffffffffffep16383L, 0x1p16320L,
     kInfinity},
    {Operation::Add, "two denormal numbers", 0x1p-16445L, 0x1p-16445L, 0x0.000000000000002p-16385L},
    {Operation::Add, "from the smallest normal into the denormals", 0x1p-16382L, -0x1p-16445L,
     0x7.fffffffffffffffp-16385L},
    {Operation::Sub, "a negative difference", 1.0L, 0x1.0000000000000002p0L, -0x8p-66L},
    {Operation::Sub, "equal values give +0", -0x1.8p3L, -0x1.8p3L, 0.0L},
    {Operation::Sub, "negative zero less zero", -0.0L, 0.0L, -0.0L},
    {Operation::Sub, "sticky bit of a far operand", 0x1p64L, 0x1.0000000000000002p-1L,
     0xf.fffffffffffffffp+60L},
    {Operation::Mul, "ties to even", 0x1.00000001p0L, 0x1.00000001p0L, 0x8.0000001p-3L},
    {Operation::Mul, "exact in 64 bits", 0x1.00000001p0L, 0x1.00000002p0L, 0x8.000000180000001p-3L},
    {Operation::Mul, "the largest significand squared", 0x1.fffffffffffffffep0L,
     0x1.fffffffffffffffep0L, 0xf.ffffffffffffffep-2L},
    {Operation::Mul, "the smallest denormal", 0x1p-8000L, 0x1p-8445L, 0x0.000000000000001p-16385L},
    {Operation::Mul, "half the smallest denormal ties to zero", 0x1p-8000L, 0x1p-8446L, 0.0L},
    {Operation::Mul, "three quarters of the smallest denormal", 0x1.8p-8000L, 0x1p-8446L,
     0x0.000000000000001p-16385L},
    {Operation::Mul, "denormal with rounding", 0x1.23456789abcdef02p-8000L,
     0x1.fedcba9876543212p-8400L, 0x0.00048a7ed06e475p-16385L},
    {Operation::Mul, "beyond the extended range", 0x1p8000L, 0x1p8384L, kInfinity},
    {Operation::Mul, "negative zero", -0.0L, 0x1.5p2L, -0.0L},
    {Operation::Div, "one third", 1.0L, 3.0L, 0xa.aaaaaaaaaaaaaabp-5L},
    {Operation::Div, "minus one seventh", -1.0L, 7.0L, -0x9.249249249249249p-6L},
    {Operation::Div, "largest significand by the smallest above one", 0x1.fffffffffffffffep0L,
     0x1.0000000000000002p0L, 0xf.ffffffffffffffdp-3L},
    {Operation::Div, "by a tiny number, beyond the extended range", 1.0L, 0x1p-16445L, kInfinity},
    {Operation::Div, "by a huge number, into the denormals", 0x1.5555555555555554p-16000L,
     0x1.8p445L, 0x0.000000000000001p-16385L},
    {Operation::Div, "zero by a negative number", 0.0L, -5.0L, -0.0L},
    {Operation::Div, "a double by a double", 0x1.921fb54442d18p1L, 0x1.5bf0a8b145769p1L,
     0x9.3eedfb138edf016p-3L},
    {Operation::Sqrt, "two", 2.0L, 0.0L, 0xb.504f333f9de6484p-3L},
    {Operation::Sqrt, "three", 3.0L, 0.0L, 0xd.db3d742c265539ep-3L},
    {Operation::Sqrt, "a perfect square", 0x1.00000002p64L, 0.0L, 0x8.00000008p+29L},
    {Operation::Sqrt, "next above a perfect square", 0x1.0000000200000002p64L, 0.0L,
     0x8.00000008p+29L},
    {Operation::Sqrt, "the largest significand", 0x1.fffffffffffffffep0L, 0.0L,
     0xb.504f333f9de6484p-3L},
    {Operation::Sqrt, "the smallest denormal", 0x1p-16445L, 0.0L, 0xb.504f333f9de6484p-8226L},
    {Operation::Sqrt, "the largest extended value", 0x1.fffffffffffffffep16383L, 0.0L,
     0xf.fffffffffffffffp+8188L},
    {Operation::Sqrt, "negative zero", -0.0L, 0.0L, -0.0L},
    {Operation::Store, "half an ulp above one ties to even", 0x1.00000000000008p0L, 0.0L, 0x8p-3L},
    {Operation::Store, "just above half an ulp", 0x1.0000000000000802p0L, 0.0L,
     0x8.0000000000008p-3L},
    {Operation::Store, "the largest double", 0x1.fffffffffffffp1023L, 0.0L,
     0xf.ffffffffffff8p+1020L},
    {Operation::Store, "just below the overflow midpoint", 0x1.fffffffffffff7fep1023L, 0.0L,
     0xf.ffffffffffff8p+1020L},
    {Operation::Store, "the overflow midpoint", 0x1.fffffffffffff8p1023L, 0.0L, kInfinity},
    {Operation::Store, "a subnormal number", 0x1.23456789abcdef02p-1050L, 0.0L, 0x9.1a2b4p-1053L},
    {Operation::Store, "half the smallest subnormal ties to zero", 0x1p-1075L, 0.0L, 0.0L},
    {Operation::Store, "one and a half smallest subnormals tie to even", 0x1.8p-1074L, 0.0L,
     0x8p-1076L},
    {Operation::Store, "just above half the smallest subnormal", 0x1.0000000000000002p-1075L, 0.0L,
     0x8p-1077L},
    {Operation::Store, "a negative value far below the double range", -0x1p-1100L, 0.0L, -0.0L},
    {Operation::Store, "subnormal rounding up into the normal range", 0x1.fffffffffffffffep-1023L,
     0.0L, 0x8p-1025L},
};

/// The same value, zeros with their sign.
bool Same(const soft::Extended& a, const soft::Extended& b) {
    // Compares the sign, exponent and significand fields directly, so +0 and -0 differ here
    // although operator== counts them equal, as a later test shows.
    return a.negative == b.negative && a.exponent == b.exponent && a.significand == b.significand;
}

// Runs on every machine: each row's operands go through SoftOf and SoftResult, and the result must
// equal the written one field by field.
TEST(SoftExtended, EdgeCasesGiveTheResultsOfTheX87Unit) {
    for (const EdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(std::string(testing::NameOf(c.op)) + ": " + c.name);
        const soft::Extended result = testing::SoftResult(c.op, SoftOf(c.a), SoftOf(c.b));
        // PrintToString shows both soft values in gtest's printed form, so a failure shows which
        // field differs.
        EXPECT_TRUE(Same(result, SoftOf(c.result)))
            << ::testing::PrintToString(result) << " instead of "
            << ::testing::PrintToString(SoftOf(c.result));
    }
}

TEST(SoftExtended, TheEdgeCaseTableIsTheX87UnitsOwn) {
    // kHaveX87 is a compile-time constant; without the unit the test reports itself skipped rather
    // than passing with nothing checked.
    if constexpr (!testing::kHaveX87) {
        GTEST_SKIP() << "no x87 unit on this machine";
    } else {
        for (const EdgeCase& c : kEdgeCases) {
            SCOPED_TRACE(std::string(testing::NameOf(c.op)) + ": " + c.name);
            // The hardware computes on long double and SoftFromX87 brings its result into the soft
            // form, so the written results are checked against real hardware wherever it exists.
            const long double result = testing::X87Result(c.op, c.a, c.b);
            EXPECT_TRUE(Same(testing::SoftFromX87(result), SoftOf(c.result)));
        }
    }
}

TEST(SoftExtended, InvalidOperationsGiveNaN) {
    // Infinity's flag is the sign: the ordering test below places Infinity(true) below every other
    // value.
    const soft::Extended zero = soft::Zero(false);
    const soft::Extended infinity = soft::Infinity(false);
    // Negating this one gives -1 for the square root test below.
    const soft::Extended one = soft::Widen(1.0);
    // 0/0, inf/inf, 0·inf, inf - inf and the root of -1 are the IEEE invalid operations, each
    // giving NaN; 1/0 is a division by zero and gives infinity instead.
    EXPECT_TRUE(soft::IsNaN(soft::Quotient(zero, zero)));
    EXPECT_TRUE(soft::IsNaN(soft::Quotient(infinity, infinity)));
    EXPECT_TRUE(soft::IsNaN(soft::Mul(zero, infinity)));
    EXPECT_TRUE(soft::IsNaN(soft::Sub(infinity, infinity)));
    EXPECT_TRUE(soft::IsNaN(soft::Root(soft::Negate(one))));
    EXPECT_TRUE(soft::IsInfinite(soft::Quotient(one, zero)));
    // The default NaN must still be NaN after narrowing to double.
    EXPECT_TRUE(std::isnan(soft::ToDouble(soft::DefaultNaN())));
}

TEST(SoftExtended, ComparisonsOrderValuesAndLeaveNaNUnordered) {
    // Listed in strictly rising order, so index order is value order and the 64 pairs below get
    // their expected <, == and >= straight from i and j; ±2^-1074 are the smallest subnormal
    // doubles either side of zero.
    const soft::Extended values[] = {
        soft::Infinity(true),   soft::Widen(-2.0), soft::Widen(-0x1p-1074), soft::Zero(true),
        soft::Widen(0x1p-1074), soft::Widen(1.0),  soft::Widen(1.5),        soft::Infinity(false)};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        for (std::size_t j = 0; j < std::size(values); ++j) {
            SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j));
            EXPECT_EQ(values[i] < values[j], i < j);
            EXPECT_EQ(values[i] == values[j], i == j);
            EXPECT_EQ(values[i] >= values[j], i >= j);
        }
    }
    // Only one zero is in the list, so the equality of -0 and +0 is checked on its own.
    EXPECT_TRUE(soft::Zero(true) == soft::Zero(false));
    const soft::Extended nan = soft::DefaultNaN();
    EXPECT_FALSE(nan == nan);
    // NaN is unordered with everything, itself included, so even nan <= nan must be false.
    EXPECT_FALSE(nan < soft::Widen(1.0) || nan > soft::Widen(1.0) || nan <= nan);
}

// floor and ceil are the expected results as doubles; with the bit comparison below, the sign of a
// zero result counts, as in -0.25's ceil of -0.0.
struct WholeCase {
    double x;
    double floor;
    double ceil;
};

TEST(SoftExtended, FloorAndCeilGiveTheNeighbouringWholeNumbers) {
    // 0x1p62 + 4096 is already whole, since doubles there are 1024 apart; 4503599627370495.5 is
    // 2^52 - 0.5, in the last binade where doubles hold halves, so its floor and ceil are 2^52 - 1
    // and 2^52.
    const WholeCase cases[] = {
        {2.5, 2, 3},
        {-2.5, -3, -2},
        {0.25, 0, 1},
        {-0.25, -1, -0.0},
        {7, 7, 7},
        {-0.0, -0.0, -0.0},
        {0x1p62 + 4096, 0x1p62 + 4096, 0x1p62 + 4096},
        {0x1.8p-1074, 0, 1},
        {-1e300, -1e300, -1e300},
        {4503599627370495.5, 4503599627370495, 4503599627370496},
    };
    for (const WholeCase& c : cases) {
        SCOPED_TRACE(c.x);
        const double floor = soft::ToDouble(soft::Floor(soft::Widen(c.x)));
        const double ceil = soft::ToDouble(soft::Ceil(soft::Widen(c.x)));
        // Bits are compared so that +0.0 cannot pass for an expected -0.0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(floor), std::bit_cast<std::uint64_t>(c.floor));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ceil), std::bit_cast<std::uint64_t>(c.ceil));
    }
}

// A parameterised suite, so each Operation gets its own test instance and its own pass or fail.
class SoftExtendedRandom : public ::testing::TestWithParam<Operation> {};

// A sample of the long comparison that the accuracy program under bench/ makes.
TEST_P(SoftExtendedRandom, AgreesWithTheX87UnitOnSeededRandomOperands) {
    if constexpr (!testing::kHaveX87) {
        GTEST_SKIP() << "no x87 unit on this machine";
    } else {
        std::string first;
        // Seed 20230901 and 1,000,000 random operand sets per operation; first is printed with a
        // failure to show the first disagreement.
        const std::uint64_t disagreements =
            testing::CountDisagreements(GetParam(), 20230901, 1'000'000, first);
        EXPECT_EQ(disagreements, 0u) << "first: " << first;
    }
}

// The name generator turns each Operation into its instance name with NameOf; gtest accepts only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(EachOperation, SoftExtendedRandom,
                         ::testing::Values(Operation::Add, Operation::Sub, Operation::Mul,
                                           Operation::Div, Operation::Sqrt, Operation::Store),
                         [](const auto& info) { return std::string(testing::NameOf(info.param)); });

} // namespace
} // namespace velomat
