// The fast number text against the literal one (LiteralNumberText.h) on many seeded random
// inputs: every double's text, and every text's value or error, must be the same.

#include "LiteralNumberText.h"
#include "SeparatorScope.h"
#include "motion/Errors.h"
#include "motion/NumberText.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace velomat {
namespace {

namespace literal = testing::literal;
using testing::SeparatorScope;

// ---- FormatNumber --------------------------------------------------------------------------

void ExpectSameText(double value, char separator) {
    // FormatNumber takes no separator, so a caller passing ',' must also make the program use ','
    // while it calls here, as the comma test does with its SeparatorScope.
    const std::string expected = literal::Format(value, separator);
    // The raw bits are printed because the failing double's text may not identify it; an ASSERT in
    // this helper ends only the helper, so the calling loop goes on.
    ASSERT_EQ(FormatNumber(value), expected)
        << "bits " << std::hex << std::bit_cast<std::uint64_t>(value);
}

TEST(NumberTextReference, FormatOfRandomBitPatterns) {
    // Uniform over the bit patterns: every binary exponent, subnormals, infinities and NaNs.
    std::mt19937_64 random(1);
    for (int i = 0; i < 300000; ++i) {
        // A uniform 64-bit word has an all-ones exponent field one time in 2048, giving an
        // infinity or NaN, and an all-zero one just as rarely, so subnormals get their own loop
        // below.
        ExpectSameText(std::bit_cast<double>(random()), '.');
    }
    // Subnormal numbers, whose binary exponent comes from their leading fraction bit.
    constexpr std::uint64_t kFraction = 0x000FFFFFFFFFFFFF;
    constexpr std::uint64_t kSign = 0x8000000000000000;
    for (int i = 0; i < 50000; ++i) {
        // The mask keeps the 52 fraction bits and leaves the exponent field zero, so each value is
        // subnormal or zero; shifting by 0 to 51 places moves the leading bit so every subnormal
        // exponent is reached, e.g. a shift of 51 leaves only bit 0, giving 0 or 2^-1074.
        const std::uint64_t fraction = (random() & kFraction) >> (random() % 52);
        ExpectSameText(std::bit_cast<double>(fraction | (random() & kSign)), '.');
    }
}

TEST(NumberTextReference, FormatOfShortDecimals) {
    // Values as people type them: few digits, so the 16th digit decides the rounding.
    std::mt19937_64 random(2);
    std::uniform_int_distribution<long long> mantissas(1, 99999999);
    std::uniform_int_distribution<int> exponents(-30, 30);
    for (int i = 0; i < 200000; ++i) {
        char text[48];
        std::snprintf(text, sizeof text, "%llde%d", mantissas(random), exponents(random));
        const double value = std::strtod(text, nullptr);
        ExpectSameText((i % 2 == 0) ? value : -value, '.');
    }
}

TEST(NumberTextReference, FormatAroundPowersOfTenAndRoundingEdges) {
    // The range runs from below the smallest subnormal, about 4.9e-324, to just under the largest
    // double, about 1.8e308, so at the low end pow may give zero or a subnormal.
    for (int p = -324; p <= 308; ++p) {
        const double power = std::pow(10.0, p);
        double below = power;
        double above = power;
        // Eight nextafter steps each way check the nearest neighbours of each power; just below a
        // power the decimal digits become a run of nines one exponent lower.
        for (int step = 0; step < 8; ++step) {
            ExpectSameText(below, '.');
            ExpectSameText(above, '.');
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, HUGE_VAL);
        }
        // Sixteen digits ending in 5 and in 4: the cut on d16 alone.
        char text[48];
        std::snprintf(text, sizeof text, "1234567890123455e%d", p - 15);
        ExpectSameText(std::strtod(text, nullptr), '.');
        // This text and the next lie just under 10^(p+1): with a 16th digit of 5 rounding carries
        // through all fifteen nines, with ...4999 it does not; near p = 308 they exceed the double
        // range and strtod returns infinity.
        std::snprintf(text, sizeof text, "9999999999999994999e%d", p - 18);
        ExpectSameText(std::strtod(text, nullptr), '.');
        std::snprintf(text, sizeof text, "9999999999999995e%d", p - 15);
        ExpectSameText(std::strtod(text, nullptr), '.');
    }
}

TEST(NumberTextReference, FormatWithCommaSeparator) {
    const SeparatorScope comma(',');
    std::mt19937_64 random(3);
    for (int i = 0; i < 50000; ++i) {
        // Dividing a random pattern by 1e300 brings huge values into ordinary range and sends
        // small ones into subnormals or zero; NaNs and infinities stay as they are.
        const double value = std::bit_cast<double>(random()) / 1e300;
        ExpectSameText(value, ',');
        ExpectSameText(static_cast<double>(random() % 100000) / 1000.0, ',');
    }
}

// ---- ParseNumber ---------------------------------------------------------------------------

void ExpectSameReading(const std::string& text, char separator) {
    const literal::Reading expected = literal::Parse(text, separator);
    // The reference's outcome picks the check: a value must match bit for bit, an error must be
    // thrown with the same type, and no message is compared.
    switch (expected.outcome) {
    case literal::Outcome::Value: {
        double value = 0;
        ASSERT_NO_THROW(value = ParseNumber(text)) << "'" << text << "'";
        // Comparing bits rather than doubles tells -0.0 from 0.0 and lets identical NaNs match,
        // where == would reject them.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected.value))
            << "'" << text << "' gave " << value << " instead of " << expected.value;
        break;
    }
    case literal::Outcome::ConvertError:
        ASSERT_THROW(ParseNumber(text), ConvertError) << "'" << text << "'";
        break;
    case literal::Outcome::OverflowError:
        ASSERT_THROW(ParseNumber(text), OverflowError) << "'" << text << "'";
        break;
    }
}

class TextMaker {
public:
    explicit TextMaker(std::uint64_t seed) : random_(seed) {}

    /// Mostly well-formed texts around every limit of the grammar and of both ranges; now
    /// and then one character is replaced by a stray one.
    std::string NumberText(char separator) {
        std::string text(Pick(4) == 0 ? Pick(3) : 0, ' ');
        if (const unsigned sign = Pick(4); sign != 0) {
            text += sign == 1 ? '+' : '-';
        }
        text += std::string(Pick(5) == 0 ? Pick(4) : 0, '0');
        text += Digits(DigitCount());
        if (Pick(3) != 0) {
            text += separator;
            text += std::string(Pick(5) == 0 ? Pick(400) : 0, '0');
            text += Digits(DigitCount());
        }
        if (Pick(2) == 0) {
            text += Pick(2) == 0 ? 'e' : 'E';
            if (const unsigned sign = Pick(3); sign != 0) {
                text += sign == 1 ? '+' : '-';
            }
            text += std::string(Pick(6) == 0 ? Pick(3) : 0, '0');
            text += Exponent();
        }
        text += std::string(Pick(4) == 0 ? Pick(3) : 0, ' ');
        // One text in twenty gets one character overwritten from kStray; minus one leaves out the
        // literal's closing NUL, and the empty check keeps Pick from a count of 0.
        if (Pick(20) == 0 && !text.empty()) {
            static constexpr char kStray[] = "0123456789+-.,eE \tx";
            text[Pick(static_cast<unsigned>(text.size()))] = kStray[Pick(sizeof kStray - 1)];
        }
        return text;
    }

    /// Arbitrary bytes, biased towards the characters the grammar knows.
    std::string Bytes() {
        static constexpr char kAlphabet[] = "0123456789+-.,eE \t";
        std::string text(Pick(24), '\0');
        for (char& c : text) {
            c = Pick(4) == 0 ? static_cast<char>(Pick(256)) : kAlphabet[Pick(sizeof kAlphabet - 1)];
        }
        return text;
    }

private:
    // count must be nonzero, since the result is the remainder of a 64-bit draw divided by it.
    unsigned Pick(unsigned count) { return static_cast<unsigned>(random_() % count); }

    std::size_t DigitCount() {
        // One in eight gives no digits, one in eight 19 to 21, one in eight 20 to 59, and five in
        // eight 0 to 17.
        switch (Pick(8)) {
        case 0:
            return 0;
        case 1:
            // 2^64 - 1 has 20 digits, so 19 digits always fit in a 64-bit unsigned integer, 20
            // only sometimes and 21 never.
            return 19 + Pick(3); // where the 64-bit sum ends
        case 2:
            return 20 + Pick(40);
        default:
            return Pick(18);
        }
    }

    std::string Digits(std::size_t count) {
        std::string digits(count, '0');
        for (char& c : digits) {
            c = static_cast<char>('0' + Pick(10));
        }
        return digits;
    }

    std::string Exponent() {
        static constexpr unsigned kCentres[] = {0, 20, 300, 308, 324, 345, 490, 4930, 4950};
        switch (Pick(6)) {
        case 0:
            return "";
        case 1:
            return std::to_string(Pick(100000));
        default: {
            const unsigned centre = kCentres[Pick(std::size(kCentres))];
            // The result runs from centre - 20 to centre + 19, e.g. 308 gives 288 to 327; min
            // keeps centre 0 from wrapping below zero, giving 0 to 39.
            return std::to_string(centre + Pick(40) - std::min(centre, 20u));
        }
        }
    }

    std::mt19937_64 random_;
};

TEST(NumberTextReference, ParseOfRandomNumberTexts) {
    TextMaker maker(4);
    for (int i = 0; i < 300000; ++i) {
        ExpectSameReading(maker.NumberText('.'), '.');
    }
}

TEST(NumberTextReference, ParseWithCommaSeparator) {
    const SeparatorScope comma(',');
    TextMaker maker(5);
    for (int i = 0; i < 50000; ++i) {
        // Half the texts use '.' while the reference is told ','; whatever it makes of them, value
        // or error, ParseNumber must do the same.
        ExpectSameReading(maker.NumberText(i % 2 == 0 ? ',' : '.'), ',');
    }
}

TEST(NumberTextReference, ParseOfRandomBytes) {
    TextMaker maker(6);
    for (int i = 0; i < 200000; ++i) {
        ExpectSameReading(maker.Bytes(), '.');
    }
}

TEST(NumberTextReference, ParseOfVeryLongDigitRuns) {
    // Thousands of digits: the sum leaves the 64-bit integer early and, past about 4932
    // digits, the extended range.
    TextMaker maker(7);
    std::mt19937_64 random(7);
    for (const std::size_t length : {100u, 1000u, 4931u, 4932u, 4933u, 4934u, 6000u}) {
        std::string digits(length, '0');
        for (char& c : digits) {
            c = static_cast<char>('0' + random() % 10);
        }
        // A leading '1' makes every run start with a significant digit, so its length is its count
        // of significant digits.
        digits[0] = '1';
        ExpectSameReading(digits, '.');
        // The same run is then tried as a pure fraction, with an exponent of -4999, behind '0.'
        // with -300, and after a 20-digit integer part with -4000, so digit count and exponent
        // pull against each other.
        ExpectSameReading("." + digits, '.');
        ExpectSameReading(digits + "e-4999", '.');
        ExpectSameReading("0." + digits + "e-300", '.');
        ExpectSameReading(digits.substr(0, 20) + "." + digits + "e-4000", '.');
    }
}

} // namespace
} // namespace velomat
