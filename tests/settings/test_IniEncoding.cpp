// The settings file's encoding: UTF-16 files (byte order mark, either byte order) are read as
// text and written back in their own encoding; odd lengths and a byte order mark alone lose
// nothing; every other file is read as bytes, as before.
#include "settings/IniEncoding.h"
#include "settings/IniText.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace velomat {
namespace {

using namespace std::string_literals;

#ifdef _WIN32
// The break the writer is expected to use when it builds lines in a file that has no line break of
// its own, as in MarkAlone. Where the file already has breaks, as in SectionAppended, the file's
// own break is used.
#define EOL u"\r\n"
#else
#define EOL u"\n"
#endif

// The bytes of 16-bit units in the given byte order.
std::string Utf16Bytes(std::u16string_view units, IniEncoding order) {
    // Each unit becomes two bytes, low byte first for Utf16Le. '[' (U+005B) becomes 5B 00 in
    // little-endian order and 00 5B in big-endian order.
    std::string bytes;
    for (char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        if (order == IniEncoding::Utf16Le)
            bytes += {low, high};
        else
            bytes += {high, low};
    }
    return bytes;
}

// The whole units of bytes in the given byte order.
std::u16string Utf16Units(std::string_view bytes, IniEncoding order) {
    std::u16string units;
    // A last unpaired byte has no partner: i + 1 < size stops before it, so it is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(order == IniEncoding::Utf16Le ? second << 8 | first
                                                                     : first << 8 | second);
    }
    return units;
}

struct DetectCase {
    const char* name;
    std::string file;
    IniEncoding expected;
};

// Only a mark in the first two bytes makes a file UTF-16. A later mark, half a mark, the UTF-8
// mark and unmarked UTF-16 text all count as bytes. The s suffix keeps embedded NUL bytes inside
// the std::string.
const DetectCase kDetectCases[] = {
    {"LittleEndianMark", "\xFF\xFE[\0"s, IniEncoding::Utf16Le},
    {"BigEndianMark", "\xFE\xFF\0["s, IniEncoding::Utf16Be},
    {"LittleEndianMarkAlone", "\xFF\xFE", IniEncoding::Utf16Le},
    {"BigEndianMarkAlone", "\xFE\xFF", IniEncoding::Utf16Be},
    {"Utf8Mark", "\xEF\xBB\xBF[Setting]", IniEncoding::Bytes},
    {"NoMark", "[Setting]\nbChinese=0\n", IniEncoding::Bytes},
    {"Empty", "", IniEncoding::Bytes},
    {"HalfAMark", "\xFF", IniEncoding::Bytes},
    {"MarkNotAtTheStart", " \xFF\xFE", IniEncoding::Bytes},
    {"UnmarkedUtf16", "[\0S\0"s, IniEncoding::Bytes},
};

class DetectTest : public ::testing::TestWithParam<DetectCase> {};

TEST_P(DetectTest, TellsTheEncodingByTheFirstTwoBytes) {
    EXPECT_EQ(DetectIniEncoding(GetParam().file), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Files, DetectTest, ::testing::ValuesIn(kDetectCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct Utf16Case {
    const char* name;
    std::u16string before; ///< the file's text, byte order mark included
    std::string value;     ///< what is read, in UTF-8
    std::u16string after;  ///< the file's text once "1" is written
};

// Each case runs in both byte orders. Key and section match regardless of case, and spaces around
// the "=" and value are kept on write. A missing key is added at the end of its section, or the
// section is appended. A second mark is ordinary text, so it hides the section header after it.
const Utf16Case kUtf16Cases[] = {
    {"KeyReplaced", u"\uFEFF[Setting]\r\nbChinese=0\r\n", "0",
     u"\uFEFF[Setting]\r\nbChinese=1\r\n"},
    {"ChineseCommentAndOtherSectionsKept",
     u"\uFEFF; 设置 \U00020000\r\n[窗口]\r\nLeft=10\r\n\r\n[SETTING]\r\n  bchinese = 0 \r\n", "0",
     u"\uFEFF; 设置 \U00020000\r\n[窗口]\r\nLeft=10\r\n\r\n[SETTING]\r\n  bchinese = 1 \r\n"},
    {"KeyAddedToSection", u"\uFEFF[Setting]\r\na=1\r\n[Other]\r\n", "",
     u"\uFEFF[Setting]\r\na=1\r\nbChinese=1\r\n[Other]\r\n"},
    {"SectionAppended", u"\uFEFF[Other]\r\nx=1", "",
     u"\uFEFF[Other]\r\nx=1\r\n[Setting]\r\nbChinese=1\r\n"},
    {"MarkAlone", u"\uFEFF", "", u"\uFEFF[Setting]" EOL "bChinese=1" EOL},
    {"ChineseValue", u"\uFEFF[Setting]\nbChinese=零\n", "零", u"\uFEFF[Setting]\nbChinese=1\n"},
    {"AccentedValue", u"\uFEFF[Setting]\nbChinese=é\n", "\u00E9", u"\uFEFF[Setting]\nbChinese=1\n"},
    {"ValueBeyondBmp", u"\uFEFF[Setting]\nbChinese=\U00020000\n", "\U00020000",
     u"\uFEFF[Setting]\nbChinese=1\n"},
    {"FullWidthDigitIsNoDigit", u"\uFEFF[Setting]\nbChinese=０\n", "\uFF10",
     u"\uFEFF[Setting]\nbChinese=1\n"},
    // U+3D30 is the bytes "0=" in little-endian order and "=0" in big-endian order, U+0A5B
    // the bytes "[\n" and "\n[": units are never taken apart into bytes.
    {"UnitsOfAsciiBytes", u"\uFEFF[Setting]\n\u0A5BbChinese=\u3D30\nbChinese=\u3D30\n", "\u3D30",
     u"\uFEFF[Setting]\n\u0A5BbChinese=\u3D30\nbChinese=1\n"},
    {"UnpairedSurrogatesKept", u"\uFEFF;\xD800 \xDC00\n[Setting]\nbChinese=0\n", "0",
     u"\uFEFF;\xD800 \xDC00\n[Setting]\nbChinese=1\n"},
    {"UnpairedSurrogateValue", u"\uFEFF[Setting]\nbChinese=\xDBFF\n", "\uFFFD",
     u"\uFEFF[Setting]\nbChinese=1\n"},
    {"NulUnits", u"\uFEFF\0\0\n[Setting]\nbChinese=0\0\n"s, "0\0"s,
     u"\uFEFF\0\0\n[Setting]\nbChinese=1\n"s},
    {"SecondMarkIsText", u"\uFEFF\uFEFF[Setting]\nbChinese=0\n", "",
     u"\uFEFF\uFEFF[Setting]\nbChinese=0\n[Setting]\nbChinese=1\n"},
};

// The parameter pairs a case with a byte order, so every case runs both little- and big-endian.
class Utf16Test : public ::testing::TestWithParam<std::tuple<Utf16Case, IniEncoding>> {
protected:
    const Utf16Case& Case() const { return std::get<0>(GetParam()); }
    IniEncoding Order() const { return std::get<1>(GetParam()); }
};

// The value comes back in UTF-8. An unpaired surrogate reads as U+FFFD, while NUL units stay part
// of the value.
TEST_P(Utf16Test, IsReadAsText) {
    EXPECT_EQ(ReadEncodedIniValue(Utf16Bytes(Case().before, Order()), "Setting", "bChinese"),
              Case().value);
}

// The written bytes must be the expected text in the same byte order, and reading them must give
// back "1".
TEST_P(Utf16Test, IsWrittenInItsOwnEncodingAndKeepsTheRest) {
    const std::string written =
        WriteEncodedIniValue(Utf16Bytes(Case().before, Order()), "Setting", "bChinese", "1");
    EXPECT_EQ(written, Utf16Bytes(Case().after, Order()));
    EXPECT_EQ(ReadEncodedIniValue(written, "Setting", "bChinese"), "1");
}

// A byte after the last whole unit is neither read nor lost. Values read the same, and the byte is
// still last after writing. The four test bytes include ones that look like syntax in ASCII.
TEST_P(Utf16Test, OddLastByteIsKeptAtTheEnd) {
    for (const char odd : {'\0', '[', '\n', '\xFF'}) {
        const std::string before = Utf16Bytes(Case().before, Order()) + odd;
        EXPECT_EQ(ReadEncodedIniValue(before, "Setting", "bChinese"), Case().value);
        EXPECT_EQ(WriteEncodedIniValue(before, "Setting", "bChinese", "1"),
                  Utf16Bytes(Case().after, Order()) + odd);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, Utf16Test,
    ::testing::Combine(::testing::ValuesIn(kUtf16Cases),
                       ::testing::Values(IniEncoding::Utf16Le, IniEncoding::Utf16Be)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == IniEncoding::Utf16Le ? "_LittleEndian" : "_BigEndian");
    });

TEST(IniEncoding, MarkWithOneMoreByteOnly) {
    // A mark followed by one byte holds no whole unit after the mark. Nothing is read, and the
    // write builds the section, keeping before[2] as the final byte.
    for (const std::string& before : {"\xFF\xFE\x41"s, "\xFE\xFF\0"s}) {
        const IniEncoding order = DetectIniEncoding(before);
        EXPECT_EQ(ReadEncodedIniValue(before, "Setting", "bChinese"), "");
        EXPECT_EQ(WriteEncodedIniValue(before, "Setting", "bChinese", "0"),
                  Utf16Bytes(u"\uFEFF[Setting]" EOL "bChinese=0" EOL, order) + before[2]);
    }
}

TEST(IniEncoding, OtherFilesAreBytesAsBefore) {
    // Files without a UTF-16 mark: UTF-8 with its mark, a lone FF byte, a comment of non-ASCII
    // bytes, and an empty file. All of them must give exactly what the byte-level ReadIniValue and
    // WriteIniValue give.
    for (const std::string& before :
         {"\xEF\xBB\xBF[Setting]\r\nbChinese=0\r\n"s, "\xFF[Setting]\nbChinese=0\n"s,
          "; \xC9\xE8\xD6\xC3\n[Setting]\nbChinese=0\n"s, ""s}) {
        EXPECT_EQ(ReadEncodedIniValue(before, "Setting", "bChinese"),
                  ReadIniValue(before, "Setting", "bChinese"));
        EXPECT_EQ(WriteEncodedIniValue(before, "Setting", "bChinese", "1"),
                  WriteIniValue(before, "Setting", "bChinese", "1"));
    }
}

// Random UTF-16 files built from the pieces that matter to the syntax, units whose bytes look
// like them, unpaired surrogates and arbitrary units, in either byte order, some with an odd
// last byte.
std::string RandomUtf16File(std::mt19937& rng) {
    // Pieces that matter to the syntax, in upper and lower case, along with units whose bytes look
    // like syntax and lone surrogates. There are 22 pieces in all.
    static const char16_t* const pieces[] = {
        u"[Setting]", u"[setting", u"[Other]", u"[",      u"]",      u"bChinese", u"BCHINESE", u"=",
        u" ",         u"\t",       u"\r",      u"\n",     u"\r\n",   u";",        u"0",        u"1",
        u"设置",      u"\uFEFF",   u"\u3D30",  u"\u0A5B", u"\xD800", u"\xDC00",
    };
    std::uniform_int_distribution<int> length(0, 40);
    // The upper bound is one past the last piece. A draw of 22 therefore adds a random unit
    // instead of a piece.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces));
    std::uniform_int_distribution<int> unit(0, 0xFFFF);
    // Every file opens with the mark, so it is always detected as UTF-16 whatever follows.
    std::u16string text = u"\uFEFF";
    for (int n = length(rng); n > 0; --n) {
        const std::size_t p = pick(rng);
        if (p == std::size(pieces))
            text += static_cast<char16_t>(unit(rng));
        else
            text += pieces[p];
    }
    const IniEncoding order = rng() % 2 == 0 ? IniEncoding::Utf16Le : IniEncoding::Utf16Be;
    std::string file = Utf16Bytes(text, order);
    // About one file in four gets an odd last byte.
    if (rng() % 4 == 0)
        file += static_cast<char>(rng() & 0xFF);
    return file;
}

TEST(IniEncodingRandom, Utf16FilesStayUtf16AndKeepEverythingElse) {
    std::mt19937 rng(16);
    // The longest text a write may add: a section header and the key, with breaks before, between
    // and after.
    const std::u16string_view longestAddition = u"\r\n[Setting]\r\nbChinese=1\r\n";
    for (int i = 0; i < 20000; ++i) {
        const std::string file = RandomUtf16File(rng);
        // Alternating the value makes half the writes change a "1" left by a random piece, not
        // just a "0".
        const std::string value = i % 2 == 0 ? "0" : "1";
        const std::string written = WriteEncodedIniValue(file, "Setting", "bChinese", value);
        // The mark, and with it the encoding, survives the write, as does the byte count's parity.
        ASSERT_EQ(DetectIniEncoding(written), DetectIniEncoding(file));
        ASSERT_EQ(written.size() % 2, file.size() % 2);
        if (file.size() % 2 == 1) {
            ASSERT_EQ(written.back(), file.back());
        }
        ASSERT_EQ(ReadEncodedIniValue(written, "Setting", "bChinese"), value);
        // Writing "1" to the written file and to the original must give the same bytes. So the
        // first write touched nothing but the value.
        ASSERT_EQ(WriteEncodedIniValue(written, "Setting", "bChinese", "1"),
                  WriteEncodedIniValue(file, "Setting", "bChinese", "1"));
        // Apart from one place, where at most the old value went and at most a new section
        // came in, the file's units are kept: compared two bytes at a time.
        const IniEncoding order = DetectIniEncoding(file);
        // The old value, read at the unit level by the generic ReadIniValue, bounds how much of
        // the original may change.
        const std::u16string old = ReadIniValue(Utf16Units(file, order), "Setting", "bChinese");
        const std::size_t odd = file.size() % 2;
        // prefix and suffix count the bytes that are equal, two at a time, from the start and from
        // the end of both files, leaving out any odd byte. The suffix stops before it would
        // overlap the prefix.
        std::size_t prefix = 0;
        while (prefix + 2 <= file.size() - odd && prefix + 2 <= written.size() - odd &&
               file.compare(prefix, 2, written, prefix, 2) == 0)
            prefix += 2;
        std::size_t suffix = 0;
        while (prefix + suffix + 2 <= file.size() - odd &&
               prefix + suffix + 2 <= written.size() - odd &&
               file.compare(file.size() - odd - suffix - 2, 2, written,
                            written.size() - odd - suffix - 2, 2) == 0)
            suffix += 2;
        // The changed middle of the original is at most the old value's length in bytes: one unit
        // "0" allows 2 bytes. The written file's middle is at most the longest addition.
        ASSERT_LE(file.size() - odd - prefix - suffix, 2 * old.size());
        ASSERT_LE(written.size() - odd - prefix - suffix, 2 * longestAddition.size());
    }
}

} // namespace
} // namespace velomat
