// The lines of a batch run on their way to the result area: queued lines reach the document
// as AppendLine would have put them, count against the capacity at once, and are flushed
// before anything could look: the area's own operations, and (while a LineFeed lives) any
// event that may run code of the program, but not the toolkit's drawing.
#include "results/LineFeed.h"
#include "results/ResultArea.h"
#include "results/ResultErrors.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimerEvent>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velomat {
namespace {

class LineQueue : public ::testing::Test {
protected:
    void SetUp() override {
        memo_.setPlainText(QStringLiteral("就绪Ready"));
        twinMemo_.setPlainText(QStringLiteral("就绪Ready"));
    }

    /// The text and the blocks, which tell where the breaks are.
    static QStringList Blocks(QPlainTextEdit& memo) { return memo.toPlainText().split(u'\n'); }

    QPlainTextEdit memo_;
    ResultArea area_{&memo_};
    QPlainTextEdit twinMemo_; ///< gets the same lines by AppendLine, one at a time
    ResultArea twin_{&twinMemo_};
};

struct StartCase {
    const char* name;
    QString text; ///< content before the lines
};

class QueuedLines : public LineQueue, public ::testing::WithParamInterface<StartCase> {};

TEST_P(QueuedLines, LandAsAppendLineWouldHavePutThem) {
    memo_.setPlainText(GetParam().text);
    twinMemo_.setPlainText(GetParam().text);
    const std::vector<std::string> lines = {"ID:0,T=0,Vt=1,St=1", "就", "",
                                            "ID:1,T=0.01,Vt=1.01,St=1.01005"};
    const QStringList before = Blocks(memo_);
    for (const std::string& line : lines) {
        area_.QueueLine(line);
        twin_.AppendLine(line);
    }
    EXPECT_EQ(Blocks(memo_), before) << "nothing reaches the document before the flush";
    EXPECT_EQ(area_.Queued(), 4);
    EXPECT_EQ(area_.Length(), twin_.Length()) << "queued lines count";
    area_.Flush();
    EXPECT_EQ(area_.Queued(), 0);
    EXPECT_EQ(Blocks(memo_), Blocks(twinMemo_));
    EXPECT_EQ(area_.Length(), twin_.Length());
}

INSTANTIATE_TEST_SUITE_P(Contents, QueuedLines,
                         ::testing::Values(StartCase{"Empty", QString()},
                                           StartCase{"LineWithoutBreak",
                                                     QStringLiteral("就绪Ready")},
                                           StartCase{"LineWithBreak", QStringLiteral("loaded\n")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineQueue, TheCapacityErrorComesAtTheSameLineAsWithAppendLine) {
    area_.ClearArea();
    twin_.ClearArea();
    const std::string line(1000, 'x');
    int appended = 0;
    try {
        for (;; ++appended)
            twin_.AppendLine(line);
    } catch (const LineInsertionError&) {
    }
    ASSERT_GT(appended, 10);
    for (int i = 0; i < appended; ++i)
        area_.QueueLine(line);
    EXPECT_THROW(area_.QueueLine(line), LineInsertionError);
    area_.Flush();
    EXPECT_EQ(Blocks(memo_), Blocks(twinMemo_));
}

TEST_F(LineQueue, ClearingDropsTheQueue) {
    area_.QueueLine("a");
    area_.QueueLine("b");
    area_.ClearArea();
    area_.Flush();
    EXPECT_TRUE(memo_.toPlainText().isEmpty());
    EXPECT_EQ(area_.Length(), 0);
}

TEST_F(LineQueue, AppendLineAndSavingFlushFirst) {
    area_.ClearArea();
    area_.QueueLine("a");
    area_.AppendLine("b");
    EXPECT_EQ(Blocks(memo_), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString()}));

    area_.QueueLine("c");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.rtf"));
    area_.SaveArea(path);
    QPlainTextEdit other;
    ResultArea(&other).LoadArea(path);
    EXPECT_EQ(Blocks(other), (QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                          QStringLiteral("c"), QString()}));
}

TEST_F(LineQueue, AFailedLoadLeavesTheQueuedLinesInTheArea) {
    area_.QueueLine("queued");
    QTemporaryDir folder;
    EXPECT_THROW(area_.LoadArea(folder.filePath(QStringLiteral("missing.txt"))),
                 CannotOpenFileError);
    EXPECT_EQ(Blocks(memo_), (QStringList{QStringLiteral("就绪Ready"), QStringLiteral("queued")}));
    EXPECT_EQ(area_.Capacity(), ResultArea::DefaultCapacity);
}

// While a LineFeed lives: which events flush the queue first.
class Feed : public LineQueue {
protected:
    void SetUp() override {
        LineQueue::SetUp();
        memo_.show();
        QApplication::processEvents();
    }
    /// Queues one line through the feed; right after a flush no frame is due yet.
    void QueueOne(LineFeed& feed) {
        feed.Flush();
        feed.AppendLine("ID:0,T=0,Vt=1,St=1");
        ASSERT_EQ(area_.Queued(), 1);
    }
};

TEST_F(Feed, AQueuedCallSeesEveryLine) {
    LineFeed feed(area_);
    QueueOne(feed);
    QObject context;
    QString seen;
    QMetaObject::invokeMethod(
        &context, [&] { seen = memo_.toPlainText(); }, Qt::QueuedConnection);
    QApplication::processEvents();
    EXPECT_EQ(seen, QStringLiteral("就绪Ready\nID:0,T=0,Vt=1,St=1"));
}

TEST_F(Feed, AProgramTimerAndInputFlushFirst) {
    LineFeed feed(area_);
    QObject timerOwner;
    QTimerEvent timer(1);
    QueueOne(feed);
    QCoreApplication::sendEvent(&timerOwner, &timer);
    EXPECT_EQ(area_.Queued(), 0);

    QueueOne(feed);
    QWidget other;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&other, &key);
    EXPECT_EQ(area_.Queued(), 0);
}

TEST_F(Feed, DrawingAndTheAreasOwnHousekeepingDoNotFlush) {
    LineFeed feed(area_);
    QueueOne(feed);
    QObject receiver; // takes the drawing events without drawing
    QPaintEvent paint(QRect(0, 0, 10, 10));
    QCoreApplication::sendEvent(&receiver, &paint);
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&receiver, &update);
    QEvent layout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&receiver, &layout);
    QTimerEvent widgetTimer(1); // widgets time their blinking and animating
    QCoreApplication::sendEvent(memo_.verticalScrollBar(), &widgetTimer);
    EXPECT_EQ(area_.Queued(), 1);
}

TEST_F(Feed, ItsEndFlushes) {
    {
        LineFeed feed(area_);
        QueueOne(feed);
    }
    EXPECT_EQ(area_.Queued(), 0);
    EXPECT_EQ(Blocks(memo_),
              (QStringList{QStringLiteral("就绪Ready"), QStringLiteral("ID:0,T=0,Vt=1,St=1")}));
}

TEST_F(Feed, AFrameComesOnceItsIntervalHasPassed) {
    LineFeed feed(area_);
    QueueOne(feed);
    QTest::qSleep(static_cast<int>(LineFeed::FrameInterval) + 5);
    feed.AppendLine("ID:1,T=0.01,Vt=1.01,St=1.01005");
    EXPECT_EQ(area_.Queued(), 0);
}

} // namespace
} // namespace velomat
