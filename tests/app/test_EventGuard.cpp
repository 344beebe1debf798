// The per-event guard: an error escaping the handling of one event is reported once through
// ErrorBox and the program goes on, also when the event was dispatched inside the event
// pumping of a long-running handler.
#include "app/EventGuard.h"
#include "motion/Errors.h"
#include "support/ModalCatcher.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace velomat {
namespace {

using testing::ModalCatcher;

class Guard : public ::testing::Test {
protected:
    void SetUp() override {
        failing_ = new QPushButton(QStringLiteral("fail"), &window_);
        failing_->setGeometry(0, 0, 80, 24);
        working_ = new QPushButton(QStringLiteral("work"), &window_);
        working_->setGeometry(0, 30, 80, 24);
        QObject::connect(working_, &QPushButton::clicked, [this] { ++worked_; });
        window_.resize(100, 60);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    template <class Throw> void FailWith(Throw doThrow) {
        QObject::connect(failing_, &QPushButton::clicked, [doThrow] { doThrow(); });
    }

    QWidget window_;
    QPushButton* failing_ = nullptr;
    QPushButton* working_ = nullptr;
    int worked_ = 0;
};

TEST_F(Guard, ReportsAnEscapingErrorOnceAndTheNextClickWorks) {
    FailWith([] { throw ZeroDivideError(); });
    ModalCatcher catcher;
    QTest::mouseClick(failing_, Qt::LeftButton);
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(catcher.Seen()[0].text, QStringLiteral("Floating point division by zero."));
    EXPECT_EQ(catcher.Seen()[0].icon, QMessageBox::Critical);

    QTest::mouseClick(working_, Qt::LeftButton);
    EXPECT_EQ(worked_, 1);
    EXPECT_EQ(catcher.Seen().size(), 1u);
    EXPECT_FALSE(failing_->isDown());
    EXPECT_TRUE(failing_->isEnabled());
}

TEST_F(Guard, ReportsASecondErrorWithASecondBox) {
    FailWith([] { throw OverflowError(); });
    ModalCatcher catcher;
    QTest::mouseClick(failing_, Qt::LeftButton);
    QTest::mouseClick(failing_, Qt::LeftButton);
    ASSERT_EQ(catcher.Seen().size(), 2u);
    EXPECT_EQ(catcher.Seen()[1].text, QStringLiteral("Floating point overflow."));
}

TEST_F(Guard, ShowsOtherFailuresWithAnEmptyText) {
    FailWith([] { throw std::logic_error("internal"); });
    ModalCatcher catcher;
    QTest::mouseClick(failing_, Qt::LeftButton);
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(catcher.Seen()[0].text, QString());
}

TEST_F(Guard, ShowsAFailureThatIsNoExceptionClassWithAnEmptyText) {
    FailWith([] { throw 42; });
    ModalCatcher catcher;
    QTest::mouseClick(failing_, Qt::LeftButton);
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(catcher.Seen()[0].text, QString());
}

TEST_F(Guard, ReportsAnErrorOfAnEventPumpedByARunningHandlerAndTheHandlerGoesOn) {
    // Like a batch run: the handler pumps events after every row; a click on a failing button
    // arrives in the middle.
    int rows = 0;
    QObject::connect(working_, &QPushButton::clicked, [&] {
        QTimer::singleShot(0, failing_, [this] { failing_->click(); });
        for (rows = 0; rows < 50; ++rows)
            QApplication::processEvents();
    });
    FailWith([] { throw Exception("RichEdit line insertion error"); });
    ModalCatcher catcher;
    QTest::mouseClick(working_, Qt::LeftButton);
    EXPECT_EQ(rows, 50);
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(catcher.Seen()[0].text, QStringLiteral("RichEdit line insertion error."));
}

TEST_F(Guard, ReportsAnErrorOfATimerEvent) {
    ModalCatcher catcher;
    QTimer::singleShot(0, &window_, [] { throw InvalidOpError(); });
    ASSERT_TRUE(catcher.WaitFor(1));
    EXPECT_EQ(catcher.Seen()[0].text, QStringLiteral("Invalid floating point operation."));
}

// Guarded work: the handlers of the main window are connected through it, so their errors
// stop there, reported once, even outside any event dispatch.
TEST(GuardedWork, ReportsItsErrorOnceAndLetsNothingEscape) {
    ModalCatcher catcher;
    int after = 0;
    Guarded([] { throw ZeroDivideError(); });
    ++after;
    Guarded([] { throw std::runtime_error("detail"); });
    ++after;
    EXPECT_EQ(after, 2);
    ASSERT_EQ(catcher.Seen().size(), 2u);
    EXPECT_EQ(catcher.Seen()[0].text, QStringLiteral("Floating point division by zero."));
    EXPECT_EQ(catcher.Seen()[1].text, QString());
}

TEST(GuardedWork, RunsWorkThatSucceedsWithoutABox) {
    ModalCatcher catcher;
    int runs = 0;
    Guarded([&runs] { ++runs; });
    QApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(catcher.Seen().empty());
}

} // namespace
} // namespace velomat
