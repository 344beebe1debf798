// The run of the program on the test's application: start-up creates the three windows in
// order and shows the main one; every way of closing the main window ends the loop with
// exit code 0, after a batch-like handler that is pumping events has finished; then all
// windows hide at once and go in reverse order, the main window last, writing the settings.
#include "app/Startup.h"
#include "motion/Errors.h"
#include "settings/ExecutablePath.h"
#include "settings/SettingsPath.h"
#include "support/ModalCatcher.h"
#include "ui/Forms.h"
#include "ui/UAboutBox.h"
#include "ui/UMain.h"
#include "ui/UVisitePhone.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace velomat {
namespace {

using testing::ModalCatcher;

// What the teardown looked like: the windows in the order they went, and how many of the
// three were still visible when the first one went.
struct Teardown {
    std::vector<std::string> order;
    int visibleAtFirst = -1;
};

class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(SettingsPathFor(ExecutablePath())); }

    // Runs the program; `during` runs as the loop's first event, with the windows up.
    int RunWith(const std::function<void()>& during) {
        QTimer::singleShot(0, qApp, [this, during] {
            Watch();
            during();
        });
        QTimer fallback; // a loop that does not end fails the test instead of hanging it
        fallback.setSingleShot(true);
        QObject::connect(&fallback, &QTimer::timeout, [this] {
            fellBack_ = true;
            QCoreApplication::exit(1);
        });
        fallback.start(30000);
        return RunWindows();
    }

    void Watch() {
        ASSERT_NE(FrmMain, nullptr);
        ASSERT_NE(FrmVisitePhone, nullptr);
        ASSERT_NE(AboutBox, nullptr);
        windows_ = {FrmMain, FrmVisitePhone, AboutBox};
        for (QWidget* window : windows_) {
            const std::string name = window->objectName().toStdString();
            QObject::connect(window, &QObject::destroyed, [this, name] {
                if (teardown_.order.empty()) {
                    teardown_.visibleAtFirst = 0;
                    for (const QPointer<QWidget>& w : windows_)
                        if (w != nullptr && w->isVisible())
                            ++teardown_.visibleAtFirst;
                }
                teardown_.order.push_back(name);
            });
        }
    }

    void ExpectOrderlyEnd(int code) {
        EXPECT_FALSE(fellBack_);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(teardown_.order,
                  (std::vector<std::string>{"AboutBox", "FrmVisitePhone", "FrmMain"}));
        EXPECT_EQ(teardown_.visibleAtFirst, 0);
        EXPECT_EQ(FrmMain, nullptr);
        EXPECT_EQ(FrmVisitePhone, nullptr);
        EXPECT_EQ(AboutBox, nullptr);
        EXPECT_TRUE(QFile::exists(SettingsPathFor(ExecutablePath())));
    }

    Teardown teardown_;
    std::vector<QPointer<QWidget>> windows_;
    bool fellBack_ = false;
};

struct Route {
    const char* name;
    std::function<void()> close;
};

void PrintTo(const Route& c, std::ostream* out) {
    *out << c.name;
}

class ClosingRoutes : public ProgramRun, public ::testing::WithParamInterface<Route> {};

TEST_P(ClosingRoutes, EndTheRunWithCodeZeroWithoutAQuestion) {
    bool visibleAfterRequest = false;
    ModalCatcher catcher; // any question would show up here
    const int code = RunWith([&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FrmMain));
        GetParam().close();
        visibleAfterRequest = FrmMain->isVisible();
    });
    ExpectOrderlyEnd(code);
    EXPECT_TRUE(visibleAfterRequest);
    EXPECT_TRUE(catcher.Seen().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ClosingRoutes,
    ::testing::Values(Route{"MnuExit", [] { FrmMain->MnuExit->trigger(); }},
                      // The window system's close button, system menu and close key all send this.
                      Route{"CloseButton",
                            [] {
                                QCoreApplication::postEvent(FrmMain->windowHandle(),
                                                            new QCloseEvent());
                                QApplication::processEvents();
                            }},
                      Route{"CloseCall", [] { FrmMain->close(); }},
                      Route{"AltFThenE",
                            [] {
                                FrmMain->activateWindow();
                                ASSERT_TRUE(QTest::qWaitForWindowActive(FrmMain));
                                QTest::keyClick(FrmMain, Qt::Key_F, Qt::AltModifier);
                                ASSERT_TRUE(
                                    QTest::qWaitFor([] { return FrmMain->MnuFile->isVisible(); }));
                                QTest::keyClick(FrmMain->MnuFile, Qt::Key_E);
                            }}),
    [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

TEST_F(ProgramRun, StartsWithTheMainWindowShownAndTheOthersHidden) {
    bool mainShown = false;
    bool othersHidden = false;
    QString title;
    const int code = RunWith([&] {
        mainShown = FrmMain->isVisible();
        othersHidden = !FrmVisitePhone->isVisible() && !AboutBox->isVisible();
        title = QGuiApplication::applicationDisplayName();
        FrmMain->close();
    });
    ExpectOrderlyEnd(code);
    EXPECT_TRUE(mainShown);
    EXPECT_TRUE(othersHidden);
    EXPECT_EQ(title, QStringLiteral("Velomat运动学计算器2023"));
}

TEST_F(ProgramRun, LetsAPumpingHandlerFinishWithTheWindowUsableBeforeItEnds) {
    // Like a batch run: the handler pumps events after every row, and the user closes the
    // window in the middle, then still uses it.
    int rows = 0;
    bool usableThroughout = true;
    QString sampleShown;
    const int code = RunWith([&] {
        for (rows = 0; rows < 100; ++rows) {
            if (rows == 10)
                QCoreApplication::postEvent(FrmMain->windowHandle(), new QCloseEvent());
            if (rows == 50)
                FrmMain->BitBtnSample->click();
            QApplication::processEvents();
            usableThroughout = usableThroughout && FrmMain->isVisible() && FrmMain->isEnabled();
        }
        sampleShown = FrmMain->EditDeltaT->text();
    });
    ExpectOrderlyEnd(code);
    EXPECT_EQ(rows, 100);
    EXPECT_TRUE(usableThroughout);
    EXPECT_EQ(sampleShown, QStringLiteral("0.01"));
}

// The real batch run of the window: 1000 rows, the window closed while they are computed.
struct BatchClose {
    bool closedMidRun = false;
    bool visibleAtEnd = false;
    int lines = 0;
};

BatchClose CloseDuringBatch(bool thenStop) {
    BatchClose seen;
    FrmMain->EditT1->setText(QStringLiteral("0"));
    FrmMain->EditT2->setText(QStringLiteral("1"));
    FrmMain->EditDeltaT->setText(QStringLiteral("0.001"));
    QTimer::singleShot(0, FrmMain, [&seen] {
        seen.closedMidRun = FrmMain->Prg->value() < FrmMain->Prg->maximum();
        QCoreApplication::postEvent(FrmMain->windowHandle(), new QCloseEvent());
    });
    if (thenStop)
        QTimer::singleShot(0, FrmMain, [] { FrmMain->BtnStop->click(); });
    FrmMain->BtnComputeResult->click();
    seen.visibleAtEnd = FrmMain->isVisible();
    seen.lines = FrmMain->Memo->document()->blockCount();
    return seen;
}

TEST_F(ProgramRun, EndsAfterABatchRunThatWasClosedHasComputedItsLastRow) {
    BatchClose seen;
    const int code = RunWith([&] { seen = CloseDuringBatch(false); });
    ExpectOrderlyEnd(code);
    EXPECT_TRUE(seen.closedMidRun);
    EXPECT_TRUE(seen.visibleAtEnd);
    EXPECT_GE(seen.lines, 1000);
}

TEST_F(ProgramRun, EndsAfterABatchRunThatWasClosedIsStopped) {
    BatchClose seen;
    const int code = RunWith([&] { seen = CloseDuringBatch(true); });
    ExpectOrderlyEnd(code);
    EXPECT_TRUE(seen.closedMidRun);
    EXPECT_TRUE(seen.visibleAtEnd);
    EXPECT_LT(seen.lines, 1000);
}

TEST_F(ProgramRun, ShowsTheErrorOfAHandlerThatFailsAfterTheWindowWasClosed) {
    ModalCatcher catcher;
    const int code = RunWith([] {
        FrmMain->close();
        QApplication::processEvents();
        throw OverflowError();
    });
    ExpectOrderlyEnd(code);
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(catcher.Seen()[0].text, QStringLiteral("Floating point overflow."));
}

// A start that fails: one ErrorBox, no loop, every window created so far destroyed.
struct FailedStart {
    const char* name;
    std::function<void()> fail;
    const char16_t* text;
};

void PrintTo(const FailedStart& c, std::ostream* out) {
    *out << c.name;
}

class FailedStarts : public ::testing::TestWithParam<FailedStart> {};

TEST_P(FailedStarts, AreReportedOnceAndEndWithCodeZeroWithoutTheLoop) {
    // The program's loop announces its end with aboutToQuit; a box's own loop does not. Should
    // the loop run after all, the fallback ends it.
    bool loopRan = false;
    const QMetaObject::Connection announced =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { loopRan = true; });
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(0); });
    fallback.start(10000);
    QPointer<TFrmMain> created;
    ModalCatcher catcher;
    const int code = RunGuarded([&] {
        FrmMain = new TFrmMain();
        created = FrmMain;
        GetParam().fail();
    });
    fallback.stop();
    QObject::disconnect(announced);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(loopRan);
    EXPECT_EQ(created, nullptr);
    EXPECT_EQ(FrmMain, nullptr);
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(catcher.Seen()[0].text, QString::fromUtf16(GetParam().text));
    EXPECT_EQ(catcher.Seen()[0].title, QStringLiteral("Velomat运动学计算器2023"));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedStarts,
    ::testing::Values(FailedStart{"ProgramError", [] { throw Exception("Out of memory"); },
                                  u"Out of memory."},
                      FailedStart{"OtherError", [] { throw std::runtime_error("detail"); }, u""},
                      FailedStart{"NoErrorClass", [] { throw 7; }, u""}),
    [](const ::testing::TestParamInfo<FailedStart>& info) { return std::string(info.param.name); });

// The settings are written while the main window goes; a write that fails is reported once,
// with the program's title, and the teardown goes on.
TEST(SettingsAtTheEnd, AFailedWriteIsReportedOnceThroughErrorBox) {
    QTemporaryDir home;
    const QString previous = ExecutablePath();
    OverrideExecutablePath(home.filePath(QStringLiteral("velomat")));
    const QString settings = SettingsPathFor(ExecutablePath());
    ASSERT_TRUE(QDir().mkpath(settings)); // a folder where the file should go
    auto window = std::make_unique<TFrmMain>();
    window->show();
    ModalCatcher catcher;
    window.reset();
    OverrideExecutablePath(previous);
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(catcher.Seen()[0].text,
              QStringLiteral("Unable to write to ") + settings + QStringLiteral("."));
    EXPECT_EQ(catcher.Seen()[0].title, QStringLiteral("Velomat运动学计算器2023"));
    EXPECT_EQ(catcher.Seen()[0].icon, QMessageBox::Critical);
}

} // namespace
} // namespace velomat
