// The RTF writer: the exact escapes old and new readers depend on.
#include "results/RtfWriter.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace velomat {
namespace {

// Runs body between Begin and Finish on a fresh in-memory buffer and returns every byte written.
// By default there is one font, Arial, and no colours. A failed Finish is recorded but does not
// stop the test.
QByteArray Write(const std::function<void(RtfWriter&)>& body,
                 const QStringList& fonts = {QStringLiteral("Arial")},
                 const std::vector<QRgb>& colours = {}) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    RtfWriter writer(buffer);
    writer.Begin(fonts, colours);
    body(writer);
    EXPECT_TRUE(writer.Finish());
    return buffer.data();
}

QByteArray Body(const QString& text) {
    // Writes nothing but the text, so the slice below holds only its escaped form.
    const QByteArray all = Write([&](RtfWriter& w) { w.Text(text); });
    // The body follows the header's "\pard"; the document ends with "}\r\n".
    const qsizetype start = all.indexOf("\\pard") + 5;
    return all.mid(start, all.size() - start - 3);
}

// One escape case. name becomes the test's suffix, text is what Text receives, and rtf is the
// exact body expected.
struct EscapeCase {
    const char* name;
    QString text;
    QByteArray rtf;
};

class RtfWriterEscapes : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(RtfWriterEscapes, WritesTheExpectedBytes) {
    EXPECT_EQ(Body(GetParam().text), GetParam().rtf);
}

// Code points and code page 936 bytes from the GBK table: 就 U+5C31 = BE CD,
// 绪 U+7EEA = D0 F7, € U+20AC = 80; U+1F600 is the surrogate pair D83D DE00.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtfWriterEscapes,
    ::testing::Values(
        EscapeCase{"Ascii", QStringLiteral("ID:0,T=0,Vt=1,St=1"), "ID:0,T=0,Vt=1,St=1"},
        EscapeCase{"Specials", QStringLiteral("a\\b{c}d"), "a\\\\b\\{c\\}d"},
        EscapeCase{"Tab", QStringLiteral("a\tb"), "a\\tab b"},
        EscapeCase{"LineSeparator", QStringLiteral("a\u2028b"), "a\\line b"},
        EscapeCase{"ControlCharacter", QStringLiteral("a\u0001b"), "a\\'01b"},
        EscapeCase{"ChineseTwoBytes", QStringLiteral("就绪Ready"),
                   "\\uc2\\u23601\\'be\\'cd\\u32490\\'d0\\'f7Ready"},
        EscapeCase{"OneByteFallback", QStringLiteral("€"), "\\u8364\\'80"},
        EscapeCase{"MissingFromCodePage", QStringLiteral("\U0001F600"), "\\u-10179?\\u-8704?"},
        EscapeCase{"FallbackCountChanges", QStringLiteral("就€就"),
                   "\\uc2\\u23601\\'be\\'cd\\uc1\\u8364\\'80\\uc2\\u23601\\'be\\'cd"},
        EscapeCase{"NegativeAboveSignedRange", QStringLiteral("\uFF01"), "\\uc2\\u-255\\'a3\\'a1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two fonts and one colour with no body, so only the header is checked. Each font is declared with
// charset 134 and its name converted to code page 936 bytes. The colour table opens with an empty
// entry, so colour 1 refers to the first colour listed.
TEST(RtfWriter, HeaderDeclaresCodePage936AndGb2312Fonts) {
    const QByteArray rtf = Write([](RtfWriter&) {}, {QStringLiteral("宋体"), QStringLiteral("A;B")},
                                 {qRgb(255, 0, 0)});
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg936\\deff0")) << rtf.constData();
    // 宋体 in code page 936 is CB CE CC E5; a ";" inside a name must not end it.
    EXPECT_TRUE(rtf.contains("{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("{\\f1\\fnil\\fcharset134 A\\'3bB;}")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red255\\green0\\blue0;}")) << rtf.constData();
    EXPECT_TRUE(rtf.endsWith("}\r\n"));
}

// The second SetFormat repeats the first and writes nothing, so "a" and "b" share one
// "\plain\f0\fs24". A changed format is written in full after "\plain". A default Format therefore
// comes out as font 0 at 24 half-points with no style or colour.
TEST(RtfWriter, FormatIsWrittenWholeAndOnlyOnChange) {
    RtfWriter::Format red;
    red.font = 1;
    red.halfPoints = 30;
    red.bold = true;
    red.italic = true;
    red.underline = true;
    red.colour = 1;
    const QByteArray rtf = Write(
        [&](RtfWriter& w) {
            w.SetFormat(RtfWriter::Format{});
            w.Text(u"a");
            w.SetFormat(RtfWriter::Format{});
            w.Text(u"b");
            w.ParagraphBreak();
            w.SetFormat(red);
            w.Text(u"c");
        },
        {QStringLiteral("A"), QStringLiteral("B")}, {qRgb(1, 2, 3)});
    EXPECT_TRUE(rtf.contains("\\plain\\f0\\fs24 ab\\par\r\n\\plain\\f1\\fs30\\b\\i\\ul\\cf1 c}"))
        << rtf.constData();
}

TEST(RtfWriter, ReportsAFailedWrite) {
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly); // every write fails
    // Begin and Text are called as usual. The failure has to surface at Finish, the only call here
    // that reports one.
    RtfWriter writer(readOnly);
    writer.Begin({QStringLiteral("A")}, {});
    writer.Text(u"text");
    EXPECT_FALSE(writer.Finish());
}

// 5000 copies of the same line make a body far larger than one write. Finding the exact line with
// its "\par\r\n" 5000 times shows that no line was lost or split where the writes divide.
TEST(RtfWriter, WritesLargeDocumentsInPiecesInOrder) {
    QString line = QStringLiteral("ID:123456,T=1234.56,Vt=1235.56,St=763456.1234");
    const QByteArray rtf = Write([&](RtfWriter& w) {
        for (int i = 0; i < 5000; ++i) {
            w.Text(line);
            w.ParagraphBreak();
        }
    });
    EXPECT_EQ(rtf.count("ID:123456,T=1234.56,Vt=1235.56,St=763456.1234\\par\r\n"), 5000);
}

} // namespace
} // namespace velomat
