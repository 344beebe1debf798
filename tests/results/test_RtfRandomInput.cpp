// The RTF reader on seeded random input: it always ends with a well-formed result.
#include "results/RtfReader.h"

#include <gtest/gtest.h>
#include <random>

namespace velomat {
namespace {

// Checks what every result must satisfy: text no longer than the input bytes, no CR or NUL
// characters, a first run at 0 when there is text, run starts strictly increasing and inside the
// text, neighbouring runs with different formats, and every format index valid.
void ExpectWellFormed(const RtfContent& content, qsizetype inputSize) {
    EXPECT_LE(content.text.size(), inputSize);
    EXPECT_FALSE(content.text.contains(u'\r'));
    EXPECT_FALSE(content.text.contains(QChar(u'\0')));
    if (!content.text.isEmpty()) {
        ASSERT_FALSE(content.runs.empty());
        EXPECT_EQ(content.runs.front().start, 0);
    }
    for (std::size_t i = 0; i < content.runs.size(); ++i) {
        EXPECT_LT(content.runs[i].start, content.text.size());
        if (i > 0) {
            EXPECT_LT(content.runs[i - 1].start, content.runs[i].start);
            EXPECT_NE(content.runs[i - 1].format, content.runs[i].format);
        }
        ASSERT_GE(content.runs[i].format, 0);
        // Fatal so an out-of-range index stops the checks for this input.
        ASSERT_LT(static_cast<std::size_t>(content.runs[i].format), content.formats.size());
    }
}

// A fixed seed makes every round reproducible; the pieces mix valid control words with truncated
// escapes, bare backslashes, lone bytes and oversized numbers.
TEST(RtfReaderRandom, TokenSoupGivesAWellFormedResult) {
    std::mt19937 random(4242);
    const std::vector<QByteArray> pieces = {
        "{",      "}",         "\\par ",        "\\u23601?", "\\u-10179",    "\\uc2",   "\\uc0",
        "\\'be",  "\\'cd",     "\\'0d",         "\\'00",     "\\'",          "\\bin3 ", "\\bin",
        "\\*",    "\\fonttbl", "\\colortbl",    "\\f1",      "\\f",          "\\fs30",  "\\fs",
        "\\b",    "\\b0",      "\\i",           "\\ul",      "\\ulnone",     "\\cf2",   "\\plain",
        "\\pict", "\\red9",    "\\fcharset134", ";",         "\\",           "text",    " ",
        "\r\n",   "\xB0",      "\\ansicpg936",  "\\deff1",   "\\urtf",       "\\tab",   "\\-",
        "\\~",    "\\'e",      "9999999999999", "-",         "\\stylesheet", "\\line"};
    int read = 0;
    for (int round = 0; round < 4000; ++round) {
        // One round in four starts with a complete header, the rest with only the bare signature.
        QByteArray bytes = (round % 4 == 0) ? QByteArray("{\\rtf1\\ansi ") : QByteArray("{\\rtf");
        const int count = std::uniform_int_distribution<int>(0, 80)(random);
        for (int i = 0; i < count; ++i)
            bytes +=
                pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        // A failing round prints its exact input.
        SCOPED_TRACE(bytes.toStdString());
        const auto content = ReadRtf(bytes);
        // Fewer than kMaxRtfGroupDepth groups can open here, so every input is read.
        ASSERT_TRUE(content.has_value());
        ExpectWellFormed(*content, bytes.size());
        // Counts rounds that produced any text.
        read += content->text.isEmpty() ? 0 : 1;
    }
    EXPECT_GT(read, 1000); // the soup does reach the text, not only the skipped parts
}

// Up to 300 random bytes of any value after the signature, seeded with 99 so failures repeat.
TEST(RtfReaderRandom, RandomBytesAfterTheSignature) {
    std::mt19937 random(99);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes("{\\rtf1");
        const int count = std::uniform_int_distribution<int>(0, 300)(random);
        for (int i = 0; i < count; ++i)
            bytes.append(static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random)));
        const auto content = ReadRtf(bytes);
        ASSERT_TRUE(content.has_value());
        ExpectWellFormed(*content, bytes.size());
    }
}

} // namespace
} // namespace velomat
