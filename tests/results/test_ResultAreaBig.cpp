// The result area holding two million lines: the keys that move through it and the lines
// shown where they should be.

#include "results/ResultArea.h"
#include "results/ResultMemo.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QFont>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <memory>

namespace velomat {
namespace {

// With two million lines, moving, paging and hit-testing are checked on a document far longer than
// one screen.
constexpr int kLines = 2000000;

// Block i of the loaded document must read exactly this text, so a block's text tells which line
// it is.
QString LineText(int i) {
    return QStringLiteral("line %1").arg(i);
}

class BigArea : public ::testing::Test {
protected:
    /// One area for all tests: loading two million lines takes seconds.
    static void SetUpTestSuite() {
        // These are shared by every test and deleted in TearDownTestSuite, the area first, because
        // the area was built on the memo.
        memo_ = new ResultMemo;
        QFont font(QStringLiteral("宋体"));
        font.setPixelSize(15);
        memo_->setFont(font);
        // The memo is given a fixed size and shown so that the viewport has real geometry;
        // cursorForPosition, cursorRect and the scroll bar depend on the layout.
        memo_->resize(505, 377);
        memo_->show();
        area_ = new ResultArea(memo_);
        // The folder and the file exist only until the end of this function, which is long enough
        // because LoadArea has read them by then.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.txt"));
        QByteArray bytes;
        // CR LF goes between lines and not after the last one, so the document has exactly kLines
        // blocks with no empty last block, as SetUp asserts.
        for (int i = 0; i < kLines; ++i)
            bytes += "line " + QByteArray::number(i) + (i + 1 < kLines ? "\r\n" : "");
        testing::WriteTestFile(path, bytes);
        area_->LoadArea(path);
        QApplication::processEvents();
    }
    static void TearDownTestSuite() {
        delete area_;
        delete memo_;
    }

    void SetUp() override {
        // Checked before every test, so a test that leaves extra lines is caught; the append test
        // removes its own line for this reason.
        ASSERT_EQ(memo_->document()->blockCount(), kLines);
        memo_->setFocus();
        QApplication::processEvents();
    }

    // Events are processed after each key, so scrolling and repainting have finished before the
    // checks read positions.
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(memo_, static_cast<Qt::Key>(key), modifiers);
        QApplication::processEvents();
    }

    /// The line shown at the viewport's height `y`.
    static QString LineAt(int y) { return memo_->cursorForPosition(QPoint(2, y)).block().text(); }
    static int LineHeight() { return memo_->fontMetrics().lineSpacing(); }
    // Point (2, 1) lies on the first pixel row and the last row used is height − 2, so lines shown
    // only in part still count as shown.
    static int FirstShown() { return memo_->cursorForPosition(QPoint(2, 1)).blockNumber(); }
    static int LastShown() {
        return memo_->cursorForPosition(QPoint(2, memo_->viewport()->height() - 2)).blockNumber();
    }

    static ResultMemo* memo_;
    static ResultArea* area_;
};

ResultMemo* BigArea::memo_ = nullptr;
ResultArea* BigArea::area_ = nullptr;

TEST_F(BigArea, CtrlEndShowsTheLastLineAndCtrlHomeTheFirst) {
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(memo_->textCursor().blockNumber(), kLines - 1);
    // Ctrl+End must both move the cursor to the last block and scroll it into view, down to the
    // bottom of the viewport.
    EXPECT_EQ(LastShown(), kLines - 1);
    EXPECT_EQ(LineAt(memo_->cursorRect().center().y()), LineText(kLines - 1));
    EXPECT_TRUE(memo_->viewport()->rect().contains(memo_->cursorRect()));

    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(memo_->textCursor().position(), 0);
    EXPECT_EQ(FirstShown(), 0);
    EXPECT_EQ(LineAt(1), LineText(0));
}

TEST_F(BigArea, PageDownMovesByAPageAtTheStartAndInTheMiddle) {
    // 0 checks the top of the document and 1234567 a point deep inside it; the first ASSERT shows
    // that setting the scroll bar to `from` puts block `from` at the top, so one scroll step here
    // is one line.
    for (const int from : {0, 1234567}) {
        memo_->setTextCursor(QTextCursor(memo_->document()->findBlockByNumber(from)));
        memo_->verticalScrollBar()->setValue(from);
        QApplication::processEvents();
        ASSERT_EQ(FirstShown(), from);
        // The number of lines from the first shown to the last shown is the page; more than 10
        // means a real window and not a collapsed viewport.
        const int page = LastShown() - FirstShown();
        ASSERT_GT(page, 10);
        Press(Qt::Key_PageDown);
        // PageDown may land one line off the page size, so a tolerance of 1 is allowed, but PageUp
        // must return exactly to `from`.
        EXPECT_NEAR(FirstShown(), from + page, 1) << from;
        EXPECT_NEAR(memo_->textCursor().blockNumber(), from + page, 1) << from;
        Press(Qt::Key_PageUp);
        EXPECT_EQ(FirstShown(), from) << from;
    }
}

TEST_F(BigArea, TheLineUnderAPointIsTheRightOne) {
    // These are the top, the middle and a spot 20 lines before the end, which still leaves 10
    // lines below `first`.
    for (const int first : {0, 999999, kLines - 20}) {
        memo_->verticalScrollBar()->setValue(first);
        QApplication::processEvents();
        for (const int k : {0, 5, 10})
            EXPECT_EQ(
                LineAt(
                    memo_->cursorRect(QTextCursor(memo_->document()->findBlockByNumber(first + k)))
                        .center()
                        .y()),
                LineText(first + k));
        const int top =
            memo_->cursorRect(QTextCursor(memo_->document()->findBlockByNumber(first))).top();
        // Seven and a half line heights below the top of line `first` must hit line `first` + 7,
        // which holds only if every line takes exactly LineHeight.
        EXPECT_EQ(LineAt(top + LineHeight() * 7 + LineHeight() / 2), LineText(first + 7)) << first;
    }
}

TEST_F(BigArea, AnAppendedLineGoesBelowTheLastAndIsShown) {
    area_->AppendLine("ID:0,T=0,Vt=1,St=1");
    QApplication::processEvents();
    // The new line becomes the last block and the loaded last line is still right above it,
    // unchanged, so no join or overwrite took place.
    EXPECT_EQ(memo_->document()->lastBlock().text(), QStringLiteral("ID:0,T=0,Vt=1,St=1"));
    EXPECT_EQ(memo_->document()->findBlockByNumber(kLines - 1).text(), LineText(kLines - 1));
    EXPECT_EQ(LineAt(memo_->cursorRect().center().y()), QStringLiteral("ID:0,T=0,Vt=1,St=1"));
    EXPECT_EQ(LineAt(memo_->cursorRect().center().y() - LineHeight()), LineText(kLines - 1));
    // Back to the loaded lines alone, for the other tests.
    QTextCursor cursor(memo_->document()->findBlockByNumber(kLines - 1));
    // The selection runs from the end of the last loaded line to the document's end, so the
    // appended line and the break before it are removed and kLines blocks remain for SetUp.
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

} // namespace
} // namespace velomat
