// The Solve All window through the single page: opened from each box's context menu and with
// Ctrl+Shift+S, ticks, Solve, the solutions and their working in both languages, Apply, and
// the messages of bad texts. Expected numbers are those of the worked examples of the motion
// tests (thrown up at 12 m/s from 5 m above the ground: Vt = ±11·√2, T = -0.36 s and 2.81 s).
#include "test_MainWindowFixture.h"
#include "ui/UHistory.h"
#include "ui/USolve.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <utility>
#include <vector>

namespace velomat::testing {
namespace {

// The exact context-menu item text, Chinese followed by English with no space.
const QString kSolveItem = QStringLiteral("由任意三个量求解Solve from any three…");

class SolveAll : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        Open();
        SelectPage(0);
    }

    // The texts here are narrow literals, so they are read as UTF-8. That keeps "²" and other
    // non-ASCII input intact.
    void Type(const std::vector<std::pair<const char*, const char*>>& texts) {
        for (const auto& [box, text] : texts)
            Box(QString::fromLatin1(box))->setText(QString::fromUtf8(text));
    }

    /// Opens the context menu of the box as a right click does; `choose` sees the menu shown
    /// and picks an item (or none).
    void ContextMenu(const QString& boxName, const std::function<void(QMenu&)>& choose) {
        // Qt runs the line edit's context menu with `exec()` inside `sendEvent`, so the event
        // blocks until the menu closes. The 10 ms timer is what reaches the menu while it is open.
        QLineEdit* box = Box(boxName);
        ASSERT_NE(box, nullptr);
        QTimer poll;
        bool seen = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // `seen` makes `choose` run once even though the timer keeps firing while the menu is
            // up.
            if (menu == nullptr || seen)
                return;
            seen = true;
            choose(*menu);
            // A picked item has already closed the menu. Otherwise it is closed here so `exec()`
            // returns and `sendEvent` can finish.
            if (menu->isVisible())
                menu->close();
        });
        poll.start(10);
        const QPoint at = box->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
        // `seen` is still false if no popup became active during `sendEvent`.
        EXPECT_TRUE(seen) << "no menu for " << boxName.toStdString();
    }

    // Clicks the centre of the item's geometry, so the action triggers as it would for a user. An
    // item that does not exist fails the test.
    static void Pick(QMenu& menu, const QString& objectName) {
        for (QAction* action : menu.actions()) {
            if (action->objectName() == objectName) {
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
                return;
            }
        }
        ADD_FAILURE() << "no item " << objectName.toStdString();
    }

    /// Opens the window from the box's context menu, runs `act` on it, and closes it. Every
    /// other modal box on the way is recorded (messages_) and dismissed.
    void WithSolveWindow(const std::function<void(TFrmSolve&)>& act,
                         const QString& box = QStringLiteral("EditV0")) {
        // The catcher's callback runs for each modal. A message box is dismissed, and the Solve
        // window is driven once and then closed with its own button, which lets the context-menu
        // chain return.
        bool driven = false;
        ModalCatcher catcher([&](QWidget* modal) {
            auto* window = qobject_cast<TFrmSolve*>(modal);
            if (window == nullptr) {
                ModalCatcher::Dismiss(modal);
                return;
            }
            if (driven)
                return; // active again after a message box of its own
            driven = true;
            act(*window);
            QTest::mouseClick(window->BtnClose, Qt::LeftButton);
        });
        // The item opens the window modally, so the callback above has finished before this call
        // returns.
        ContextMenu(box, [](QMenu& menu) { Pick(menu, QStringLiteral("MnuSolveAll")); });
        EXPECT_TRUE(driven) << "the window did not open";
        // Cleared on each call, so `messages_` holds only the message boxes of this opening.
        messages_.clear();
        for (const SeenModal& seen : catcher.Seen())
            if (seen.className == QStringLiteral("QMessageBox"))
                messages_ << seen.text;
    }

    // Only unticked boxes are clicked, so `Tick` never unticks anything. Ticks left by an earlier
    // opening stay ticked. The click lands 6 px from the left edge, halfway down.
    static void Tick(const std::vector<QCheckBox*>& boxes) {
        for (QCheckBox* box : boxes)
            if (!box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    static void Solve(TFrmSolve& window) { QTest::mouseClick(window.BtnSolve, Qt::LeftButton); }

    /// Chooses the item of a combo box whose text is `text`, as the user does.
    static void Choose(QComboBox* box, const QString& text) {
        // `findText` returns -1 when no item matches, and the ASSERT stops the helper there.
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
    }

    /// Types into a row's box as the user does: the old text selected and replaced.
    static void Enter(QLineEdit* box, const QString& text) {
        // `selectAll` first, so the typed keys replace the old text instead of adding to it.
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // Texts of the QMessageBox modals seen during the last `WithSolveWindow`. Other modal classes
    // are left out.
    QStringList messages_;
};

// The box menus end with a separator, Solve All and then History, after Qt's own items. Opening
// the menus without choosing leaves no Solve window. History opens as a visible, non-modal window.
TEST_F(SolveAll, EachBoxOffersTheWindowAfterQtsOwnItems) {
    for (const char* name : {"EditS0", "EditV0", "EditA", "EditT", "EditVt", "EditSt"}) {
        SCOPED_TRACE(name);
        ContextMenu(QString::fromLatin1(name), [](QMenu& menu) {
            const QList<QAction*> items = menu.actions();
            // At least four items, so the last three can be indexed and at least one standard item
            // comes before them.
            ASSERT_GE(items.size(), 4);
            EXPECT_EQ(items[items.size() - 2]->text(), kSolveItem);
            EXPECT_EQ(items[items.size() - 2]->objectName(), QStringLiteral("MnuSolveAll"));
            EXPECT_EQ(items.back()->text(), QStringLiteral("历史记录History…"));
            EXPECT_EQ(items.back()->objectName(), QStringLiteral("MnuHistory"));
            EXPECT_TRUE(items[items.size() - 3]->isSeparator());
            // Qt's standard items come first, Copy and Paste among them.
            QStringList standard;
            // `i + 3 < size` stops before the separator and the two added items.
            for (qsizetype i = 0; i + 3 < items.size(); ++i)
                standard << items[i]->text();
            EXPECT_TRUE(standard.join(u' ').contains(QStringLiteral("Copy")))
                << standard.join(u'|').toStdString();
            EXPECT_TRUE(standard.join(u' ').contains(QStringLiteral("Paste")));
        });
    }
    EXPECT_EQ(Window().SolveWindow(), nullptr) << "no item chosen: no window";
    ContextMenu(QStringLiteral("EditA"),
                [](QMenu& menu) { Pick(menu, QStringLiteral("MnuHistory")); });
    ASSERT_NE(Window().HistoryWindow(), nullptr);
    EXPECT_TRUE(Window().HistoryWindow()->isVisible());
    EXPECT_FALSE(Window().HistoryWindow()->isModal());
}

TEST_F(SolveAll, OpensWithItsFixedCaptionFromEveryBox) {
    for (const char* name : {"EditS0", "EditV0", "EditA", "EditT", "EditVt", "EditSt"}) {
        SCOPED_TRACE(name);
        QString title;
        WithSolveWindow([&](TFrmSolve& window) { title = window.windowTitle(); },
                        QString::fromLatin1(name));
        EXPECT_EQ(title, QStringLiteral("求解全部Solve All"));
    }
}

// With focus on a box, the shortcut opens the window on page 0. On page 1 no modal may appear
// within 300 ms. `Activate()` comes first each time so the key reaches the focused box.
TEST_F(SolveAll, CtrlShiftSOpensItOnTheSinglePageOnly) {
    Activate();
    {
        ModalCatcher catcher;
        Box(QStringLiteral("EditA"))->setFocus();
        QTest::keyClick(Box(QStringLiteral("EditA")), Qt::Key_S,
                        Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(catcher.WaitFor(1));
        EXPECT_EQ(catcher.Seen()[0].title, QStringLiteral("求解全部Solve All"));
    }
    SelectPage(1);
    Activate();
    ModalCatcher catcher;
    Box(QStringLiteral("EditT1"))->setFocus();
    QTest::keyClick(Box(QStringLiteral("EditT1")), Qt::Key_S,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(catcher.WaitFor(1, 300));
}

// S = St - S0 = -5. Vt² = 12² + 2·(-9.8)·(-5) = 242, so Vt = ±15.556349186104. The negative root
// gives T = (-15.5563 - 12)/(-9.8) = 2.81187. The positive root gives T = 2·(-5)/(12 + 15.5563) =
// -0.36289, which is before the start.
TEST_F(SolveAll, TickThreeSolveShowsBothSolutionsAndApplyWritesTheChosenOne) {
    // Thrown up at 12 m/s from 5 m above the ground (S0 5, St 0): when does it land?
    Type({{"EditS0", "5"},
          {"EditSt", "0"},
          {"EditV0", "12"},
          {"EditA", "-9.8"},
          {"EditT", "1"},
          {"EditVt", "7"}});
    auto before = BoxTexts();
    WithSolveWindow([&](TFrmSolve& w) {
        EXPECT_EQ(w.EditKnownS->text(), QStringLiteral("-5")) << "St - S0";
        Tick({w.ChkKnownV0, w.ChkKnownA, w.ChkKnownS});
        Solve(w);
        EXPECT_EQ(w.GroupBoxSolution1->title(), QStringLiteral("解1 Solution 1"));
        EXPECT_EQ(w.GroupBoxSolution2->title(), QStringLiteral("解2 Solution 2"));
        EXPECT_EQ(
            w.LblSolution1->text(),
            QStringLiteral("Vt = 15.556349186104 m/s\nT = -0.36289277409225 s（在开始之前）"));
        EXPECT_EQ(w.LblSolution2->text(),
                  QStringLiteral("Vt = -15.556349186104 m/s\nT = 2.81187236592898 s"));
        EXPECT_EQ(w.MemoWorking2->toPlainText(),
                  QStringLiteral("已知：V0 = 12 m/s，A = -9.8 m/s²，S = -5 m\n"
                                 "由Vt² = V0² + 2·A·S得：Vt = ±√(V0² + 2·A·S) = -√((12 m/s)² + "
                                 "2·(-9.8 m/s²)·(-5 m)) = -15.556349186104 m/s\n"
                                 "由Vt = V0 + A·T得：T = (Vt - V0)/A = (-15.556349186104 m/s - 12 "
                                 "m/s)/(-9.8 m/s²) = 2.81187236592898 s\n"
                                 "St = S0 + S = 5 m + (-5 m) = 0 m"));
        EXPECT_TRUE(w.MemoWorking1->toPlainText().endsWith(QStringLiteral("\nT < 0：在开始之前")));
        EXPECT_TRUE(w.LblReason->text().isEmpty());
        QTest::mouseClick(w.BtnApply2, Qt::LeftButton);
        // After Apply, the window's T row also holds the applied value.
        EXPECT_EQ(w.EditKnownT->text(), QStringLiteral("2.81187236592898")) << "values follow";
    });
    EXPECT_TRUE(messages_.isEmpty());
    // Apply 2 writes only solution 2's Vt and T to the page. All other boxes keep their typed
    // texts.
    before[QStringLiteral("EditVt")] = QStringLiteral("-15.556349186104");
    before[QStringLiteral("EditT")] = QStringLiteral("2.81187236592898");
    EXPECT_EQ(BoxTexts(), before);
}

// The ticks of one opening are still set at the next. Results are cleared. After `MnuEnglishClick`
// the labels and working are in English, but the title stays bilingual.
TEST_F(SolveAll, TheWorkingFollowsTheInterfaceLanguageAndTheTicksStay) {
    Type({{"EditS0", "5"}, {"EditSt", "0"}, {"EditV0", "12"}, {"EditA", "-9.8"}});
    WithSolveWindow([&](TFrmSolve& w) {
        EXPECT_FALSE(w.ChkKnownV0->isChecked() || w.ChkKnownVt->isChecked() ||
                     w.ChkKnownA->isChecked() || w.ChkKnownT->isChecked() ||
                     w.ChkKnownS->isChecked())
            << "no tick at first";
        EXPECT_EQ(w.ChkKnownV0->text(), QStringLiteral("已知"));
        EXPECT_EQ(w.BtnSolve->text(), QStringLiteral("求解"));
        Tick({w.ChkKnownV0, w.ChkKnownA, w.ChkKnownS});
    });
    Window().MnuEnglishClick();
    WithSolveWindow([&](TFrmSolve& w) {
        EXPECT_TRUE(w.ChkKnownV0->isChecked() && w.ChkKnownA->isChecked() &&
                    w.ChkKnownS->isChecked());
        EXPECT_FALSE(w.ChkKnownVt->isChecked() || w.ChkKnownT->isChecked());
        EXPECT_TRUE(w.LblSolution1->text().isEmpty()) << "results of the last opening cleared";
        EXPECT_EQ(w.ChkKnownV0->text(), QStringLiteral("Known"));
        EXPECT_EQ(w.BtnSolve->text(), QStringLiteral("Solve"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("求解全部Solve All"));
        Solve(w);
        EXPECT_EQ(
            w.LblSolution1->text(),
            QStringLiteral("Vt = 15.556349186104 m/s\nT = -0.36289277409225 s (before the start)"));
        EXPECT_EQ(w.MemoWorking1->toPlainText(),
                  QStringLiteral("Known: V0 = 12 m/s; A = -9.8 m/s²; S = -5 m\n"
                                 "From Vt² = V0² + 2·A·S: Vt = ±√(V0² + 2·A·S) = √((12 m/s)² + "
                                 "2·(-9.8 m/s²)·(-5 m)) = 15.556349186104 m/s\n"
                                 "From S = (V0 + Vt)·T/2: T = 2·S/(V0 + Vt) = 2·(-5 m)/(12 m/s + "
                                 "15.556349186104 m/s) = -0.36289277409225 s\n"
                                 "St = S0 + S = 5 m + (-5 m) = 0 m\n"
                                 "T < 0: before the start"));
    });
}

// Return on the focused Solve button solves. Keypad Enter, which carries KeypadModifier, on the
// focused Apply 2 writes solution 2.
TEST_F(SolveAll, ReturnAndEnterClickTheFocusedButton) {
    Type({{"EditS0", "5"}, {"EditSt", "0"}, {"EditV0", "12"}, {"EditA", "-9.8"}});
    WithSolveWindow([&](TFrmSolve& w) {
        Tick({w.ChkKnownV0, w.ChkKnownA, w.ChkKnownS});
        w.BtnSolve->setFocus();
        QTest::keyClick(w.BtnSolve, Qt::Key_Return);
        EXPECT_FALSE(w.LblSolution1->text().isEmpty()) << "Return solved";
        w.BtnApply2->setFocus();
        QTest::keyClick(w.BtnApply2, Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_EQ(Box(QStringLiteral("EditT"))->text(), QStringLiteral("2.81187236592898"))
        << "keypad Enter applied the second solution";
}

// Each button and line edit of the window must have a non-empty accessible name in both languages.
// Names must be unique, except for the two Apply buttons.
TEST_F(SolveAll, EveryTickAndBoxIsNamedByItsQuantityInTheLanguageInForce) {
    const auto nameOf = [](QObject* object) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face != nullptr ? face->text(QAccessible::Name) : QStringLiteral("<none>");
    };
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        if (english)
            Window().MnuEnglishClick();
        WithSolveWindow([&](TFrmSolve& w) {
            EXPECT_EQ(nameOf(w.ChkKnownV0), english ? QStringLiteral("Known Initial speed V0")
                                                    : QStringLiteral("已知 初始速度V0"));
            EXPECT_EQ(nameOf(w.EditKnownS), english ? QStringLiteral("Displacement S=St-S0")
                                                    : QStringLiteral("位移S=St-S0"));
            QStringList names;
            for (QWidget* control : w.findChildren<QWidget*>()) {
                if (qobject_cast<QAbstractButton*>(control) == nullptr &&
                    qobject_cast<QLineEdit*>(control) == nullptr)
                    continue;
                const QString name = nameOf(control);
                EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
                // The Apply buttons may share a name. Any other repeated name fails.
                EXPECT_FALSE(names.contains(name) &&
                             !control->objectName().startsWith(QStringLiteral("BtnApply")))
                    << name.toStdString() << " twice";
                names << name;
            }
        });
    }
}

TEST_F(SolveAll, ASolvedDisplacementGoesIntoStAsS0PlusS) {
    // V0 12, A -9.8, T 2 from S0 3: Vt = 12 - 19.6, S = 24 - 19.6, St = 3 + S.
    Type({{"EditS0", "3"}, {"EditV0", "12"}, {"EditA", "-9.8"}, {"EditT", "2"}, {"EditSt", "x"}});
    auto before = BoxTexts();
    WithSolveWindow([&](TFrmSolve& w) {
        Tick({w.ChkKnownV0, w.ChkKnownA, w.ChkKnownT});
        Solve(w);
        EXPECT_EQ(w.LblSolution1->text(), QStringLiteral("Vt = -7.6 m/s\nS = 4.4 m\nSt = 7.4 m"));
        // One solution, so Apply 2 stays disabled.
        EXPECT_FALSE(w.BtnApply2->isEnabled()) << "one solution";
        QTest::mouseClick(w.BtnApply1, Qt::LeftButton);
    });
    EXPECT_TRUE(messages_.isEmpty()) << "St is not read when S is sought";
    before[QStringLiteral("EditVt")] = QStringLiteral("-7.6");
    before[QStringLiteral("EditSt")] = QStringLiteral("7.4");
    EXPECT_EQ(BoxTexts(), before);
}

TEST_F(SolveAll, NoSolutionShowsItsReasonAndOffersNoApply) {
    // One case per reason. The boxes and ticks give no solution, so the reason label is filled,
    // and no message and no Apply appear.
    struct ReasonCase {
        const char* name;
        std::vector<std::pair<const char*, const char*>> boxes;
        std::function<std::vector<QCheckBox*>(TFrmSolve&)> ticks;
        const char16_t* reason;
    };
    const ReasonCase cases[] = {
        // Thrown up at 1 m/s against 1 m/s², it never rises 1 m.
        {"never reaches S",
         {{"EditS0", "0"}, {"EditSt", "1"}, {"EditV0", "1"}, {"EditA", "-1"}},
         [](TFrmSolve& w) {
             return std::vector<QCheckBox*>{w.ChkKnownV0, w.ChkKnownA, w.ChkKnownS};
         },
         u"无解：无实数解：最高点为S = 0.5 m"},
        {"two ticks",
         {{"EditS0", "0"}, {"EditV0", "1"}, {"EditA", "-1"}},
         [](TFrmSolve& w) {
             return std::vector<QCheckBox*>{w.ChkKnownV0, w.ChkKnownA};
         },
         u"无解：V0、Vt、A、T、S中须至少已知三个"},
        {"no time to change the velocity",
         {{"EditS0", "0"}, {"EditV0", "1"}, {"EditVt", "2"}, {"EditT", "0"}},
         [](TFrmSolve& w) {
             return std::vector<QCheckBox*>{w.ChkKnownV0, w.ChkKnownVt, w.ChkKnownT};
         },
         u"无解：矛盾：T = 0但V0与Vt不等"},
    };
    for (const ReasonCase& c : cases) {
        SCOPED_TRACE(c.name);
        Type(c.boxes);
        const auto before = BoxTexts();
        WithSolveWindow([&](TFrmSolve& w) {
            // Ticks carry over from the previous case's opening, so all five are cleared before
            // this case's own ticks.
            for (QCheckBox* box :
                 {w.ChkKnownV0, w.ChkKnownVt, w.ChkKnownA, w.ChkKnownT, w.ChkKnownS})
                box->setChecked(false);
            Tick(c.ticks(w));
            Solve(w);
            EXPECT_EQ(w.LblReason->text(), QString::fromUtf16(c.reason));
            EXPECT_TRUE(w.LblSolution1->text().isEmpty());
            EXPECT_FALSE(w.BtnApply1->isEnabled());
            EXPECT_FALSE(w.BtnApply2->isEnabled());
        });
        EXPECT_TRUE(messages_.isEmpty());
        EXPECT_EQ(BoxTexts(), before);
    }
}

TEST_F(SolveAll, BadTextsAndOverflowsGetTheProgramsMessages) {
    // Each case leaves one of the read boxes unreadable or makes a value overflow. The program's
    // own message must come as the one message box.
    struct MessageCase {
        const char* name;
        std::vector<std::pair<const char*, const char*>> boxes;
        const char16_t* message;
    };
    // Ticked: V0, A, S. S0 is read always, St for S.
    const MessageCase cases[] = {
        {"a ticked box",
         {{"EditS0", "0"}, {"EditSt", "1"}, {"EditV0", "1"}, {"EditA", " 12a"}},
         u"' 12a' is not a valid floating point value."},
        {"the origin",
         {{"EditS0", ""}, {"EditSt", "1"}, {"EditV0", "1"}, {"EditA", "1"}},
         u"'' is not a valid floating point value."},
        {"S0 before V0 in record order",
         {{"EditS0", "s"}, {"EditSt", "1"}, {"EditV0", "v"}, {"EditA", "1"}},
         u"'s' is not a valid floating point value."},
        // The row shows the two texts, which do not read as one number.
        {"St - S0 beyond the double range",
         {{"EditS0", "-1e308"}, {"EditSt", "1e308"}, {"EditV0", "1"}, {"EditA", "1"}},
         u"'1e308 - -1e308' is not a valid floating point value."},
        // T = -(V0 + √D)/A = -2/1e-320 for one root.
        {"a root beyond the double range",
         {{"EditS0", "0"}, {"EditSt", "1"}, {"EditV0", "1"}, {"EditA", "1e-320"}},
         u"Floating point overflow."},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        Type(c.boxes);
        // T is not ticked and not read here, so this text must never appear in a message.
        Box(QStringLiteral("EditT"))->setText(QStringLiteral("not read"));
        const auto before = BoxTexts();
        WithSolveWindow([&](TFrmSolve& w) {
            Tick({w.ChkKnownV0, w.ChkKnownA, w.ChkKnownS});
            Solve(w);
            EXPECT_TRUE(w.LblSolution1->text().isEmpty());
            EXPECT_FALSE(w.BtnApply1->isEnabled());
        });
        // Exactly one message box, with the program's text, per case.
        EXPECT_EQ(messages_, QStringList{QString::fromUtf16(c.message)});
        EXPECT_EQ(BoxTexts(), before);
    }
}

// V0 = 10 m/s shows as 36 km/h (10 × 3.6). The typed "-1 g" becomes "-1" with the unit g. Results
// appear in the chosen units, while Apply writes SI: T in seconds and St = 2 + 5.09858 m.
TEST_F(SolveAll, ValuesAreEditedInTheirUnitsAndApplyWritesSi) {
    // 36 km/h braking at 1 g to a stop: T = 10/9.80665 = 1.01971621297793 s, S = 100/19.6133 =
    // 5.09858106488964 m = 509.858106488964 cm; from S0 = 2, St = 7.09858106488964.
    Type({{"EditS0", "2"}, {"EditV0", "10"}, {"EditVt", "0"}, {"EditA", "3"}, {"EditT", "4"}});
    auto before = BoxTexts();
    WithSolveWindow([&](TFrmSolve& w) {
        Choose(w.CmbUnitV0, QStringLiteral("km/h"));
        EXPECT_EQ(w.EditKnownV0->text(), QStringLiteral("36")) << "10 m/s converted";
        Choose(w.CmbUnitS, QStringLiteral("cm"));
        Tick({w.ChkKnownV0, w.ChkKnownVt, w.ChkKnownA});
        Enter(w.EditKnownA, QStringLiteral("-1 g"));
        Solve(w);
        // The unit part of the typed text moves into the combo box, leaving the number in the row.
        EXPECT_EQ(w.CmbUnitA->currentText(), QStringLiteral("g")) << "the unit typed";
        EXPECT_EQ(w.EditKnownA->text(), QStringLiteral("-1"));
        EXPECT_EQ(w.LblSolution1->text(),
                  QStringLiteral("T = 1.01971621297793 s\nS = 509.858106488964 cm\n"
                                 "St = 709.858106488964 cm"));
        EXPECT_TRUE(w.MemoWorking1->toPlainText().startsWith(
            QStringLiteral("已知：V0 = 36 km/h = 10 m/s，Vt = 0 m/s，A = -1 g = -9.80665 m/s²\n")));
        QTest::mouseClick(w.BtnApply1, Qt::LeftButton);
        EXPECT_EQ(w.EditKnownS->text(), QStringLiteral("509.858106488964"));
    });
    EXPECT_TRUE(messages_.isEmpty());
    before[QStringLiteral("EditT")] = QStringLiteral("1.01971621297793");
    before[QStringLiteral("EditSt")] = QStringLiteral("7.09858106488964");
    EXPECT_EQ(BoxTexts(), before) << "SI in the page's boxes, V0 and A untouched";
}

// Each preset writes its value in m/s², even with ft/s² chosen first, and ticks A.
TEST_F(SolveAll, GravityPresetsFillTheAccelerationUpIsPositive) {
    Type({{"EditS0", "0"}, {"EditA", "5"}});
    WithSolveWindow([&](TFrmSolve& w) {
        Choose(w.CmbUnitA, QStringLiteral("ft/s²"));
        const struct {
            const char* action;
            const char16_t* text;
            const char16_t* value;
        } presets[] = {
            {"MnuGravityEarth", u"地球 -9.80665 m/s²", u"-9.80665"},
            {"MnuGravityMoon", u"月球 -1.62 m/s²（近似值）", u"-1.62"},
            {"MnuGravityMars", u"火星 -3.71 m/s²（近似值）", u"-3.71"},
            {"MnuGravityJupiter", u"木星 -24.79 m/s²（近似值）", u"-24.79"},
        };
        for (const auto& p : presets) {
            SCOPED_TRACE(p.action);
            QAction* action = w.MenuGravity->findChild<QAction*>(QString::fromLatin1(p.action));
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->text(), QString::fromUtf16(p.text));
            action->trigger();
            EXPECT_EQ(w.EditKnownA->text(), QString::fromUtf16(p.value));
            EXPECT_EQ(w.CmbUnitA->currentText(), QStringLiteral("m/s²"));
            EXPECT_TRUE(w.ChkKnownA->isChecked());
        }
        // The presets are reached through the gravity button's menu.
        EXPECT_EQ(w.BtnGravity->menu(), w.MenuGravity);
    });
}

// 15 significant digits by default. At 3, -15.556… shows as -15.6 and 2.8118… as 2.81, but Apply
// writes the full value to the page.
TEST_F(SolveAll, DigitsRoundTheResultsShownOnly) {
    Type({{"EditS0", "5"}, {"EditSt", "0"}, {"EditV0", "12"}, {"EditA", "-9.8"}});
    WithSolveWindow([&](TFrmSolve& w) {
        EXPECT_EQ(w.CmbDigits->currentText(), QStringLiteral("15"));
        Choose(w.CmbDigits, QStringLiteral("3"));
        Tick({w.ChkKnownV0, w.ChkKnownA, w.ChkKnownS});
        Solve(w);
        EXPECT_EQ(w.LblSolution2->text(), QStringLiteral("Vt = -15.6 m/s\nT = 2.81 s"));
        QTest::mouseClick(w.BtnApply2, Qt::LeftButton);
    });
    EXPECT_EQ(Box(QStringLiteral("EditT"))->text(), QStringLiteral("2.81187236592898"))
        << "the page gets the value, not the rounded text";
}

// Four ticked values are checked against each other. With T = 2.85 they agree to the digits typed,
// and the solution uses T = √(2·39.92/9.8) = 2.854284. With T = 2.80 the fall is 0.5·9.8·2.8² =
// 38.416 m, not 39.92, and the clash is named.
TEST_F(SolveAll, FourTickedValuesAreCheckedOrTheClashIsNamed) {
    const struct {
        const char* name;
        const char* t;
        const char16_t* status;
        const char16_t* solution;
    } cases[] = {
        // Dropped from 39.92 m: T = 2.8542842842839..., which a book gives as 2.85; Vt =
        // √(2·9.8·39.92) = √782.432 = 27.97198598598246...
        {"consistent to the digits typed", "2.85", u"已核对：与每个给定值一致",
         u"Vt = 27.9719859859825 m/s\nT = 2.85428428428393 s"},
        // From V0, A and T = 2.80 the fall is 4.9·2.8² = 38.416 m, not 39.92.
        {"inconsistent", "2.80", u"无解：矛盾：由V0、A和T得位移为38.416 m，而非39.92 m", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Type({{"EditS0", "0"},
              {"EditSt", "39.92"},
              {"EditV0", "0"},
              {"EditA", "9.8"},
              {"EditT", c.t}});
        WithSolveWindow([&](TFrmSolve& w) {
            Tick({w.ChkKnownV0, w.ChkKnownA, w.ChkKnownT, w.ChkKnownS});
            Solve(w);
            EXPECT_EQ(w.LblReason->text(), QString::fromUtf16(c.status));
            EXPECT_EQ(w.LblSolution1->text(), QString::fromUtf16(c.solution));
            w.ChkKnownT->setChecked(false);
        });
        EXPECT_TRUE(messages_.isEmpty());
    }
}

// At full size the window fits this screen. Squeezed into 800 × 500, it must leave at least 16 px
// of width and 40 px of height, and each Apply and Close button must scroll fully into view.
TEST_F(SolveAll, TheWindowFitsTheScreenAndEveryControlStaysWithinReach) {
    WithSolveWindow([](TFrmSolve& w) {
        // On this screen it opens at its full size, inside the available area.
        const QSize available = w.screen()->availableGeometry().size();
        EXPECT_EQ(w.size(), QSize(780, 520));
        EXPECT_LE(w.frameGeometry().width(), available.width());
        EXPECT_LE(w.frameGeometry().height(), available.height());
        EXPECT_FALSE(w.ScrSolve->verticalScrollBar()->isVisible()) << "nothing to scroll";

        // A 1600 x 1000 screen at scale factor 2: 800 x 500 logical pixels.
        w.FitInto(QSize(800, 500));
        QApplication::processEvents();
        EXPECT_LE(w.width(), 800 - 16);
        EXPECT_LE(w.height(), 500 - 40);
        for (QWidget* control :
             {static_cast<QWidget*>(w.BtnApply1), static_cast<QWidget*>(w.BtnApply2),
              static_cast<QWidget*>(w.BtnClose)}) {
            SCOPED_TRACE(control->objectName().toStdString());
            w.ScrSolve->ensureWidgetVisible(control);
            QApplication::processEvents();
            // The control's rectangle is mapped into window coordinates, so containment checks
            // what is visible after scrolling.
            const QRect shown = QRect(control->mapTo(&w, QPoint(0, 0)), control->size());
            EXPECT_TRUE(w.rect().contains(shown)) << "scrolled into the window";
        }
    });
}

// The unit combo boxes, the digits combo box and the gravity button carry accessible names in the
// language in force.
TEST_F(SolveAll, NewControlsHaveAccessibleNamesInTheLanguage) {
    WithSolveWindow([&](TFrmSolve& w) {
        EXPECT_EQ(w.CmbUnitV0->accessibleName(), QStringLiteral("V0的单位"));
        EXPECT_EQ(w.CmbDigits->accessibleName(), QStringLiteral("有效数字"));
        EXPECT_EQ(w.BtnGravity->accessibleName(), QStringLiteral("重力加速度"));
    });
    Window().MnuEnglishClick();
    WithSolveWindow([&](TFrmSolve& w) {
        EXPECT_EQ(w.CmbUnitS->accessibleName(), QStringLiteral("Unit of S"));
        EXPECT_EQ(w.CmbDigits->accessibleName(), QStringLiteral("Significant digits"));
        EXPECT_EQ(w.BtnGravity->accessibleName(), QStringLiteral("Gravity"));
    });
}

} // namespace
} // namespace velomat::testing
