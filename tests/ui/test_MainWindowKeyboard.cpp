// The main window from the keyboard: the tab key's walk over each page, and the menus opened
// and chosen with their access letters.
#include "test_MainWindowFixture.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace velomat::testing {
namespace {

// The window is activated after opening, so that key clicks reach it and its menus.
class Keyboard : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        Open();
        Activate();
    }

    // Starts at `first` and presses Tab until `count` controls have had the focus.
    QStringList Walk(const QString& first, int count) {
        // The starting control counts as the first visit; each Tab is sent to whatever holds the
        // focus at that moment, and its object name is recorded. For example, count 12 means 11
        // presses.
        Find<QWidget>(first)->setFocus(Qt::TabFocusReason);
        QStringList visited{QApplication::focusWidget()->objectName()};
        while (visited.size() < count) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    }
};

TEST_F(Keyboard, TabWalksTheSinglePageFromTopToBottomThenTheButtons) {
    // The single page is brought to the front by a tab click, because the window opens on the
    // batch page.
    SelectPage(0);
    const QStringList expected = {
        QStringLiteral("EditS0"),          QStringLiteral("EditV0"),
        QStringLiteral("EditA"),           QStringLiteral("EditT"),
        QStringLiteral("EditVt"),          QStringLiteral("EditSt"),
        QStringLiteral("BtnComputerVtSt"), QStringLiteral("BitBtnSample"),
        QStringLiteral("BtnComputerS0"),   QStringLiteral("BtnComputerV0"),
        QStringLiteral("BtnComputerA"),    QStringLiteral("BtnComputerT")};
    // The six boxes come top to bottom, then the button beside the last box and the sample button,
    // then the remaining computing buttons.
    EXPECT_EQ(Walk(expected.front(), expected.size()), expected);
}

TEST_F(Keyboard, TabWalksTheBatchPageThroughTheResultAreaAndSkipsTheProgressBar) {
    // No page is selected, because the window opens on this page. The result area is a stop on the
    // walk, and the progress bar Prg never appears.
    const QStringList expected = {
        QStringLiteral("EditT1"),       QStringLiteral("EditT2"),
        QStringLiteral("EditDeltaT"),   QStringLiteral("Memo"),
        QStringLiteral("ChkAutoClear"), QStringLiteral("BtnComputeResult"),
        QStringLiteral("BtnStop"),      QStringLiteral("BtnClear"),
        QStringLiteral("BtnSave"),      QStringLiteral("BtnLoad")};
    // Noted before the walk, so that a Tab typed into the result area would show up as changed
    // text.
    const QString memoBefore = Find<QPlainTextEdit>(QStringLiteral("Memo"))->toPlainText();
    EXPECT_EQ(Walk(expected.front(), expected.size()), expected);
    // The tab key moved on from the result area instead of typing into it.
    EXPECT_EQ(Find<QPlainTextEdit>(QStringLiteral("Memo"))->toPlainText(), memoBefore);
}

TEST_F(Keyboard, ReturnAndEnterClickTheFocusedButtonOncePerPress) {
    QPushButton* button = Find<QPushButton>(QStringLiteral("BtnComputerVtSt"));
    QSignalSpy clicks(button, &QPushButton::clicked);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.count(), 2);
    // A key held down repeats its press: no further click.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(button, &repeat);
    EXPECT_EQ(clicks.count(), 2);
    // With a modifier it is not the plain key.
    QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(Keyboard, ReturnOnTheSampleButtonLoadsTheSampleAndReturnInABoxChangesNothing) {
    Box(QStringLiteral("EditS0"))->setText(QStringLiteral("7"));
    Box(QStringLiteral("EditS0"))->setFocus(Qt::TabFocusReason);
    // Return in a box must neither change the box nor set off a button, so "7" stays.
    QTest::keyClick(Box(QStringLiteral("EditS0")), Qt::Key_Return);
    EXPECT_EQ(Box(QStringLiteral("EditS0"))->text(), QStringLiteral("7"));
    QPushButton* sample = Find<QPushButton>(QStringLiteral("BitBtnSample"));
    sample->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sample, Qt::Key_Return);
    // The sample's values replace the boxes, for example EditS0 becomes "1" and EditDeltaT becomes
    // "0.01".
    EXPECT_EQ(Box(QStringLiteral("EditS0"))->text(), QStringLiteral("1"));
    EXPECT_EQ(Box(QStringLiteral("EditDeltaT"))->text(), QStringLiteral("0.01"));
}

TEST_F(Keyboard, AltSThenEChoosesTheEnglishInterface) {
    QSignalSpy english(Find<QAction>(QStringLiteral("MnuEnglish")), &QAction::triggered);
    QTest::keyClick(&Window(), Qt::Key_S, Qt::AltModifier);
    auto* menu = Find<QMenu>(QStringLiteral("MnuSet"));
    // The menu opens asynchronously, so the test waits for it before pressing the letter.
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    // E is the access letter of "&English" within the Set menu; choosing it closes the menu.
    QTest::keyClick(menu, Qt::Key_E);
    EXPECT_EQ(english.count(), 1);
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(Keyboard, AltFThenEChoosesExitWhichLeavesTheWindowToTheEndOfTheRun) {
    QSignalSpy exit(Find<QAction>(QStringLiteral("MnuExit")), &QAction::triggered);
    QTest::keyClick(&Window(), Qt::Key_F, Qt::AltModifier);
    auto* menu = Find<QMenu>(QStringLiteral("MnuFile"));
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QTest::keyClick(menu, Qt::Key_E);
    EXPECT_EQ(exit.count(), 1);
    // Closing only asks the loop to end; the teardown after the loop hides the window.
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(Keyboard, AltHOpensTheHelpMenu) {
    QTest::keyClick(&Window(), Qt::Key_H, Qt::AltModifier);
    auto* menu = Find<QMenu>(QStringLiteral("MnuHelp"));
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    // Escape closes the menu again, so it is not left open when the window is torn down.
    QTest::keyClick(menu, Qt::Key_Escape);
}

TEST_F(Keyboard, EveryMenuItemHasItsAccessLetter) {
    // E and C each appear twice, in different menus, where they do not clash: Exit and English,
    // Chinese and Content.
    const std::pair<const char*, Qt::Key> letters[] = {
        {"MnuExit", Qt::Key_E},    {"MnuChinese", Qt::Key_C}, {"MnuEnglish", Qt::Key_E},
        {"MnuContent", Qt::Key_C}, {"MnuWeb", Qt::Key_W},     {"MnuPhone", Qt::Key_P},
        {"MnuAbout", Qt::Key_A}};
    for (const auto& [name, key] : letters)
        EXPECT_EQ(QKeySequence::mnemonic(Find<QAction>(QString::fromLatin1(name))->text()),
                  QKeySequence(Qt::ALT | key))
            << name;
}

} // namespace
} // namespace velomat::testing
