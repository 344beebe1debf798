// Plain-text result files: encodings, line breaks, NUL bytes, and random bytes.
#include "results/PlainTextReader.h"

#include <gtest/gtest.h>
#include <random>

namespace velomat {
namespace {

// One parameterised case: `name` becomes the test's name through the generator at the end of the
// instantiation, so each must be unique and use only letters, digits and underscores; `bytes` is
// the raw file content and `text` is the whole string ReadPlainText must return.
struct PlainCase {
    const char* name;
    QByteArray bytes;
    QString text;
};

class PlainTextReaderCases : public ::testing::TestWithParam<PlainCase> {};

// The whole decoded string is compared, so a byte order mark, a CR or a NUL left in the result
// fails the case as surely as a wrong character does.
TEST_P(PlainTextReaderCases, ReadsTheText) {
    EXPECT_EQ(ReadPlainText(GetParam().bytes), GetParam().text);
}

// Expected texts from the code tables: D6D0 CEC4 is 中文 and C4E3 BAC3 is 你好 in GBK,
// 81 30 81 30 is U+0080 in GB18030; 31 5C little-endian is U+5C31 就.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainTextReaderCases,
    ::testing::Values(PlainCase{"Empty", "", QString()},
                      PlainCase{"LineFeedsOnly", "a\nb\nc", QStringLiteral("a\nb\nc")},
                      PlainCase{"CarriageReturnsOnly", "a\rb\r", QStringLiteral("a\nb\n")},
                      PlainCase{"CrLf", "a\r\nb\r\n", QStringLiteral("a\nb\n")},
                      PlainCase{"MixedBreaks", "a\r\n\rb\n\r", QStringLiteral("a\n\nb\n\n")},
                      PlainCase{"CrBeforeCrLf", "a\r\r\nb", QStringLiteral("a\n\nb")},
                      PlainCase{"Utf8",
                                "\xE5\xB0\xB1\xE7\xBB\xAA"
                                "Ready",
                                QStringLiteral("就绪Ready")},
                      PlainCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBFx\n", QStringLiteral("x\n")},
                      PlainCase{"CodePage936", "\xD6\xD0\xCE\xC4\r\n", QStringLiteral("中文\n")},
                      PlainCase{"NotUtf8IsCodePage936", "\xC4\xE3\xBA\xC3", QStringLiteral("你好")},
                      PlainCase{"Gb18030FourBytes", "\x81\x30\x81\x30", QStringLiteral("\u0080")},
                      PlainCase{"NulBecomesReplacement", QByteArray("a\0b\0", 4),
                                QStringLiteral("a\uFFFDb\uFFFD")},
                      PlainCase{"NulInCodePage936Text", QByteArray("\xD6\xD0\0\xCE\xC4", 5),
                                QStringLiteral("中\uFFFD文")},
                      PlainCase{"Utf16LittleEndian",
                                QByteArray("\xFF\xFE"
                                           "a\0\r\0\n\0\x31\x5C",
                                           10),
                                QStringLiteral("a\n就")},
                      PlainCase{"Utf16BigEndian", QByteArray("\xFE\xFF\0a\x5C\x31", 6),
                                QStringLiteral("a就")}),
    [](const auto& info) { return std::string(info.param.name); });

/// Line breaks counted on the bytes: CR LF, lone CR and lone LF. Valid in UTF-8 and in
/// GB18030 alike, where the bytes 0x0A and 0x0D never belong to a longer character.
int BreaksIn(const QByteArray& bytes) {
    // Each CR counts as one break and swallows an LF right after it. For example, "a\r\r\nb"
    // counts the first CR as 1, then the second CR as 1 with its LF skipped, giving 2, which
    // matches "a\n\nb" in the CrBeforeCrLf case.
    int breaks = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            ++breaks;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else if (bytes[i] == '\n') {
            ++breaks;
        }
    }
    return breaks;
}

// The pieces mix ASCII, CR, LF, NUL and whole or cut-off multibyte sequences, so many inputs are
// not valid UTF-8 and take the code-page path. The break count, the absence of CR and NUL, and the
// size bound must hold on either path.
TEST(PlainTextReaderRandom, KeepsEveryBreakAndNeverHoldsCrOrNul) {
    // A fixed seed makes every run build the same inputs, so a failure comes back with the same
    // bytes, which SCOPED_TRACE prints in hex.
    std::mt19937 random(20230604);
    const std::vector<QByteArray> pieces = {"a",  "Z",    "\r",       "\n",   QByteArray(1, '\0'),
                                            " ",  "\xD6", "\xD0\xCE", "\x81", "\xE5\xB0\xB1",
                                            "\t", "\x30", "\xFF",     "\xC4"};
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        // Zero pieces is possible, so the empty input is among the rounds.
        const int count = std::uniform_int_distribution<int>(0, 60)(random);
        for (int i = 0; i < count; ++i)
            bytes +=
                pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
            continue; // UTF-16: bytes 0x0A and 0x0D are halves of characters there
        const QString text = ReadPlainText(bytes);
        SCOPED_TRACE(bytes.toHex().toStdString());
        // Every CR, whether alone or in CR LF, has to become LF, and the next check requires that
        // no NUL survives either.
        EXPECT_FALSE(text.contains(u'\r'));
        EXPECT_FALSE(text.contains(QChar(u'\0')));
        EXPECT_EQ(text.count(u'\n'), BreaksIn(bytes));
        // The text may not have more UTF-16 units than the input has bytes; CR LF turns into one
        // LF and multibyte characters into fewer units, so no byte may expand into two characters.
        EXPECT_LE(text.size(), bytes.size());
    }
}

// Pure 7-bit input needs no conversion, so its Latin-1 reading is the expected text, and any
// change the reader makes to it is an error.
TEST(PlainTextReaderRandom, AsciiWithoutCrOrNulComesBackUnchanged) {
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        QByteArray bytes;
        const int count = std::uniform_int_distribution<int>(0, 200)(random);
        for (int i = 0; i < count; ++i) {
            // The range starts at 1, so NUL never occurs; NUL's replacement is covered by the
            // cases above.
            const char c = static_cast<char>(std::uniform_int_distribution<int>(1, 127)(random));
            // CR is replaced by LF because a CR would be rewritten and the text would no longer
            // equal its bytes; LF itself passes through as it is.
            bytes.append(c == '\r' ? '\n' : c);
        }
        EXPECT_EQ(ReadPlainText(bytes), QString::fromLatin1(bytes));
    }
}

} // namespace
} // namespace velomat
