// The conversion of a stored value text to a signed 32-bit integer: the exact rules, and a
// seeded random comparison with an independent reading of the same rules.
#include "settings/IniValue.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <regex>
#include <string>

namespace velomat {
namespace {

using Int = std::optional<std::int32_t>;
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// One conversion case. An empty expected value means the text must be rejected.
struct ConversionCase {
    const char* name;
    std::string text;
    Int expected;
};

// Only spaces may lead and nothing may trail. A decimal takes one optional sign and must fit
// int32. A hex number takes one of $, x, X, 0x or 0X and no sign, and may have at most 8 digits
// after its leading zeros; those digits are read as the 32-bit pattern, so 0x80000000 gives kMin.
const ConversionCase kCases[] = {
    {"LeadingSpaces", "   7", 7},
    {"LeadingSpacesBeforeSign", "  -12", -12},
    {"LeadingSpacesBeforeMarker", "  $a", 10},
    {"SpacesOnly", "   ", std::nullopt},
    {"LeadingTab", "\t1", std::nullopt},
    {"TrailingSpace", "1 ", std::nullopt},
    {"TrailingTab", "0\t", std::nullopt},
    {"SpaceAfterSign", "- 1", std::nullopt},
    {"SpaceAfterMarker", "$ 1", std::nullopt},
    {"Int32Max", "2147483647", kMax},
    {"PlusInt32Max", "+2147483647", kMax},
    {"Int32Min", "-2147483648", kMin},
    {"BelowInt32Min", "-2147483649", std::nullopt},
    {"FarBeyondRange", "99999999999999999999999", std::nullopt},
    {"LeadingZerosDecimal", std::string(50, '0') + "12", 12},
    {"LeadingZerosAfterMinus", "-" + std::string(40, '0') + "2147483648", kMin},
    {"HexMaxPositive", "$7FFFFFFF", kMax},
    {"HexSignBit", "0x80000000", kMin},
    {"HexMinusTwo", "XFFFFFFFE", -2},
    {"HexLeadingZerosDoNotCount", "0x000000001", 1},
    {"HexManyLeadingZeros", "$" + std::string(30, '0') + "FFFFFFFF", -1},
    {"HexNineSignificantDigits", "x123456789", std::nullopt},
    {"HexLowerCase", "$abcdef", 0xabcdef},
    {"HexMixedCase", "0XaBc", 0xabc},
    {"HexBadDigit", "$1g", std::nullopt},
    {"PlusBeforeMarker", "+$1", std::nullopt},
    {"MinusBeforeZeroX", "-0x1", std::nullopt},
    {"TwoMarkers", "0x$1", std::nullopt},
    {"DoubleDollar", "$$1", std::nullopt},
    {"ZeroZeroX", "00x1", std::nullopt},
    {"XAlone", "x", std::nullopt},
    {"BigXAlone", "X", std::nullopt},
    {"ZeroBigXAlone", "0X", std::nullopt},
    {"TwoSigns", "--1", std::nullopt},
    {"MixedSigns", "+-1", std::nullopt},
    {"Exponent", "1e3", std::nullopt},
    {"BinaryPrefix", "0b1", std::nullopt},
    {"EmbeddedNul", std::string("1\0", 2), std::nullopt},
    {"NulBeforeDigit",
     std::string("\0"
                 "1",
                 2),
     std::nullopt},
    {"FullWidthDigit", "\xEF\xBC\x91", std::nullopt},
    {"ThousandsSeparator", "1,000", std::nullopt},
};

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, Converts) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(ConvertIniInteger(c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, ConversionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same rules read differently: a regular expression for the form, then the digits
// compared as text against the range before they are converted.
std::string StripZeros(const std::string& digits) {
    // All zeros strip to the empty string, which the callers below read as 0.
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

Int Reference(const std::string& text) {
    // Like the rules, both patterns allow spaces only before the number and nothing after the
    // digits.
    static const std::regex decimal(R"(^ *([+-]?)([0-9]+)$)");
    static const std::regex hex(R"(^ *(?:\$|[xX]|0[xX])([0-9a-fA-F]+)$)");
    std::smatch m;
    if (std::regex_match(text, m, hex)) {
        const std::string digits = StripZeros(m[1].str());
        // More than 8 significant hex digits cannot fit in 32 bits.
        if (digits.size() > 8)
            return std::nullopt;
        const unsigned long bits = digits.empty() ? 0 : std::stoul(digits, nullptr, 16);
        // Converting a uint32 above 0x7FFFFFFF to int32 wraps modulo 2^32 since C++20, so FFFFFFFE
        // gives -2.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    }
    if (std::regex_match(text, m, decimal)) {
        const std::string digits = StripZeros(m[2].str());
        const bool negative = m[1].str() == "-";
        const std::string limit = negative ? "2147483648" : "2147483647";
        // With the zeros stripped, a longer digit string is the larger number, and strings of
        // equal length compare as their numbers do. So "2147483648" passes only with a minus sign.
        if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit))
            return std::nullopt;
        // long long holds 2147483648, whose negation is exactly kMin.
        const long long magnitude = digits.empty() ? 0 : std::stoll(digits);
        return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    }
    return std::nullopt;
}

std::string RandomText(std::mt19937& rng) {
    // 0 and 1 appear several times so that digits come up more often. Tab, '.', g and G give texts
    // the rules reject.
    static const std::string alphabet = " +-$xX0000111789aAfFgG.\t";
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (int n = length(rng); n > 0; --n)
        text += alphabet[pick(rng)];
    return text;
}

// A well-formed number of a random form, often near the limits.
std::string RandomNumber(std::mt19937& rng) {
    static const char* const markers[] = {"$", "x", "X", "0x", "0X"};
    static const char* const signs[] = {"", "-", "+"};
    std::uniform_int_distribution<int> small(0, 4);
    // Values reach 33 bits, so many of them exceed the 32-bit range in either form.
    std::uniform_int_distribution<std::uint64_t> magnitude(0, 0x1FFFFFFFFULL);
    const std::string spaces(static_cast<std::size_t>(small(rng)), ' ');
    const std::string zeros(static_cast<std::size_t>(small(rng)), '0');
    char digits[32];
    // One time in five the value is 2147483645 to 2147483649, straddling kMax and the magnitude of
    // kMin.
    const std::uint64_t m =
        small(rng) == 0 ? 2147483645ULL + static_cast<std::uint64_t>(small(rng)) : magnitude(rng);
    // Two draws in five give the hex form, which carries no sign because hex takes none.
    if (small(rng) < 2) {
        std::snprintf(digits, sizeof digits, small(rng) < 2 ? "%llx" : "%llX",
                      static_cast<unsigned long long>(m));
        return spaces + markers[small(rng)] + zeros + digits;
    }
    std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(m));
    // small gives 0 to 4, so modulo 3 picks "" and "-" twice as often as "+".
    return spaces + signs[small(rng) % 3] + zeros + digits;
}

TEST(ConversionRandom, AgreesWithAnIndependentReading) {
    std::mt19937 rng(20230601);
    int converted = 0;
    for (int i = 0; i < 40000; ++i) {
        // Even rounds test arbitrary texts and odd rounds well-formed numbers. The text is printed
        // on failure so the case can be added to the table.
        const std::string text = i % 2 == 0 ? RandomText(rng) : RandomNumber(rng);
        const Int expected = Reference(text);
        ASSERT_EQ(ConvertIniInteger(text), expected) << "text: \"" << text << "\"";
        converted += expected.has_value();
    }
    // Both outcomes must be well represented, or the comparison proves little.
    EXPECT_GT(converted, 5000);
    EXPECT_LT(converted, 35000);
}

} // namespace
} // namespace velomat
