// Round ticks and axis ranges, written as the program writes numbers.

#include "SeparatorScope.h"
#include "motion/AxisTicks.h"
#include "motion/NumberText.h"

#include <cfloat>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace velomat {
namespace {

// Writes each tick with FormatNumber, as the program writes numbers, so whole tick lists compare
// as strings. No SeparatorScope is active here, so the separator is the process-wide default.
std::vector<std::string> Texts(const AxisTicks& ticks) {
    std::vector<std::string> texts;
    for (const double value : ticks.values)
        texts.push_back(FormatNumber(value));
    return texts;
}

// One NiceTicks call. The wanted count is a request, not a promise: "Large" asks for 4 and gets 5.
struct TickCase {
    const char* name;
    double lo;
    double hi;
    int wanted;
    std::vector<std::string> ticks;
};

// gtest prints a parameter with this overload when a case fails; printing only the name keeps the
// message short.
void PrintTo(const TickCase& c, std::ostream* out) {
    *out << c.name;
}

// "AroundZeroWithoutMinusZero" checks that the middle tick is written "0" and not "-0".
// "WholeRange" ends at ±1E308, a round tick that still lies inside the double range.
const TickCase kTicks[] = {
    {"Halves", 0, 2.5, 5, {"0", "0.5", "1", "1.5", "2", "2.5"}},
    {"TenthsShowShort", 0.1, 0.35, 5, {"0.1", "0.15", "0.2", "0.25", "0.3", "0.35"}},
    {"AroundZeroWithoutMinusZero", -0.3, 0.3, 3, {"-0.2", "0", "0.2"}},
    {"Twenties", -7, 93, 5, {"0", "20", "40", "60", "80"}},
    {"Fives", 1003, 1021, 4, {"1005", "1010", "1015", "1020"}},
    {"Large", 1e20, 5e20, 4, {"1E20", "2E20", "3E20", "4E20", "5E20"}},
    {"Small", 0, 3e-7, 3, {"0", "1E-7", "2E-7", "3E-7"}},
    {"WholeRange", -DBL_MAX, DBL_MAX, 4, {"-1E308", "0", "1E308"}},
};

class NiceTickCases : public ::testing::TestWithParam<TickCase> {};

TEST_P(NiceTickCases, AreRoundAndReadable) {
    const TickCase& c = GetParam();
    EXPECT_EQ(Texts(NiceTicks(c.lo, c.hi, c.wanted)), c.ticks);
}

// The generator names each instantiated test after its case, so names must be unique and valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(Ranges, NiceTickCases, ::testing::ValuesIn(kTicks),
                         [](const auto& info) { return std::string(info.param.name); });

struct RangeCase {
    const char* name;
    ValueRange data;
    double margin;
    int wanted;
    std::string lo;
    std::string hi;
};

void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << c.name;
}

// One value is widened around itself (5 gives 4.4 to 5.6), and empty data gives 0 to 1. Ends that
// would pass the largest double stop at ±DBL_MAX, written with 15 significant digits.
const RangeCase kRanges[] = {
    {"OutToTheNextTicks", {0.13, 9.2}, 0, 5, "0", "10"},
    {"WithAMargin", {0, 10}, 0.05, 5, "-2", "12"},
    {"OneValue", {5, 5}, 0, 5, "4.4", "5.6"},
    {"OneNegativeValue", {-200, -200}, 0, 4, "-220", "-180"},
    {"OneValueZero", {0, 0}, 0, 4, "-1", "1"},
    {"Empty", {}, 0, 4, "0", "1"},
    {"StopsAtTheLargestDouble",
     {-DBL_MAX, DBL_MAX},
     0.05,
     4,
     "-1.79769313486232E308",
     "1.79769313486232E308"},
    {"OneValueAtTheLargestDouble", {DBL_MAX, DBL_MAX}, 0, 4, "1.6E308", "1.79769313486232E308"},
    {"SmallestDoubles", {DBL_TRUE_MIN, DBL_TRUE_MIN}, 0, 4, "-1", "1"},
};

class AxisRanges : public ::testing::TestWithParam<RangeCase> {};

TEST_P(AxisRanges, CoverTheDataAndEndOnTicks) {
    const RangeCase& c = GetParam();
    const ValueRange range = AxisRangeFor(c.data, c.margin, c.wanted);
    EXPECT_EQ(FormatNumber(range.lo), c.lo);
    EXPECT_EQ(FormatNumber(range.hi), c.hi);
    // Holds for every case, even one value or empty data, so an axis never has zero width.
    EXPECT_LT(range.lo, range.hi);
    // Only non-empty data has values that the range must cover.
    if (!c.data.Empty()) {
        EXPECT_LE(range.lo, c.data.lo);
        EXPECT_GE(range.hi, c.data.hi);
    }
}

INSTANTIATE_TEST_SUITE_P(Data, AxisRanges, ::testing::ValuesIn(kRanges),
                         [](const auto& info) { return std::string(info.param.name); });

// For a range that narrow, a step of a tenth of it would fall below DBL_TRUE_MIN, and the expected
// result is no ticks at all.
TEST(AxisTicks, AStepBelowTheSmallestDoubleGivesNoTicks) {
    EXPECT_TRUE(NiceTicks(0, DBL_TRUE_MIN, 10).values.empty());
}

struct ValueAxisCase {
    const char* name;
    ValueRange data;
    ValueRange axis;
};

void PrintTo(const ValueAxisCase& c, std::ostream* out) {
    *out << c.name;
}

// Margins of 5 % of the spread; zero is reached when it lies within a quarter of it.
const ValueAxisCase kValueAxes[] = {
    {"NearZeroFromAbove", {1, 61}, {0, 64}},
    {"FarFromZero", {100, 160}, {97, 163}},
    {"NearZeroFromBelow", {-41, -1}, {-43, 0}},
    {"AcrossZero", {-10, 10}, {-11, 11}},
    {"JustBeyondAQuarter", {26, 126}, {21, 131}},
    {"OneValue", {5, 5}, {4.5, 5.5}},
    {"OneNegativeValue", {-5, -5}, {-5.5, -4.5}},
    {"OneZero", {0, 0}, {-1, 1}},
    {"OneSmallestDouble", {DBL_TRUE_MIN, DBL_TRUE_MIN}, {0, 2 * DBL_TRUE_MIN}},
    {"Empty", {}, {0, 1}},
    {"BeyondTheDoubleRange", {-1e308, 1e308}, {-1.1e308, 1.1e308}},
    {"EndsAtTheLargestDouble", {-1.7e308, 1.7e308}, {-DBL_MAX, DBL_MAX}},
};

class ValueAxes : public ::testing::TestWithParam<ValueAxisCase> {};

// A 5 % margin of the spread on each side, compared exactly. {100, 160}: the spread is 60, the
// margin 3, giving 97 to 163. {1, 61}: lo would be -2, but zero lies within a quarter of the
// spread (15) of 1, so the axis starts at 0.
TEST_P(ValueAxes, FitTheDataWithASmallMargin) {
    const ValueAxisCase& c = GetParam();
    const ValueRange axis = ValueAxisRange(c.data, 0.05);
    EXPECT_EQ(axis.lo, c.axis.lo);
    EXPECT_EQ(axis.hi, c.axis.hi);
}

INSTANTIATE_TEST_SUITE_P(Data, ValueAxes, ::testing::ValuesIn(kValueAxes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TickText, LargeTicksGetAnExponentWhereThatIsShorter) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {300000000000, "3E11"},
        {-2500000, "-2.5E6"},
        {1000000, "1E6"},
        {999999, "999999"},
        {1000000.5, "1000000.5"},
        {1234567, "1234567"},
        {120000000, "1.2E8"},
        {0.5, "0.5"},
        {1e-5, "1E-5"},
        {1e20, "1E20"},
        {0, "0"},
        {-7, "-7"},
    };
    // Exponent form appears only where it is shorter: 1E6 but 999999, 1.2E8 but 1234567.
    for (const auto& c : cases)
        EXPECT_EQ(TickText(c.value), c.text) << c.value;
    // Declared after the loop, so the cases above run with "."; the destructor puts "." back even
    // if an expectation below fails.
    const testing::SeparatorScope comma(',');
    EXPECT_EQ(TickText(-2500000), "-2,5E6");
    EXPECT_EQ(TickText(1000000.5), "1000000,5");
}

} // namespace
} // namespace velomat
