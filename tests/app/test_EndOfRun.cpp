// The end of the run: RequestEnd() ends the message loop with exit code 0 once the outermost
// handler then running has returned, so that a handler pumping events (a batch run) runs on to
// its end first, and its error report still shows.
#include "app/VelomatApplication.h"
#include "motion/Errors.h"
#include "support/ModalCatcher.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velomat {
namespace {

using testing::ModalCatcher;

// Runs the loop with `handler` as its first event; gives the loop's exit code. A stray end
// request would let the loop run on: the fallback timer ends it and the test fails.
int RunLoopWith(const std::function<void()>& handler, bool* fellBack) {
    *fellBack = false;
    QTimer::singleShot(0, qApp, handler);
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [fellBack] {
        *fellBack = true;
        QCoreApplication::exit(1);
    });
    fallback.start(20000);
    return QApplication::exec();
}

TEST(EndOfRun, EndsTheLoopWithCodeZeroAfterTheRequestingHandler) {
    std::vector<std::string> order;
    bool fellBack = false;
    const int code = RunLoopWith(
        [&] {
            VelomatApplication::RequestEnd();
            order.push_back("handler goes on");
        },
        &fellBack);
    order.push_back("loop ended");
    EXPECT_FALSE(fellBack);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"handler goes on", "loop ended"}));
}

TEST(EndOfRun, LetsAPumpingHandlerRunToItsEndFirst) {
    // The end is requested by an event that the handler itself pumps, like a click on the
    // close button during a batch run.
    int rows = 0;
    int rowsAtRequest = -1;
    bool fellBack = false;
    const int code = RunLoopWith(
        [&] {
            QTimer::singleShot(0, qApp, [&] {
                rowsAtRequest = rows;
                VelomatApplication::RequestEnd();
            });
            for (rows = 0; rows < 200; ++rows)
                QApplication::processEvents();
            EXPECT_TRUE(VelomatApplication::EndRequested());
        },
        &fellBack);
    EXPECT_FALSE(fellBack);
    EXPECT_EQ(code, 0);
    EXPECT_GE(rowsAtRequest, 0);
    EXPECT_LT(rowsAtRequest, 200);
    EXPECT_EQ(rows, 200);
    EXPECT_FALSE(VelomatApplication::EndRequested());
}

TEST(EndOfRun, StillShowsTheErrorOfTheHandlerThatWasRunning) {
    ModalCatcher catcher;
    bool fellBack = false;
    const int code = RunLoopWith(
        [] {
            QTimer::singleShot(0, qApp, [] { VelomatApplication::RequestEnd(); });
            for (int row = 0; row < 20; ++row)
                QApplication::processEvents();
            throw OverflowError();
        },
        &fellBack);
    EXPECT_FALSE(fellBack);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(catcher.Seen()[0].text, QStringLiteral("Floating point overflow."));
}

TEST(EndOfRun, ARequestWithoutARunningLoopLapsesAndLeavesLaterBoxesWorking) {
    VelomatApplication::RequestEnd();
    EXPECT_FALSE(VelomatApplication::EndRequested());
    ModalCatcher catcher;
    // A box's own loop would return at once if the thread had been told to quit.
    QMessageBox::information(nullptr, QStringLiteral("t"), QStringLiteral("still modal"));
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(catcher.Seen()[0].text, QStringLiteral("still modal"));
}

} // namespace
} // namespace velomat
