// What the writer writes, the reader reads back: text and formatting, for random lines.
#include "results/RtfReader.h"
#include "results/RtfWriter.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <random>

namespace velomat {
namespace {

// The font table handed to Begin. RandomFormat picks an index into it, and Expected turns that
// index back into a name. The reader must therefore get each name back intact, including the ";"
// and braces in the last one.
const QStringList kFonts = {QStringLiteral("宋体"), QStringLiteral("Times New Roman"),
                            QStringLiteral("微软雅黑"), QStringLiteral("Odd;Name{x}")};
// The colour table handed to Begin. A format's colour counts from one into this table, so colour 2
// means qRgb(0, 128, 255), and colour 0 means no colour.
const std::vector<QRgb> kColours = {qRgb(255, 0, 0), qRgb(0, 128, 255), qRgb(1, 2, 3)};

QString RandomLine(std::mt19937& random) {
    // ASCII, RTF's special characters, Chinese, characters code page 936 lacks (é is in
    // it, Ω is, but the emoji and U+0E01 are not), and the euro sign at a single byte.
    static const QStringList pieces = {QStringLiteral("ID:12,T=0.5,Vt=1.5,St=2.25"),
                                       QStringLiteral("\\"),
                                       QStringLiteral("{"),
                                       QStringLiteral("}"),
                                       QStringLiteral("就绪"),
                                       QStringLiteral("运动学计算器"),
                                       QStringLiteral("é"),
                                       QStringLiteral("Ω"),
                                       QStringLiteral("\U0001F600"),
                                       QStringLiteral("\u0E01"),
                                       QStringLiteral("€"),
                                       QStringLiteral(" "),
                                       QStringLiteral("\t"),
                                       QStringLiteral("  lead"),
                                       QStringLiteral("?"),
                                       QStringLiteral("'")};
    QString line;
    // From 0 to 8 pieces, chosen with replacement. An empty line can occur, which yields a run
    // with no characters.
    const int count = std::uniform_int_distribution<int>(0, 8)(random);
    for (int i = 0; i < count; ++i)
        line += pieces[std::uniform_int_distribution<qsizetype>(0, pieces.size() - 1)(random)];
    return line;
}

// Draws every field of a format at random. Sizes run from 2 to 3276 half-points. The colour runs
// from 0 up to the table size inclusive, because the top value names the last entry, not one past
// it.
RtfWriter::Format RandomFormat(std::mt19937& random) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    RtfWriter::Format format;
    format.font = pick(0, static_cast<int>(kFonts.size()) - 1);
    format.halfPoints = pick(2, 3276);
    format.bold = pick(0, 1) == 1;
    format.italic = pick(0, 1) == 1;
    format.underline = pick(0, 1) == 1;
    format.colour = pick(0, static_cast<int>(kColours.size()));
    return format;
}

// The format the reader should report for text written with this format. The font index becomes
// its family name. A colour n above zero becomes table entry n - 1, so colour 1 maps to qRgb(255,
// 0, 0). Colour 0 leaves expected.colour at its default.
RtfFormat Expected(const RtfWriter::Format& format) {
    RtfFormat expected;
    expected.family = kFonts[format.font];
    expected.halfPoints = format.halfPoints;
    expected.bold = format.bold;
    expected.italic = format.italic;
    expected.underline = format.underline;
    if (format.colour > 0)
        expected.colour = kColours[static_cast<std::size_t>(format.colour - 1)];
    return expected;
}

TEST(RtfRoundTrip, RandomLinesAndFormatsComeBackUnchanged) {
    // A fixed seed makes a failing round repeat with the same lines and formats.
    std::mt19937 random(2023);
    for (int round = 0; round < 200; ++round) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        RtfWriter writer(buffer);
        writer.Begin(kFonts, kColours);
        QString text;
        // Holds one expected format per UTF-16 unit of text, so the reader's run offsets can index
        // it directly.
        std::vector<RtfFormat> formatOfChar;
        const int lines = std::uniform_int_distribution<int>(0, 30)(random);
        for (int i = 0; i < lines; ++i) {
            const RtfWriter::Format format = RandomFormat(random);
            const QString line = RandomLine(random);
            writer.SetFormat(format);
            writer.Text(line);
            text += line;
            // line.size() counts UTF-16 units, so the emoji piece adds two entries.
            formatOfChar.insert(formatOfChar.end(), line.size(), Expected(format));
            // Every line but the last gets a paragraph break. In even rounds the last line gets
            // one too, so documents both with and without a final break are read back. The newline
            // takes the format of the line before it.
            if (i + 1 < lines || round % 2 == 0) {
                writer.ParagraphBreak();
                text += u'\n';
                formatOfChar.push_back(Expected(format));
            }
        }
        ASSERT_TRUE(writer.Finish());

        const auto content = ReadRtf(buffer.data());
        ASSERT_TRUE(content.has_value());
        // Streams the whole RTF on a mismatch, so the failing escape can be seen.
        ASSERT_EQ(content->text, text) << buffer.data().toStdString();
        // A run covers the characters from its own start up to the next run's start, or up to the
        // end of the text for the last run. Every character in that span must carry the format the
        // writer was given for it.
        for (std::size_t r = 0; r < content->runs.size(); ++r) {
            const qsizetype end =
                r + 1 < content->runs.size() ? content->runs[r + 1].start : content->text.size();
            const RtfFormat& got =
                content->formats[static_cast<std::size_t>(content->runs[r].format)];
            for (qsizetype i = content->runs[r].start; i < end; ++i)
                ASSERT_EQ(got, formatOfChar[static_cast<std::size_t>(i)]) << "at " << i;
        }
    }
}

} // namespace
} // namespace velomat
