// The user's own editing of the result area: typing, input-method text and pasting stop at
// the capacity; the user's edits can be undone, appended lines and loads cannot.

#include "results/ResultArea.h"
#include "results/ResultMemo.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <string>

namespace velomat {
namespace {

// Undo is enabled and the starting text set, then the stacks are cleared, so the setup itself is
// no undoable step.
class ResultMemoEditing : public ::testing::Test {
protected:
    ResultMemoEditing() {
        memo_.setUndoRedoEnabled(true);
        memo_.setPlainText(QStringLiteral("就绪Ready"));
        memo_.document()->clearUndoRedoStacks();
    }

    /// Appends lines until exactly `room` characters are left.
    void FillUntilRoomIs(qint64 room) {
        area_.ClearArea();
        while (area_.Room() - 42 >= room + 2)
            area_.AppendLine(std::string(40, 'x')); // 42 each with its break
        const qint64 last = area_.Room() - room - 2;
        ASSERT_GE(last, 0);
        area_.AppendLine(std::string(static_cast<std::size_t>(last), 'y'));
        ASSERT_EQ(area_.Room(), room);
    }

    // Sends a commit string the way an input method delivers finished text, so it passes through
    // the memo's input-method handling rather than key events.
    void Commit(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&memo_, &event);
    }

    // Appended lines end with a break, so after appends the last block is the empty one the cursor
    // types into.
    QString LastLine() const { return memo_.document()->lastBlock().text(); }

    ResultMemo memo_;
    // Declared after memo_ so the memo exists before the area is built on it.
    ResultArea area_{&memo_};
};

// A line break costs two whether written as \n, \r\n or U+2029, and each of the two characters
// shown costs one.
TEST_F(ResultMemoEditing, CostCountsALineBreakAsTwo) {
    EXPECT_EQ(ResultMemo::TextCost(u"abc"), 3);
    EXPECT_EQ(ResultMemo::TextCost(u"a\nb"), 4);
    EXPECT_EQ(ResultMemo::TextCost(u"a\r\nb"), 4);
    EXPECT_EQ(ResultMemo::TextCost(u"a\u2029b"), 4);
    EXPECT_EQ(ResultMemo::TextCost(u"就绪"), 2);
}

// With 3 characters left only "abc" fits; Return then needs 2 and is refused, while Backspace
// frees one so "Z" fits.
TEST_F(ResultMemoEditing, TypingStopsAtTheCapacity) {
    ASSERT_NO_FATAL_FAILURE(FillUntilRoomIs(3));
    memo_.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo_, QStringLiteral("abcd"));
    EXPECT_EQ(LastLine(), QStringLiteral("abc"));
    EXPECT_EQ(area_.Room(), 0);
    QTest::keyClick(&memo_, Qt::Key_Return); // a break costs two
    EXPECT_EQ(LastLine(), QStringLiteral("abc"));
    QTest::keyClick(&memo_, Qt::Key_Backspace); // deleting always works
    QTest::keyClicks(&memo_, QStringLiteral("Z"));
    EXPECT_EQ(LastLine(), QStringLiteral("abZ"));
    EXPECT_GE(area_.Room(), 0);
}

// The cursor moves to the last appended line and selects its final character; typing over it may
// use the one character freed, so "q" replaces it, "r" is refused and room stays 0.
TEST_F(ResultMemoEditing, TypingOverASelectionMayUseWhatItFrees) {
    ASSERT_NO_FATAL_FAILURE(FillUntilRoomIs(0));
    memo_.moveCursor(QTextCursor::End);
    memo_.moveCursor(QTextCursor::Up);
    memo_.moveCursor(QTextCursor::EndOfBlock);
    memo_.moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    QTest::keyClicks(&memo_, QStringLiteral("qr"));
    EXPECT_TRUE(memo_.document()->lastBlock().previous().text().endsWith(QStringLiteral("yq")));
    EXPECT_EQ(area_.Room(), 0);
}

// The clipboard text costs 2 + 2 + 4 = 8 but only 5 is left, so the paste is cut to "12", a break
// and "3".
TEST_F(ResultMemoEditing, APasteThatDoesNotFitIsCutToWhatFits) {
    ASSERT_NO_FATAL_FAILURE(FillUntilRoomIs(5));
    memo_.moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("12\n3456"));
    memo_.paste();
    EXPECT_EQ(LastLine(), QStringLiteral("3"));
    EXPECT_EQ(memo_.document()->lastBlock().previous().text(), QStringLiteral("12"));
    EXPECT_EQ(area_.Room(), 0);
    memo_.paste(); // nothing fits any more
    EXPECT_EQ(LastLine(), QStringLiteral("3"));
}

// Room 2 admits the first two of the four committed characters.
TEST_F(ResultMemoEditing, InputMethodTextIsCutToWhatFits) {
    ASSERT_NO_FATAL_FAILURE(FillUntilRoomIs(2));
    memo_.moveCursor(QTextCursor::End);
    Commit(QStringLiteral("速度位置"));
    EXPECT_EQ(LastLine(), QStringLiteral("速度"));
    EXPECT_EQ(area_.Room(), 0);
}

// Key clicks and the commit are separate undo steps: the first undo removes only the committed
// character, the second the typed " ok".
TEST_F(ResultMemoEditing, TheUsersEditsCanBeUndoneAndRedone) {
    memo_.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo_, QStringLiteral(" ok"));
    Commit(QStringLiteral("了"));
    EXPECT_EQ(memo_.toPlainText(), QStringLiteral("就绪Ready ok了"));
    memo_.undo();
    EXPECT_EQ(memo_.toPlainText(), QStringLiteral("就绪Ready ok"));
    memo_.undo();
    EXPECT_EQ(memo_.toPlainText(), QStringLiteral("就绪Ready"));
    memo_.redo();
    EXPECT_EQ(memo_.toPlainText(), QStringLiteral("就绪Ready ok"));
}

// AppendLine clears the history, so the earlier typing can no longer be undone and undo changes
// nothing; new typing is undoable again until a load or a clear wipes the history, while undo
// itself stays enabled.
TEST_F(ResultMemoEditing, AppendedLinesAndLoadsAreNoStepsOfTheHistory) {
    memo_.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo_, QStringLiteral(" ok"));
    area_.AppendLine("ID:0,T=0,Vt=1,St=1");
    EXPECT_FALSE(memo_.document()->isUndoAvailable());
    memo_.undo();
    EXPECT_EQ(memo_.toPlainText(), QStringLiteral("就绪Ready ok\nID:0,T=0,Vt=1,St=1"));
    QTest::keyClicks(&memo_, QStringLiteral("typed"));
    ASSERT_TRUE(memo_.document()->isUndoAvailable());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    testing::WriteTestFile(path, "loaded\n");
    area_.LoadArea(path);
    EXPECT_FALSE(memo_.document()->isUndoAvailable());
    area_.ClearArea();
    EXPECT_FALSE(memo_.document()->isUndoAvailable());
    EXPECT_TRUE(memo_.document()->isUndoRedoEnabled());
}

// After a load, typing, an input-method commit and a paste are each recorded, so undoing them
// returns exactly to the loaded text and a redo changes it again.
TEST_F(ResultMemoEditing, InALoadedAreaTypingInputMethodTextAndPastingWorkAndUndo) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    testing::WriteTestFile(path, "loaded\n");
    area_.LoadArea(path);
    memo_.setFocus();
    memo_.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo_, QStringLiteral("ab"));
    Commit(QStringLiteral("就绪"));
    QApplication::clipboard()->setText(QStringLiteral("x"));
    memo_.paste();
    EXPECT_EQ(memo_.toPlainText(), QStringLiteral("loaded\nab就绪x"));
    ASSERT_TRUE(memo_.document()->isUndoAvailable());
    // At most five steps, stopping as soon as nothing is left to undo.
    for (int i = 0; i < 5 && memo_.document()->isUndoAvailable(); ++i)
        memo_.undo();
    EXPECT_EQ(memo_.toPlainText(), QStringLiteral("loaded\n"));
    memo_.redo();
    EXPECT_NE(memo_.toPlainText(), QStringLiteral("loaded\n"));
}

// A 1 MiB line with no break points switches wrapping to WrapAnywhere; clearing restores word
// wrapping, and appended lines switch only when longer than kLongLine.
TEST_F(ResultMemoEditing, ALineWithoutBreakPointsMakesLinesWrapAnywhereUntilItGoes) {
    EXPECT_EQ(memo_.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one line.txt"));
    testing::WriteTestFile(path, QByteArray(1 << 20, '7'));
    // Sized and shown so the long line is actually laid out and painted during processEvents.
    memo_.resize(505, 377);
    memo_.show();
    area_.LoadArea(path);
    QApplication::processEvents(); // laid out and painted, in well under a second
    EXPECT_EQ(memo_.wordWrapMode(), QTextOption::WrapAnywhere);
    // characterCount includes the final paragraph separator, hence one more than the bytes loaded.
    EXPECT_EQ(memo_.document()->characterCount(), (1 << 20) + 1) << "nothing lost";
    area_.ClearArea();
    EXPECT_EQ(memo_.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    area_.AppendLine(std::string(ResultMemo::kLongLine, 'x'));
    EXPECT_EQ(memo_.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    area_.AppendLine(std::string(ResultMemo::kLongLine + 1, 'x'));
    EXPECT_EQ(memo_.wordWrapMode(), QTextOption::WrapAnywhere);
}

} // namespace
} // namespace velomat
