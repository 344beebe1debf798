// Saving and loading the result area: what the files hold and what comes back.
#include "ResultAreaFixture.h"
#include "results/RtfReader.h"
#include "support/TestFiles.h"

#include <QTextCursor>
#include <QTextFragment>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace velomat {
namespace {

using FilesTest = testing::ResultAreaTest;
using testing::ReadTestFile;
using testing::WriteTestFile;

/// True when no fragment of the area sets a font, size or style of its own.
bool AllInTheAreasFont(const QTextDocument& document) {
    // Any fragment with any of the listed properties makes the result false at once; text that
    // only inherits the document's default font passes.
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            for (int property :
                 {QTextFormat::FontFamilies, QTextFormat::FontFamily, QTextFormat::FontPointSize,
                  QTextFormat::FontPixelSize, QTextFormat::FontWeight, QTextFormat::FontItalic,
                  QTextFormat::ForegroundBrush})
                if (f.hasProperty(property))
                    return false;
        }
    return true;
}

// Saved at start, the area holds only the design line, so this checks the RTF header, how Chinese
// is written, the font table and the size, and that loading gives back plain runs in the widget's
// font.
TEST_F(FilesTest, SavingAtStartThenLoadingGivesTheDesignLineInTheAreasFont) {
    const QString path = Path(QStringLiteral("start.rtf"));
    const QFont font = memo_.document()->defaultFont();
    area_.SaveArea(path);
    const QByteArray bytes = ReadTestFile(path);
    EXPECT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg936")) << bytes.constData();
    // 就 U+5C31 (GBK BE CD), 绪 U+7EEA (GBK D0 F7); 宋体 is CB CE CC E5 in GBK.
    EXPECT_TRUE(bytes.contains("\\u23601\\'be\\'cd\\u32490\\'d0\\'f7Ready")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("\\fcharset134 \\'cb\\'ce\\'cc\\'e5;")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("\\fs23 "))
        << "15 pixels are 11.25 points, 22.5 half points rounded";

    area_.ClearArea();
    area_.LoadArea(path);
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("就绪Ready")});
    EXPECT_TRUE(AllInTheAreasFont(*memo_.document()));
    EXPECT_EQ(memo_.document()->defaultFont(), font);
}

// The saved empty document must still parse as RTF with no text, and loading it must replace
// "something" with a single empty line.
TEST_F(FilesTest, AnEmptyAreaSavesADocumentWithoutTextAndLoadsEmpty) {
    const QString path = Path(QStringLiteral("empty.rtf"));
    area_.ClearArea();
    area_.SaveArea(path);
    const auto content = ReadRtf(ReadTestFile(path));
    ASSERT_TRUE(content.has_value());
    EXPECT_TRUE(content->text.isEmpty());

    memo_.setPlainText(QStringLiteral("something"));
    area_.LoadArea(path);
    EXPECT_EQ(Lines(), QStringList{QString()});
    EXPECT_EQ(area_.Length(), 0);
}

// Saving writes RTF even under a .txt name, and loading recognises it by its content, so the lines
// come back with their final empty entry.
TEST_F(FilesTest, ATxtNameGetsAnRtfDocumentAndItsLinesBack) {
    const QString path = Path(QStringLiteral("result.txt"));
    area_.ClearArea();
    area_.AppendLine("ID:0,T=0,Vt=1,St=1");
    area_.AppendLine("ID:1,T=0.01,Vt=1.01,St=1.01005");
    const QStringList saved = Lines();
    area_.SaveArea(path);
    EXPECT_TRUE(ReadTestFile(path).startsWith("{\\rtf1"));
    area_.ClearArea();
    area_.LoadArea(path);
    EXPECT_EQ(Lines(), saved);
}

// The shorter document replaces the longer file, with no leftover bytes of the old content and no
// extra file left in the folder.
TEST_F(FilesTest, SavingOntoAnExistingFileReplacesIt) {
    const QString path = Path(QStringLiteral("old.txt"));
    WriteTestFile(path, "an old file that is longer than the new document will be, by far: "
                        "................................................................"
                        "................................................................"
                        "................................................................");
    area_.ClearArea();
    area_.SaveArea(path);
    const QByteArray bytes = ReadTestFile(path);
    EXPECT_TRUE(bytes.startsWith("{\\rtf1"));
    EXPECT_FALSE(bytes.contains("old file"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")});
}

// A final LF gives a final empty block, and plain text carries no per-fragment font.
TEST_F(FilesTest, APlainFileWithLineFeedsGivesOneLinePerFileLine) {
    const QString path = Path(QStringLiteral("unix.txt"));
    WriteTestFile(path, "ID:0,T=0,Vt=1,St=1\nID:1,T=1,Vt=2,St=2.5\n第三行\n");
    area_.LoadArea(path);
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("ID:0,T=0,Vt=1,St=1"),
                                    QStringLiteral("ID:1,T=1,Vt=2,St=2.5"),
                                    QStringLiteral("第三行"), QString()}));
    EXPECT_TRUE(AllInTheAreasFont(*memo_.document()));
}

// CR LF becomes one break, and without a final break there are exactly two lines.
TEST_F(FilesTest, APlainFileInCodePage936) {
    const QString path = Path(QStringLiteral("gbk.txt"));
    WriteTestFile(path, "\xBE\xCD\xD0\xF7Ready\r\n\xD6\xD0\xCE\xC4");
    area_.LoadArea(path);
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("就绪Ready"), QStringLiteral("中文")}));
}

// "{\rt" without the "f" does not count as RTF, so the braces and backslash are shown as text.
TEST_F(FilesTest, AFileThatOnlyStartsLikeRtfIsPlainText) {
    const QString path = Path(QStringLiteral("brace.txt"));
    WriteTestFile(path, "{\\rt not rich text\n");
    area_.LoadArea(path);
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("{\\rt not rich text"), QString()}));
}

// 5000 nested groups are not read as RTF; the bytes are shown as one plain line, and this still
// counts as a load, since the capacity is lifted.
TEST_F(FilesTest, AnRtfFileNestedTooDeeplyIsShownAsPlainText) {
    const QString path = Path(QStringLiteral("deep.rtf"));
    const QByteArray bytes = "{\\rtf1 " + QByteArray(5000, '{') + "x" + QByteArray(5000, '}') + "}";
    WriteTestFile(path, bytes);
    area_.LoadArea(path);
    EXPECT_EQ(Lines(), QStringList{QString::fromLatin1(bytes)});
    EXPECT_EQ(area_.Capacity(), ResultArea::LoadedCapacity);
}

TEST_F(FilesTest, FormattingOfALoadedDocumentIsSavedAndComesBack) {
    const QString path = Path(QStringLiteral("formatted.rtf"));
    WriteTestFile(path, "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 "
                        "\\'cb\\'ce\\'cc\\'e5;}{\\f1\\froman Times New Roman;}}"
                        "{\\colortbl ;\\red255\\green0\\blue0;}"
                        "\\pard\\plain\\f1\\fs28\\b\\cf1 Bold red\\plain\\f0\\fs23 \\i it\\i0 "
                        "\\ul under\\ulnone\\par plain\\par}");
    area_.LoadArea(path);
    area_.SaveArea(Path(QStringLiteral("again.rtf")));
    area_.ClearArea();
    area_.LoadArea(Path(QStringLiteral("again.rtf")));
    EXPECT_EQ(Lines(),
              (QStringList{QStringLiteral("Bold reditunder"), QStringLiteral("plain"), QString()}));
    QTextCursor cursor(memo_.document());
    // The cursor's charFormat is that of the character before the position, so position 1 reads
    // "B", 10 reads the "t" of "it" and 12 reads the "n" of "under".
    cursor.setPosition(1);
    const QTextCharFormat bold = cursor.charFormat();
    EXPECT_EQ(bold.fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
    EXPECT_EQ(bold.fontPointSize(), 14.0);
    EXPECT_EQ(bold.fontWeight(), QFont::Bold);
    EXPECT_EQ(bold.foreground().color(), QColor(255, 0, 0));
    cursor.setPosition(10);
    EXPECT_TRUE(cursor.charFormat().fontItalic());
    // The run after \plain\f0 uses the document's default font, so it must carry no family of its
    // own.
    EXPECT_FALSE(cursor.charFormat().hasProperty(QTextFormat::FontFamilies));
    cursor.setPosition(12);
    EXPECT_TRUE(cursor.charFormat().fontUnderline());
    EXPECT_FALSE(cursor.charFormat().fontItalic());
}

// The loaded run is bold, italic, red and larger; after ClearArea a new line must drop all of that
// and take the widget's font.
TEST_F(FilesTest, AfterClearingAFormattedDocumentNewLinesAreInTheAreasFont) {
    const QString path = Path(QStringLiteral("red.rtf"));
    WriteTestFile(path, "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                        "\\b\\i\\cf1\\fs40 red\\par}");
    area_.LoadArea(path);
    EXPECT_FALSE(AllInTheAreasFont(*memo_.document()));
    area_.ClearArea();
    area_.AppendLine("ID:0,T=0,Vt=1,St=1");
    EXPECT_TRUE(AllInTheAreasFont(*memo_.document()));
}

// Without a clear, the new line continues the char format of the last run, here bold red. Since
// "red" has no \par after it, the line follows a break and there is no empty last line.
TEST_F(FilesTest, AnAppendedLineTakesTheFormatOfTheLastRun) {
    const QString path = Path(QStringLiteral("red.rtf"));
    WriteTestFile(path, "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                        "plain \\b\\cf1 red}");
    area_.LoadArea(path);
    area_.AppendLine("ID:0,T=0,Vt=1,St=1");
    ASSERT_EQ(Lines(),
              (QStringList{QStringLiteral("plain red"), QStringLiteral("ID:0,T=0,Vt=1,St=1")}));
    QTextCursor cursor(memo_.document()->lastBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(255, 0, 0));
}

/// A plain-text file of `count` lines "line <i>", which loads in several pieces.
QString ManyLines(const QString& path, int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "line " + QByteArray::number(i) + "\n";
    WriteTestFile(path, bytes);
    return path;
}

// The callback gets the fraction done and returns true to go on. The reports must rise, and all of
// them lie strictly between 0 and 1. The final LF makes 300001 blocks.
TEST_F(FilesTest, ABigLoadReportsItsProgressRisingToTheEnd) {
    std::vector<double> heard;
    ASSERT_TRUE(
        area_.LoadArea(ManyLines(Path(QStringLiteral("many.txt")), 300000), [&](double done) {
            heard.push_back(done);
            return true;
        }));
    EXPECT_EQ(memo_.document()->blockCount(), 300001);
    ASSERT_GE(heard.size(), 3u);
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_GT(heard.front(), 0.0);
    EXPECT_LT(heard.back(), 1.0);
}

TEST_F(FilesTest, ALoadCalledOffAtAnyPointLeavesTheAreaAsItWas) {
    const QString path = ManyLines(Path(QStringLiteral("many.txt")), 300000);
    // A callback returning false on its first, second or third report calls the load off at
    // different points. Each time the lines, caret, capacity and undo history must be exactly as
    // they were.
    for (const int answers : {0, 1, 2}) {
        area_.ClearArea();
        area_.AppendLine("kept");
        memo_.textCursor().insertText(QStringLiteral("typed"));
        QTextCursor caret = memo_.textCursor();
        // Position 2 is inside "kept", not at the end, so a load that moved the caret before
        // giving up would be caught.
        caret.setPosition(2);
        memo_.setTextCursor(caret);
        const QStringList before = Lines();
        int heard = 0;
        EXPECT_FALSE(area_.LoadArea(path, [&](double) { return heard++ < answers; })) << answers;
        EXPECT_EQ(Lines(), before) << answers;
        EXPECT_EQ(memo_.textCursor().position(), 2) << answers;
        EXPECT_EQ(area_.Capacity(), ResultArea::DefaultCapacity);
        memo_.undo(); // the user's typing is still there to undo
        EXPECT_EQ(Lines(), (QStringList{QStringLiteral("kept"), QString()})) << answers;
    }
    // Without a callback the load runs to the end, which shows that the cancelled attempts left
    // nothing in the way.
    EXPECT_TRUE(area_.LoadArea(path));
    EXPECT_EQ(memo_.document()->blockCount(), 300001);
}

QString RandomLine(std::mt19937& random) {
    // The pieces include RTF's special characters { } and \, a character outside the Basic
    // Multilingual Plane, tab and full-width punctuation, so saving must escape or encode each one
    // and loading must restore it.
    static const QStringList pieces = {QStringLiteral("ID:"),
                                       QStringLiteral("123456"),
                                       QStringLiteral(",T=1234.56"),
                                       QStringLiteral("就绪"),
                                       QStringLiteral("运动学计算器"),
                                       QStringLiteral("加速度"),
                                       QStringLiteral("{"),
                                       QStringLiteral("}"),
                                       QStringLiteral("\\"),
                                       QStringLiteral("€"),
                                       QStringLiteral("é"),
                                       QStringLiteral("\U0001F600"),
                                       QStringLiteral(" "),
                                       QStringLiteral("\t"),
                                       QStringLiteral("；"),
                                       QStringLiteral("?")};
    QString line;
    // From 0 to 10 pieces are used, so empty lines are among the ones generated.
    const int count = std::uniform_int_distribution<int>(0, 10)(random);
    for (int i = 0; i < count; ++i)
        line += pieces[std::uniform_int_distribution<qsizetype>(0, pieces.size() - 1)(random)];
    return line;
}

TEST_F(FilesTest, ManyRandomLinesWithChineseComeBackUnchanged) {
    std::mt19937 random(31);
    WriteTestFile(Path(QStringLiteral("lift.txt")), "");
    // Loading an empty file lifts the capacity; 3000 random lines could otherwise run past the
    // default.
    area_.LoadArea(Path(QStringLiteral("lift.txt"))); // room for all of them
    for (int round = 0; round < 3; ++round) {
        area_.ClearArea();
        QStringList expected;
        for (int i = 0; i < 3000; ++i) {
            const QString line = RandomLine(random);
            area_.AppendLine(line.toStdString());
            expected.append(line);
        }
        // The area was emptied before appending, so each line has a break after it and the
        // document ends with an empty line.
        expected.append(QString());
        const QString path = Path(QStringLiteral("random%1.txt").arg(round));
        area_.SaveArea(path);
        area_.ClearArea();
        area_.LoadArea(path);
        // ASSERT stops at the first round that differs, so later rounds do not pile failures onto
        // it.
        ASSERT_EQ(Lines(), expected);
    }
}

} // namespace
} // namespace velomat
