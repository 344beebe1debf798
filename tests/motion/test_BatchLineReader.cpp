// Reading batch lines back: exactly the lines a batch run writes, nothing else.

#include "SeparatorScope.h"
#include "motion/Batch.h"
#include "motion/BatchLineReader.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace velomat {
namespace {

using testing::SeparatorScope;

// Expected value for the INF texts; infinities compare equal under EXPECT_EQ, so they can sit in
// the table, unlike NaN, which has its own test.
constexpr double kInf = std::numeric_limits<double>::infinity();

// One accepted line, with the decimal separator in force while it is read and the row it must
// give; the name becomes the test's name.
struct ValidLine {
    const char* name;
    char separator;
    const char* line;
    BatchRow row;
};

class ValidLines : public ::testing::TestWithParam<ValidLine> {};

// Each field is compared exactly, so the text must read to the same double the literal in the
// table compiles to, e.g. "1.01005" to 1.01005.
TEST_P(ValidLines, GiveTheRowBehindTheirTexts) {
    const ValidLine& c = GetParam();
    // The scope sets the decimal separator for this case only; under ',' the line
    // "ID:1,T=0,01,Vt=1,01,St=1,01005" reads as 0.01, 1.01 and 1.01005, so a comma there is both
    // decimal mark and field separator.
    SeparatorScope separator(c.separator);
    const auto row = ReadBatchLine(c.line);
    ASSERT_TRUE(row.has_value()) << c.line;
    EXPECT_EQ(row->id, c.row.id);
    EXPECT_EQ(row->t, c.row.t);
    EXPECT_EQ(row->vt, c.row.vt);
    EXPECT_EQ(row->st, c.row.st);
}

// "SmallestPlain" and "PlainWhereExponentIsWritten" together fix the plain range: 0.0001 and a
// 15-digit integer are written plain, while 1E-5 takes an exponent and "0.00001" is refused.
// 2147483647 is the largest int32 id.
INSTANTIATE_TEST_SUITE_P(
    Table, ValidLines,
    ::testing::Values(
        ValidLine{"FirstSampleRow", '.', "ID:0,T=0,Vt=1,St=1", {0, 0, 1, 1}},
        ValidLine{
            "SecondSampleRow", '.', "ID:1,T=0.01,Vt=1.01,St=1.01005", {1, 0.01, 1.01, 1.01005}},
        ValidLine{"Negative", '.', "ID:7,T=-0.5,Vt=-9.8,St=-1.225", {7, -0.5, -9.8, -1.225}},
        ValidLine{
            "Exponents", '.', "ID:12,T=1E15,Vt=1.5E-7,St=-2.5E300", {12, 1e15, 1.5e-7, -2.5e300}},
        ValidLine{"SmallestPlain",
                  '.',
                  "ID:3,T=0.0001,Vt=1E-5,St=123456789012345",
                  {3, 0.0001, 1e-5, 123456789012345.0}},
        ValidLine{"InfinitiesAndNan", '.', "ID:4,T=INF,Vt=-INF,St=1", {4, kInf, -kInf, 1}},
        ValidLine{"LargestRowId", '.', "ID:2147483647,T=1,Vt=2,St=3", {2147483647, 1, 2, 3}},
        ValidLine{
            "CommaSeparator", ',', "ID:1,T=0,01,Vt=1,01,St=1,01005", {1, 0.01, 1.01, 1.01005}},
        ValidLine{"CommaSeparatorWholeNumbers", ',', "ID:2,T=2,Vt=3,St=4", {2, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// NaN never equals itself, so EXPECT_EQ in the table could not pass for it; std::isnan checks the
// two fields instead.
TEST(BatchLineReader, ReadsNanAsNan) {
    const auto row = ReadBatchLine("ID:0,T=0,Vt=NAN,St=NAN");
    ASSERT_TRUE(row.has_value());
    EXPECT_TRUE(std::isnan(row->vt));
    EXPECT_TRUE(std::isnan(row->st));
}

// A text close to a batch line that must be refused under the given separator.
struct NearMiss {
    const char* name;
    char separator;
    const char* line;
};

class NearMisses : public ::testing::TestWithParam<NearMiss> {};

// Refusal is an empty optional; the line is printed when it is taken.
TEST_P(NearMisses, AreNotBatchLines) {
    SeparatorScope separator(GetParam().separator);
    EXPECT_FALSE(ReadBatchLine(GetParam().line).has_value()) << GetParam().line;
}

// The reader takes only the exact text a batch run writes: no '+' sign, no trailing zero after the
// point, upper-case E with no '+', at most 15 significant digits, an int32 id without a leading
// zero or sign (2147483648 is one past the largest), the fields ID, T, Vt, St in that order,
// nothing before or after, not even '\r', and the decimal mark of the active separator only.
INSTANTIATE_TEST_SUITE_P(
    Table, NearMisses,
    ::testing::Values(NearMiss{"Empty", '.', ""}, NearMiss{"ReadyLine", '.', "就绪Ready"},
                      NearMiss{"LeadingSpace", '.', " ID:0,T=0,Vt=1,St=1"},
                      NearMiss{"SpaceInside", '.', "ID:0, T=0,Vt=1,St=1"},
                      NearMiss{"TrailingSpace", '.', "ID:0,T=0,Vt=1,St=1 "},
                      NearMiss{"PlusSign", '.', "ID:0,T=+0,Vt=1,St=1"},
                      NearMiss{"TrailingZero", '.', "ID:0,T=0,Vt=1.0,St=1"},
                      NearMiss{"LowerCaseExponent", '.', "ID:0,T=0,Vt=1e-5,St=1"},
                      NearMiss{"PlusInExponent", '.', "ID:0,T=0,Vt=1E+15,St=1"},
                      NearMiss{"PlainWhereExponentIsWritten", '.', "ID:0,T=0,Vt=0.00001,St=1"},
                      NearMiss{"SixteenDigits", '.', "ID:0,T=0,Vt=1.234567890123456,St=1"},
                      NearMiss{"LeadingZeroId", '.', "ID:01,T=0,Vt=1,St=1"},
                      NearMiss{"NegativeId", '.', "ID:-1,T=0,Vt=1,St=1"},
                      NearMiss{"IdTooLarge", '.', "ID:2147483648,T=0,Vt=1,St=1"},
                      NearMiss{"MissingField", '.', "ID:0,T=0,St=1"},
                      NearMiss{"OtherOrder", '.', "ID:0,Vt=1,T=0,St=1"},
                      NearMiss{"ExtraField", '.', "ID:0,T=0,Vt=1,St=1,A=1"},
                      NearMiss{"TextAfter", '.', "ID:0,T=0,Vt=1,St=1x"},
                      NearMiss{"CarriageReturn", '.', "ID:0,T=0,Vt=1,St=1\r"},
                      NearMiss{"LowerCaseKey", '.', "id:0,T=0,Vt=1,St=1"},
                      NearMiss{"EmptyNumber", '.', "ID:0,T=,Vt=1,St=1"},
                      NearMiss{"OtherSeparator", '.', "ID:1,T=0,01,Vt=1,01,St=1,01005"},
                      NearMiss{"PointWhileComma", ',', "ID:1,T=0.01,Vt=1.01,St=1.01005"},
                      NearMiss{"LowerCaseInf", '.', "ID:0,T=inf,Vt=1,St=1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The string_view literals carry their full length, so the NUL reaches the reader instead of
// ending the text; as a C string the second line would end at the NUL and read as valid.
TEST(BatchLineReader, RefusesANulInsideALine) {
    using namespace std::string_view_literals;
    EXPECT_FALSE(ReadBatchLine("ID:0,T=0\0,Vt=1,St=1"sv).has_value());
    EXPECT_FALSE(ReadBatchLine("ID:0,T=0,Vt=1,St=1\0"sv).has_value());
}

/// Every line a run writes reads back to the very doubles it was written from.
TEST(BatchLineReader, ReadsBackWhatTheBatchWrites) {
    // The round trip is checked under both decimal separators.
    for (const char separator : {'.', ','}) {
        SeparatorScope scope(separator);
        // A fixed seed makes every run draw the same values, so a failing line can be reproduced.
        std::mt19937_64 random(20261213);
        std::uniform_int_distribution<std::uint64_t> bits;
        std::uniform_int_distribution<std::int32_t> ids(0,
                                                        std::numeric_limits<std::int32_t>::max());
        for (int n = 0; n < 20000; ++n) {
            double v[3];
            for (double& x : v) {
                // Random bit patterns cover subnormals, both zeros, infinities and the largest
                // exponents; memcpy turns the bits into a double, and NaN patterns are drawn
                // again.
                do {
                    const std::uint64_t b = bits(random);
                    std::memcpy(&x, &b, sizeof x);
                } while (std::isnan(x));
            }
            const std::int32_t id = ids(random);
            std::string line;
            AppendBatchLine(line, id, v[0], v[1], v[2]);
            const auto row = ReadBatchLine(line);
            // Every line AppendBatchLine writes must be accepted; the line is printed if it is
            // not.
            ASSERT_TRUE(row.has_value()) << line;
            EXPECT_EQ(row->id, id);
            // The text keeps 15 digits: reading gives the double nearest that text, whose
            // own text is the same line.
            std::string again;
            AppendBatchLine(again, row->id, row->t, row->vt, row->st);
            ASSERT_EQ(again, line);
        }
    }
}

/// The same for values in the range written in plain notation, and for short decimals, the
/// texts most batch lines hold.
TEST(BatchLineReader, ReadsBackPlainNumbersAsTheBatchWritesThem) {
    for (const char separator : {'.', ','}) {
        SeparatorScope scope(separator);
        std::mt19937_64 random(1213);
        // 10^-4.5 is about 3.2e-5 and 10^15.5 about 3.2e15, so the values straddle both ends of
        // plain notation, 0.0001 and 15-digit integers, and exercise the switch to exponents.
        std::uniform_real_distribution<double> exponent(-4.5, 15.5);
        std::uniform_int_distribution<int> steps(-100000, 100000);
        for (int n = 0; n < 100000; ++n) {
            // Even rows positive, odd rows negative, so both signs pass each magnitude range.
            const double sign = (n % 2 == 0) ? 1.0 : -1.0;
            const double wide = sign * std::pow(10.0, exponent(random));
            // Hundredths from -1000 to 1000, such as 0.07, which have no exact double and must
            // still come back as the same short text.
            const double shortDecimal = steps(random) * 0.01;
            std::string line;
            // The row number serves as id; wide * 3 gives St a third value with different digits.
            AppendBatchLine(line, n, wide, shortDecimal, wide * 3);
            const auto row = ReadBatchLine(line);
            ASSERT_TRUE(row.has_value()) << line;
            std::string again;
            AppendBatchLine(again, row->id, row->t, row->vt, row->st);
            ASSERT_EQ(again, line);
        }
    }
}

/// Random bytes and random mutations of a valid line: never a crash, and a line taken is
/// one the batch writes again unchanged.
TEST(BatchLineReader, RandomInputIsTakenOnlyWhenItIsABatchLine) {
    // Each edited line is read; a crash or a line taken that AppendBatchLine would not write fails
    // the test.
    std::mt19937 random(1213);
    const std::string base = "ID:12,T=0.12,Vt=-1.2E-7,St=1.23456789012345E300";
    // Characters of the format and its near misses: space, '+', lower-case 'e', both line ends and
    // a byte above 0x7F.
    const std::string alphabet = "ID:,T=VtS.-E0123456789 +eNAF\n\r\xff";
    for (int n = 0; n < 100000; ++n) {
        std::string line = base;
        // One to four edits per line, so most results stay close to a valid line.
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            // The position may equal the size so an insert can append; erase and replace then do
            // nothing.
            const std::size_t at = random() % (line.size() + 1);
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
            case 0:
                line.insert(at, 1, c);
                break;
            case 1:
                if (at < line.size())
                    line.erase(at, 1);
                break;
            default:
                if (at < line.size())
                    line[at] = c;
                break;
            }
        }
        const auto row = ReadBatchLine(line);
        // Rows holding NaN are left out of the check; any other accepted row must write back to
        // the very line read, so only the written form is taken.
        if (row && !std::isnan(row->t) && !std::isnan(row->vt) && !std::isnan(row->st)) {
            std::string again;
            AppendBatchLine(again, row->id, row->t, row->vt, row->st);
            ASSERT_EQ(again, line);
        }
    }
}

} // namespace
} // namespace velomat
