// The INI syntax: which value is read, and that a write changes nothing but that value.
#include "settings/IniText.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace velomat {
namespace {

using namespace std::string_literals;

// One reading case. The content may hold NUL bytes, so table entries that need them use the s
// suffix, which keeps every byte a plain C string would cut off.
struct ReadCase {
    const char* name;
    std::string content;
    std::string expected;
};

// Section and key match in any case and with blanks trimmed, and the first match wins even when
// its value is empty. A key counts only below a complete header of its section, and lines end only
// at a line feed, so a lone CR stays part of the line.
const ReadCase kReadCases[] = {
    {"Plain", "[Setting]\nbChinese=0\n", "0"},
    {"EmptyContent", "", ""},
    {"MissingKey", "[Setting]\nother=1\n", ""},
    {"MissingSection", "[Other]\nbChinese=0\n", ""},
    {"SectionNameAnyCase", "[SETTING]\nbChinese=0\n", "0"},
    {"KeyNameAnyCase", "[setting]\nBCHINESE=0\n", "0"},
    {"BlanksAroundKeyAndValue", "[Setting]\n \t bChinese \t=  0 \t\n", "0"},
    {"BlanksAroundSectionName", "  [ Setting ]  \nbChinese=0\n", "0"},
    {"InnerBlanksKept", "[Setting]\nbChinese= 0 0 \n", "0 0"},
    {"CrLfLines", "[Setting]\r\nbChinese=0\r\n", "0"},
    {"LastLineWithoutEnding", "[Setting]\nbChinese=0", "0"},
    {"Utf8ByteOrderMark", "\xEF\xBB\xBF[Setting]\nbChinese=0\n", "0"},
    {"CommentedOutKey", "[Setting]\n;bChinese=0\nbChinese=1\n", "1"},
    {"IndentedComment", "[Setting]\n  ; bChinese=0\n", ""},
    {"ChineseComment", "; \xE8\xAE\xBE\xE7\xBD\xAE\n[Setting]\nbChinese=0\n", "0"},
    {"TextAfterValueIsValue", "[Setting]\nbChinese=0 ; English\n", "0 ; English"},
    {"QuotesAreValue", "[Setting]\nbChinese=\"0\"\n", "\"0\""},
    {"EqualsInValue", "[Setting]\nbChinese==0\n", "=0"},
    {"EmptyValue", "[Setting]\nbChinese=\nbChinese=0\n", ""},
    {"FirstOfDuplicateKeys", "[Setting]\nbChinese=0\nbChinese=1\n", "0"},
    {"FirstOfDuplicateSections", "[Setting]\nbChinese=0\n[Setting]\nbChinese=1\n", "0"},
    {"KeyInSecondSectionOfName", "[Setting]\nx=1\n[Other]\nbChinese=1\n[setting]\nbChinese=0\n",
     "0"},
    {"KeyBeforeAnySection", "bChinese=0\n[Setting]\n", ""},
    {"KeyOfNextSection", "[Setting]\n[Other]\nbChinese=0\n", ""},
    {"BrokenHeaderNeverMatches", "[Setting\nbChinese=0\n", ""},
    {"BrokenHeaderEndsSection", "[Setting]\n[Other\nbChinese=0\n", ""},
    {"TextAfterHeader", "[Setting] text\nbChinese=0\n", "0"},
    {"EmptySectionName", "[]\nbChinese=0\n[Setting]\nbChinese=1\n", "1"},
    {"LineWithoutEquals", "[Setting]\nbChinese\nbChinese=0\n", "0"},
    {"KeyPrefixIsNotKey", "[Setting]\nbChinese2=0\nbChines=0\n", ""},
    {"NulBytes", "[Setting]\n\0\0\xFF\xFE\n\0=1\nbChinese=0\n"s, "0"},
    {"NulInValue", "[Setting]\nbChinese=0\0\n"s, "0\0"s},
    {"LoneCarriageReturnsAreText", "[Setting]\rbChinese=0\n", ""},
};

class ReadTest : public ::testing::TestWithParam<ReadCase> {};

// Each table row becomes its own test instance, so a failure names the case that broke.
TEST_P(ReadTest, ReadsTheValue) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(ReadIniValue(c.content, "Setting", "bChinese"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Syntax, ReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One writing case. The expected field is the whole text after the write, byte for byte, not just
// the value.
struct WriteCase {
    const char* name;
    std::string content;
    std::string value;
    std::string expected;
};

// Only the value text between the trimmed blanks is replaced. A missing key goes after the last
// key line of the first matching section, or straight after its header. A missing section is
// appended at the end, with a line end added first when the last line has none, and new lines copy
// CRLF when the content uses it.
const WriteCase kWriteCases[] = {
    {"CreatesSectionInEmptyContent", "", "1", "[Setting]\nbChinese=1\n"},
    {"ReplacesValue", "[Setting]\nbChinese=0\n", "1", "[Setting]\nbChinese=1\n"},
    {"ReplacesOnlyTheValueText", "[setting]\r\n  BCHINESE = 0 \t\r\n", "1",
     "[setting]\r\n  BCHINESE = 1 \t\r\n"},
    {"ReplacesLongValue", "[Setting]\nbChinese=true story\nx=1\n", "0",
     "[Setting]\nbChinese=0\nx=1\n"},
    {"FillsEmptyValue", "[Setting]\nbChinese=\n", "1", "[Setting]\nbChinese=1\n"},
    {"FillsBlankValue", "[Setting]\nbChinese=  \n", "1", "[Setting]\nbChinese=1  \n"},
    {"LastLineWithoutEnding", "[Setting]\nbChinese=0", "1", "[Setting]\nbChinese=1"},
    {"AddsKeyAfterLastKeyOfSection", "[Setting]\na=1\nb=2\n\n[Other]\nc=3\n", "1",
     "[Setting]\na=1\nb=2\nbChinese=1\n\n[Other]\nc=3\n"},
    {"AddsKeyAfterHeader", "[Setting]\n; note\n[Other]\n", "1",
     "[Setting]\nbChinese=1\n; note\n[Other]\n"},
    {"AddsKeyAfterHeaderWithoutEnding", "[Setting]", "1", "[Setting]\nbChinese=1"},
    {"AddsKeyWithCrLf", "[Setting]\r\na=1\r\n", "0", "[Setting]\r\na=1\r\nbChinese=0\r\n"},
    {"AppendsSection", "[Other]\nx=1\n", "1", "[Other]\nx=1\n[Setting]\nbChinese=1\n"},
    {"AppendsSectionAfterLastLineWithoutEnding", "[Other]\nx=1", "1",
     "[Other]\nx=1\n[Setting]\nbChinese=1\n"},
    {"AppendsSectionWithCrLf", "; c\r\n[Other]\r\n", "0",
     "; c\r\n[Other]\r\n[Setting]\r\nbChinese=0\r\n"},
    {"ReplacesFirstOfDuplicateKeys", "[Setting]\nbChinese=1\nbChinese=1\n", "0",
     "[Setting]\nbChinese=0\nbChinese=1\n"},
    {"ReplacesKeyInSecondSectionOfName", "[Setting]\nx=1\n[Setting]\nbChinese=1\n", "0",
     "[Setting]\nx=1\n[Setting]\nbChinese=0\n"},
    {"AddsToFirstSectionOfName", "[Setting]\nx=1\n[Setting]\ny=2\n", "0",
     "[Setting]\nx=1\nbChinese=0\n[Setting]\ny=2\n"},
    {"BrokenHeaderNotUsed", "[Setting\nbChinese=0\n", "1",
     "[Setting\nbChinese=0\n[Setting]\nbChinese=1\n"},
    {"KeyBeforeSectionsNotUsed", "bChinese=0\n", "1", "bChinese=0\n[Setting]\nbChinese=1\n"},
    {"ByteOrderMarkKept", "\xEF\xBB\xBF[Setting]\nbChinese=0\n", "1",
     "\xEF\xBB\xBF[Setting]\nbChinese=1\n"},
    {"ByteOrderMarkAlone", "\xEF\xBB\xBF", "1", "\xEF\xBB\xBF[Setting]\nbChinese=1\n"},
    {"BinaryBytesKept", "\0\xFF\n[Setting]\n\x80=\x81\0\nbChinese=0\0\n"s, "1",
     "\0\xFF\n[Setting]\n\x80=\x81\0\nbChinese=1\n"s},
};

class WriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteTest, WritesTheValueAndKeepsTheRest) {
    const WriteCase& c = GetParam();
    const std::string written = WriteIniValue(c.content, "Setting", "bChinese", c.value);
    EXPECT_EQ(written, c.expected);
    // Reading back must give the written value, so a write can never put the key where the reader
    // would not find it.
    EXPECT_EQ(ReadIniValue(written, "Setting", "bChinese"), c.value);
}

INSTANTIATE_TEST_SUITE_P(Syntax, WriteTest, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// UTF-16 text follows the same syntax: every case above, with each byte taken as the unit of
// the same value and UTF-8's byte order mark as U+FEFF, gives the same answer in units.
std::u16string AsUnits(std::string_view bytes) {
    std::u16string units;
    // The three-byte UTF-8 mark becomes the single unit U+FEFF, so the cases with a mark also test
    // the UTF-16 mark.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        units += u'\uFEFF';
        bytes.remove_prefix(3);
    }
    for (char c : bytes)
        units += static_cast<char16_t>(static_cast<unsigned char>(c));
    return units;
}

TEST_P(ReadTest, ReadsTheSameInUtf16) {
    const ReadCase& c = GetParam();
    // Section and key names stay narrow strings, while the content and the result are UTF-16
    // units.
    EXPECT_TRUE(ReadIniValue(AsUnits(c.content), "Setting", "bChinese") == AsUnits(c.expected));
}

TEST_P(WriteTest, WritesTheSameInUtf16) {
    const WriteCase& c = GetParam();
    // The value goes in as a narrow string and must come out as the same characters in UTF-16
    // units.
    EXPECT_TRUE(WriteIniValue(AsUnits(c.content), "Setting", "bChinese", c.value) ==
                AsUnits(c.expected));
}

// Random content built from the pieces that matter to the syntax, plus arbitrary bytes.
std::string RandomContent(std::mt19937& rng) {
    // Broken headers, case variants, every kind of line end and the comment mark are listed so
    // that random joins often build the lines the syntax treats specially.
    static const char* const pieces[] = {
        "[Setting]", "[setting", "[Other]", "[",  "]",    "bChinese", "BCHINESE", "key", "=",
        " ",         "\t",       "\r",      "\n", "\r\n", ";",        "0",        "1",   "$",
    };
    std::uniform_int_distribution<int> length(0, 40);
    // The range includes size itself, and that one extra index draws an arbitrary byte instead of
    // a piece, about one pick in 19.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces));
    std::uniform_int_distribution<int> byte(0, 255);
    std::string content;
    for (int n = length(rng); n > 0; --n) {
        const std::size_t p = pick(rng);
        if (p == std::size(pieces))
            content += static_cast<char>(byte(rng));
        else
            content += pieces[p];
    }
    return content;
}

// Random UTF-16 text of the same pieces, plus Chinese characters, units whose bytes are
// "[", "=" or a line feed, unpaired surrogates and arbitrary units.
std::u16string RandomUnits(std::mt19937& rng) {
    // \U00020000 is stored as two units, a surrogate pair, next to the deliberately unpaired
    // halves.
    static const char16_t* const pieces[] = {
        u"[Setting]", u"[setting", u"[Other]", u"[",          u"]",    u"bChinese", u"BCHINESE",
        u"key",       u"=",        u" ",       u"\t",         u"\r",   u"\n",       u"\r\n",
        u";",         u"0",        u"1",       u"$",          u"设置", u"\uFEFF",   u"\u5B0A",
        u"\u3D30",    u"\xD800",   u"\xDFFF",  u"\U00020000",
    };
    std::uniform_int_distribution<int> length(0, 40);
    // As in RandomContent, the extra index size draws one arbitrary unit from the full 16-bit
    // range, here one pick in 26.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces));
    std::uniform_int_distribution<int> unit(0, 0xFFFF);
    std::u16string content;
    for (int n = length(rng); n > 0; --n) {
        const std::size_t p = pick(rng);
        if (p == std::size(pieces))
            content += static_cast<char16_t>(unit(rng));
        else
            content += pieces[p];
    }
    return content;
}

template <typename Text> std::size_t CommonPrefix(const Text& a, const Text& b) {
    // Counts the leading elements that are equal in both texts, stopping at the end of the shorter
    // one.
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

template <typename Text>
std::size_t CommonSuffix(const Text& a, const Text& b, std::size_t prefix) {
    // The bound n + prefix keeps the suffix from reaching into the prefix, so prefix + suffix
    // never exceeds either size. For "ab" against "aab" the prefix is 1 and the suffix stops at 1,
    // leaving 0 elements of a and 1 of b in the middle.
    std::size_t n = 0;
    while (n + prefix < a.size() && n + prefix < b.size() &&
           a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    return n;
}

TEST(IniTextRandom, WritesReadBackAndKeepEverythingElse) {
    // The seed is fixed, so the 20000 random contents are the same on every run.
    std::mt19937 rng(6);
    // This is the longest text one write can add: a CRLF closing an unfinished last line, a CRLF
    // header and a CRLF key line with a one-character value, 25 bytes.
    const std::size_t longestAddition = std::string("\r\n[Setting]\r\nbChinese=1\r\n").size();
    for (int i = 0; i < 20000; ++i) {
        const std::string content = RandomContent(rng);
        const std::string old = ReadIniValue(content, "Setting", "bChinese");
        const std::string value = i % 2 == 0 ? "0" : "1";
        const std::string written = WriteIniValue(content, "Setting", "bChinese", value);
        ASSERT_EQ(ReadIniValue(written, "Setting", "bChinese"), value);
        // Writing over the result must give what writing over the original gives. A first write
        // therefore never leaves the key where a second write would land elsewhere.
        ASSERT_EQ(WriteIniValue(written, "Setting", "bChinese", "1"),
                  WriteIniValue(content, "Setting", "bChinese", "1"));
        // Apart from one place, where at most the old value went and at most a new section
        // came in, the bytes are those of the content.
        const std::size_t prefix = CommonPrefix(content, written);
        const std::size_t suffix = CommonSuffix(content, written, prefix);
        // The sizes are unsigned, but prefix + suffix is at most each size, so these subtractions
        // cannot wrap.
        ASSERT_LE(content.size() - prefix - suffix, old.size());
        ASSERT_LE(written.size() - prefix - suffix, longestAddition);
    }
}

TEST(IniTextRandom, Utf16WritesReadBackAndKeepEverythingElse) {
    std::mt19937 rng(16);
    // This is the same bound, counted in UTF-16 units.
    const std::size_t longestAddition = std::u16string(u"\r\n[Setting]\r\nbChinese=1\r\n").size();
    for (int i = 0; i < 20000; ++i) {
        const std::u16string content = RandomUnits(rng);
        const std::u16string old = ReadIniValue(content, "Setting", "bChinese");
        const std::string value = i % 2 == 0 ? "0" : "1";
        const std::u16string written = WriteIniValue(content, "Setting", "bChinese", value);
        // The result is compared as units, since reads of UTF-16 content return UTF-16.
        ASSERT_TRUE(ReadIniValue(written, "Setting", "bChinese") == AsUnits(value));
        ASSERT_TRUE(WriteIniValue(written, "Setting", "bChinese", "1") ==
                    WriteIniValue(content, "Setting", "bChinese", "1"));
        const std::size_t prefix = CommonPrefix(content, written);
        const std::size_t suffix = CommonSuffix(content, written, prefix);
        ASSERT_LE(content.size() - prefix - suffix, old.size());
        ASSERT_LE(written.size() - prefix - suffix, longestAddition);
    }
}

} // namespace
} // namespace velomat
