// The RTF reader on documents of other writers, old rich-edit documents and hostile input.
#include "results/RtfReader.h"

#include <gtest/gtest.h>

namespace velomat {
namespace {

// Records a failure if the document is refused and returns a marker no expected text equals.
QString TextOf(QByteArrayView rtf) {
    const auto content = ReadRtf(rtf);
    EXPECT_TRUE(content.has_value());
    return content ? content->text : QStringLiteral("<not read>");
}

/// The formatting of the character at `position`.
RtfFormat FormatAt(const RtfContent& content, qsizetype position) {
    const RtfContent::Run* found = nullptr;
    for (const auto& run : content.runs)
        if (run.start <= position)
            found = &run;
    EXPECT_NE(found, nullptr);
    return found ? content.formats[static_cast<std::size_t>(found->format)] : RtfFormat{};
}

struct TextCase {
    // Used as the generated test's name suffix, so it may hold only letters, digits and
    // underscores.
    const char* name;
    const char* rtf;
    QString text;
};

class RtfReaderText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfReaderText, ReadsTheText) {
    EXPECT_EQ(TextOf(GetParam().rtf), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderText,
    ::testing::Values(
        TextCase{"Plain", "{\\rtf1 Hello}", QStringLiteral("Hello")},
        TextCase{"ParagraphsAndLines", "{\\rtf1 a\\par b\\line c\\par}",
                 QStringLiteral("a\nb\nc\n")},
        TextCase{"SourceLineEndsAreNotText", "{\\rtf1 a\r\nb\\par\r\nc}", QStringLiteral("ab\nc")},
        TextCase{"BackslashNewlineIsAParagraph", "{\\rtf1 a\\\nb}", QStringLiteral("a\nb")},
        TextCase{"SpaceDelimiterIsEaten", "{\\rtf1\\b  x}", QStringLiteral(" x")},
        TextCase{"TabsAndCells", "{\\rtf1 a\\tab b\\cell c\\row}", QStringLiteral("a\tb\tc\n")},
        TextCase{"EscapedSpecials", "{\\rtf1 \\\\\\{\\}}", QStringLiteral("\\{}")},
        TextCase{"NamedCharacters", "{\\rtf1 \\emdash\\lquote\\rquote\\~\\bullet}",
                 QStringLiteral("\u2014\u2018\u2019\u00A0\u2022")},
        TextCase{"UnicodeWithOneFallback", "{\\rtf1 \\u23601?\\u32490?Ready}",
                 QStringLiteral("就绪Ready")},
        TextCase{"UnicodeWithTwoFallbackBytes", "{\\rtf1\\uc2\\u23601\\'be\\'cdX}",
                 QStringLiteral("就X")},
        TextCase{"UnicodeWithoutFallback", "{\\rtf1\\uc0\\u23601 X}", QStringLiteral("就X")},
        TextCase{"NegativeUnicode", "{\\rtf1\\u-255?}", QStringLiteral("\uFF01")},
        TextCase{"SurrogatePair", "{\\rtf1\\u-10179?\\u-8704?}", QStringLiteral("\U0001F600")},
        TextCase{"FallbackEndsAtGroupEnd", "{\\rtf1{\\uc3\\u23601 a}bc}", QStringLiteral("就bc")},
        TextCase{"FallbackCountsControlWords", "{\\rtf1\\uc2\\u23601\\'be\\tab X}",
                 QStringLiteral("就X")},
        TextCase{"UcIsScopedToItsGroup", "{\\rtf1{\\uc2}\\u23601 ab}", QStringLiteral("就b")},
        TextCase{"AnsiCodePage936Bytes", "{\\rtf1\\ansi\\ansicpg936 \\'be\\'cd\\'d0\\'f7}",
                 QStringLiteral("就绪")},
        TextCase{"DefaultAnsiIsWindows1252", "{\\rtf1\\ansi caf\\'e9}", QStringLiteral("café")},
        TextCase{"FontCharsetDecidesBytes",
                 "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 X;}"
                 "{\\f2\\fcharset134 Y;}}\\f1\\'c0\\f2\\'be\\'cd\\f0\\'e9}",
                 QStringLiteral("А就é")},
        TextCase{"DoubleByteSplitAcrossEscapeAndText", "{\\rtf1\\ansi\\ansicpg936 \\'b0@\\'b0A}",
                 QStringLiteral("癅癆")},
        TextCase{"StarredDestinationSkipped",
                 "{\\rtf1 a{\\*\\generator Other 1.0;}{\\*\\unknown {x}y}b}", QStringLiteral("ab")},
        TextCase{"TablesSkipped",
                 "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}"
                 "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}x}",
                 QStringLiteral("x")},
        TextCase{"PictureAndBinarySkipped", "{\\rtf1 a{\\pict\\wmetafile8 0a0b\\bin4 }}{{}b}",
                 QStringLiteral("ab")},
        TextCase{"BinaryOutsidePictureSkipped", "{\\rtf1 a\\bin3 {}\\b}", QStringLiteral("ab")},
        TextCase{"FieldShowsItsResult",
                 "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}",
                 QStringLiteral("link")},
        TextCase{"HeaderAndFooterSkipped", "{\\rtf1{\\header H}{\\footer F}body}",
                 QStringLiteral("body")},
        TextCase{"TextAfterDocumentIgnored", "{\\rtf1 a}b{c}", QStringLiteral("a")},
        TextCase{"UnterminatedGroupsGiveWhatWasRead", "{\\rtf1 a{\\b b{\\i c",
                 QStringLiteral("abc")},
        TextCase{"HexByteCutShort", "{\\rtf1 a\\'4}", QStringLiteral("a\u0004")},
        TextCase{"HexWithoutDigitsIgnored", "{\\rtf1 a\\'zb}", QStringLiteral("azb")},
        TextCase{"LoneBackslashAtEnd", "{\\rtf1 a\\", QStringLiteral("a")},
        TextCase{"EscapedLineEndsAreBreaks", "{\\rtf1 a\\'0d\\'0ab\\'0dc}",
                 QStringLiteral("a\nb\nc")},
        TextCase{"NulIsReplaced", "{\\rtf1 a\\'00b}", QStringLiteral("a\uFFFDb")},
        TextCase{"Utf8Rtf", "{\\urtf1 \xE5\xB0\xB1}", QStringLiteral("就")},
        TextCase{"ByteOrderMarkAndSpaceBefore", "\xEF\xBB\xBF \r\n{\\rtf1 x}",
                 QStringLiteral("x")}),
    [](const auto& info) { return std::string(info.param.name); });

// A byte order mark and leading whitespace may precede the signature, but any other text before
// it, or a space inside it, means not RTF, and ReadRtf refuses such input.
TEST(RtfReader, RecognisesOnlyRtf) {
    EXPECT_TRUE(LooksLikeRtf("{\\rtf1}"));
    EXPECT_TRUE(LooksLikeRtf("\xEF\xBB\xBF{\\rtf"));
    EXPECT_TRUE(LooksLikeRtf("\r\n\t {\\rtf1"));
    EXPECT_FALSE(LooksLikeRtf(""));
    EXPECT_FALSE(LooksLikeRtf("{\\rt"));
    EXPECT_FALSE(LooksLikeRtf("x{\\rtf1}"));
    EXPECT_FALSE(LooksLikeRtf("{ \\rtf1}"));
    EXPECT_FALSE(ReadRtf("ID:0,T=0,Vt=1,St=1").has_value());
}

// Position 5 is the character after "Bold "; it takes font 13, whose family is read from its table
// entry rather than from the \falt alternative, size 30 from \fs30, and colour index 2 from the
// colour table, whose automatic first entry is index 0.
TEST(RtfReader, ReadsAWordProcessorDocument) {
    // The shape word processors write: font table with alternates and panose, colour table
    // with the automatic entry first, style sheet, document information, Unicode text with
    // fallbacks, and character formatting in groups.
    const char* rtf =
        "{\\rtf1\\adeflang1025\\ansi\\ansicpg936\\uc2\\adeff0\\deff0\\stshfdbch13"
        "{\\fonttbl{\\f0\\fbidi \\froman\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}"
        "Times New Roman;}{\\f13\\fbidi \\fnil\\fcharset134\\fprq2{\\*\\panose "
        "02010600030101010101}\\'cb\\'ce\\'cc\\'e5{\\*\\falt SimSun};}}"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"
        "{\\stylesheet{\\ql \\li0\\ri0\\widctlpar\\f0\\fs24 \\snext0 Normal;}}"
        "{\\*\\rsidtbl \\rsid123}{\\info{\\author A}{\\creatim\\yr2023}}"
        "\\pard\\plain \\ltrpar\\f0\\fs24 {\\b Bold }{\\f13\\fs30\\cf2 \\uc2\\u23601\\'be\\'cd}"
        "{\\i\\ul it\\ulnone plain}\\par }";
    const auto content = ReadRtf(rtf);
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->text, QStringLiteral("Bold 就itplain\n"));
    EXPECT_EQ(FormatAt(*content, 0).family, QStringLiteral("Times New Roman"));
    EXPECT_TRUE(FormatAt(*content, 0).bold);
    const RtfFormat chinese = FormatAt(*content, 5);
    EXPECT_EQ(chinese.family, QStringLiteral("宋体"));
    EXPECT_EQ(chinese.halfPoints, 30);
    EXPECT_FALSE(chinese.bold);
    ASSERT_TRUE(chinese.colour.has_value());
    EXPECT_EQ(*chinese.colour, qRgb(255, 0, 0));
    EXPECT_TRUE(FormatAt(*content, 6).italic);
    EXPECT_TRUE(FormatAt(*content, 6).underline);
    EXPECT_FALSE(FormatAt(*content, 8).underline);
    // Position 0 sets no \cf, so it has no colour at all rather than black.
    EXPECT_FALSE(FormatAt(*content, 0).colour.has_value());
}

// The source line ends between paragraphs are not text; only \par makes breaks, and size 22 comes
// from \fs22.
TEST(RtfReader, ReadsAnOldRichEditDocumentInCodePage936) {
    // Rich edit controls of the time wrote code page 936 bytes only, no \uN.
    const char* rtf = "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052"
                      "{\\fonttbl{\\f0\\fnil\\fprq2\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
                      "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs22\\'be\\'cd\\'d0\\'f7Ready\\par\r\n"
                      "ID:0,T=0,Vt=1,St=1\\par\r\n}\r\n";
    const auto content = ReadRtf(rtf);
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->text, QStringLiteral("就绪Ready\nID:0,T=0,Vt=1,St=1\n"));
    EXPECT_EQ(FormatAt(*content, 0).family, QStringLiteral("宋体"));
    EXPECT_EQ(FormatAt(*content, 0).halfPoints, 22);
}

// Positions are a=0 to e=4; leaving the group restores bold and the default size 24 for c, \plain
// clears bold for d, and \b\b0 leaves e plain.
TEST(RtfReader, PlainResetsAndGroupsRestoreFormatting) {
    const auto content = ReadRtf("{\\rtf1\\b a{\\i\\fs40 b}c\\plain d\\b\\b0 e}");
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->text, QStringLiteral("abcde"));
    EXPECT_TRUE(FormatAt(*content, 1).italic);
    EXPECT_EQ(FormatAt(*content, 1).halfPoints, 40);
    EXPECT_TRUE(FormatAt(*content, 2).bold);
    EXPECT_FALSE(FormatAt(*content, 2).italic);
    EXPECT_EQ(FormatAt(*content, 2).halfPoints, 24);
    EXPECT_FALSE(FormatAt(*content, 3).bold);
    EXPECT_FALSE(FormatAt(*content, 4).bold);
}

// Each format change is undone before the next character and the group changes nothing, so the
// whole text stays in one run.
TEST(RtfReader, RunsMergeWhenTheFormatDoesNotChange) {
    const auto content = ReadRtf("{\\rtf1\\b a\\b0\\b b{c}\\i\\i0 d}");
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->text, QStringLiteral("abcd"));
    EXPECT_EQ(content->runs.size(), 1u);
}

// Hostile documents: each gives a result or is refused, in bounded time and memory.

QByteArray Repeat(const char* piece, int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(piece);
    return bytes;
}

// 100000 nested groups exceed kMaxRtfGroupDepth, so the whole document is refused instead of
// partly read.
TEST(RtfReaderHostile, DeepNestingIsRefused) {
    const QByteArray rtf = "{\\rtf1 " + Repeat("{", 100000) + "x" + Repeat("}", 100000) + "}";
    EXPECT_FALSE(ReadRtf(rtf).has_value());
}

// The document's own group counts as the first level, so inner groups at limit minus one reach the
// limit exactly and are still read.
TEST(RtfReaderHostile, NestingUpToTheLimitIsRead) {
    const int inner = kMaxRtfGroupDepth - 1; // the document's own group is the first
    const QByteArray rtf = "{\\rtf1 " + Repeat("{", inner) + "x" + Repeat("}", inner) + "y}";
    EXPECT_EQ(TextOf(rtf), QStringLiteral("xy"));
}

// Groups inside a skipped destination are passed over without counting toward the depth limit, so
// the text around it survives.
TEST(RtfReaderHostile, DeepNestingInsideASkippedGroupIsPassedOver) {
    const QByteArray rtf = "{\\rtf1 a{\\*\\x " + Repeat("{", 100000) + Repeat("}", 100000) + "}b}";
    EXPECT_EQ(TextOf(rtf), QStringLiteral("ab"));
}

// Groups left open at the end of input keep the text read so far, here 900 characters at a depth
// below the limit.
TEST(RtfReaderHostile, ManyUnterminatedGroups) {
    EXPECT_EQ(TextOf("{\\rtf1 " + Repeat("{a", 900)), QString(900, u'a'));
}

// A binary length larger than the remaining input consumes the rest of the document; a negative
// length skips nothing, so "b" is still read.
TEST(RtfReaderHostile, AbsurdBinaryLengthEndsTheDocument) {
    EXPECT_EQ(TextOf("{\\rtf1 a\\bin2147483647 xyz}"), QStringLiteral("a"));
    EXPECT_EQ(TextOf("{\\rtf1 a\\bin99999999999999999999 xyz}"), QStringLiteral("a"));
    EXPECT_EQ(TextOf("{\\rtf1 a\\bin-5 b}"), QStringLiteral("ab"));
}

// A huge fallback count only skips to the end of the current group, and a negative count means no
// fallback is skipped.
TEST(RtfReaderHostile, AbsurdFallbackCountSkipsOnlyToTheGroupEnd) {
    EXPECT_EQ(TextOf("{\\rtf1{\\uc2147483647\\u23601 abcdef}g}"), QStringLiteral("就g"));
    EXPECT_EQ(TextOf("{\\rtf1\\uc-7\\u23601 a}"), QStringLiteral("就a"));
}

// The oversized size and font numbers are absorbed without effect on the text, while the oversized
// Unicode value becomes U+FFFD.
TEST(RtfReaderHostile, ThousandDigitParametersSaturate) {
    const QByteArray digits = Repeat("9", 1000);
    EXPECT_EQ(TextOf("{\\rtf1\\fs" + digits + " a\\u" + digits + " b\\f-" + digits + " c}"),
              QStringLiteral("a\uFFFDc"));
}

// A control word this long is not taken for \par, so no break appears before "a".
TEST(RtfReaderHostile, OverlongControlWordsAreUnknown) {
    EXPECT_EQ(TextOf("{\\rtf1\\" + Repeat("par", 1000) + " a}"), QStringLiteral("a"));
}

// 10000 font entries, 100000 colour entries and a colour index near the end must still produce a
// result; the character ends up with no colour.
TEST(RtfReaderHostile, HugeTablesStayBounded) {
    const QByteArray rtf = "{\\rtf1{\\fonttbl" + Repeat("{\\f7\\fcharset134 N;}", 10000) +
                           "}{\\colortbl" + Repeat(";", 100000) + "}\\f7\\cf99999 x}";
    const auto content = ReadRtf(rtf);
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->text, QStringLiteral("x"));
    EXPECT_FALSE(FormatAt(*content, 0).colour.has_value());
}

} // namespace
} // namespace velomat
