// What other handlers do to a running batch: they run between two rows (the run processes
// window messages after every row) and see every line appended so far. Stop, Sample, a
// second run, a solver, the language menu, a modal box, clearing, saving and loading the
// area, and closing the window.
#include "app/VelomatApplication.h"
#include "test_BatchFixture.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMetaObject>

namespace velomat {
namespace {

using testing::BatchWindow;
using testing::Line;
using testing::ModalCatcher;
using testing::Motion;
using testing::Probe;
using testing::UnitLine;

using BatchConcurrency = BatchWindow;

/// The lines of rows from to to - 1 of S0 = V0 = A = 1, T1 0, DeltaT 1.
QStringList UnitLines(int from, int to) {
    // An empty range such as UnitLines(3, 3) gives no lines; UnitLines(0, 3) gives the lines of
    // rows 0, 1 and 2.
    QStringList lines;
    for (int i = from; i < to; ++i)
        lines.append(UnitLine(i));
    return lines;
}

TEST_F(BatchConcurrency, StopEndsTheRunAfterTheRowDuringWhichItWasClicked) {
    LoadEmptyFile();
    // T1 0, T2 1e6 and DeltaT 1 plan a million rows, far more than the probe lets through.
    SetBoxes(Motion(QStringLiteral("0.0"), QStringLiteral("1e6"), QStringLiteral("1")));
    int linesAtStop = -1;
    {
        // The probe sits in its own block so that it is destroyed, and stops firing, once Run()
        // has returned.
        Probe probe([&] {
            if (LineCount() < 50)
                return false;
            linesAtStop = LineCount();
            Click(QStringLiteral("BtnStop"));
            return true;
        });
        Run();
    }
    // A value of -1 would mean the run ended before the probe ever acted.
    ASSERT_GE(linesAtStop, 50);
    // Every line computed before the click was in the area when Stop ran, and none came after.
    EXPECT_EQ(Lines(), UnitLines(0, linesAtStop));
    EXPECT_TRUE(Batch().StopRequested);
    // Stopping keeps the planned count in StepCount and leaves the bar at its maximum rather than
    // at the row reached.
    EXPECT_EQ(Batch().StepCount, 1000000);
    EXPECT_EQ(Bar()->value(), 1000000);
    EXPECT_EQ(Bar()->maximum(), 1000000);
    // The boxes are rewritten with the values read at the start.
    EXPECT_EQ(Box(QStringLiteral("EditT1"))->text(), QStringLiteral("0"));
    EXPECT_EQ(Box(QStringLiteral("EditT2"))->text(), QStringLiteral("1000000"));
}

TEST_F(BatchConcurrency, StopOutsideARunDoesNotStopTheNextOne) {
    // Stop clicked with no run going still sets the flag, yet the run below must give all 99 of
    // Sample's rows.
    Click(QStringLiteral("BtnStop"));
    EXPECT_TRUE(Batch().StopRequested);
    // Sample fills the boxes with a motion whose run writes 99 lines.
    Click(QStringLiteral("BitBtnSample"));
    Run();
    EXPECT_EQ(Lines().size(), 99);
}

TEST_F(BatchConcurrency, SampleBeforeRow99EndsTheRunLikeStopWithoutWritingAnywhere) {
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("1")));
    int linesAtSample = -1;
    {
        // After ten rows, Sample is clicked from inside the running batch.
        Probe probe([&] {
            if (LineCount() < 10)
                return false;
            linesAtSample = LineCount();
            Click(QStringLiteral("BitBtnSample"));
            return true;
        });
        Run();
    }
    // Sample emptied the series under the run: the run ends with the rows it had.
    EXPECT_EQ(Lines(), UnitLines(0, linesAtSample));
    // The three series are left empty, so the run cannot take another row from them.
    EXPECT_FALSE(Batch().TSeries.Present());
    EXPECT_FALSE(Batch().VtSeries.Present());
    EXPECT_FALSE(Batch().StSeries.Present());
    // StepCount and the bar now carry Sample's count of 99, not the 1000 the run started with.
    EXPECT_EQ(Batch().StepCount, 99);
    EXPECT_TRUE(Batch().StopRequested);
    EXPECT_EQ(Bar()->value(), 99);
    // Unlike Stop, the run does not rewrite the boxes; they keep the values Sample wrote.
    EXPECT_EQ(Box(QStringLiteral("EditDeltaT"))->text(), QStringLiteral("0.01"));
    EXPECT_EQ(Box(QStringLiteral("EditT2"))->text(), QStringLiteral("1"));
}

TEST_F(BatchConcurrency, SampleAfterRow99EndsTheRunAtTheNewCount) {
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("1")));
    int linesAtSample = -1;
    {
        Probe probe([&] {
            // Waiting for 150 lines puts the click beyond Sample's 99 rows, yet the run still ends
            // at once.
            if (LineCount() < 150)
                return false;
            linesAtSample = LineCount();
            Click(QStringLiteral("BitBtnSample"));
            return true;
        });
        Run();
    }
    EXPECT_EQ(Lines(), UnitLines(0, linesAtSample));
    EXPECT_EQ(Batch().StepCount, 99);
    EXPECT_TRUE(Batch().StopRequested);
}

TEST_F(BatchConcurrency, ASecondRunInsideARunEndsTheFirstAtOnce) {
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("1")));
    bool nested = false;
    {
        Probe probe([&] {
            if (LineCount() < 10)
                return false;
            // With T1 0 and DeltaT 1, T2 5 gives the nested run five rows.
            Box(QStringLiteral("EditT2"))->setText(QStringLiteral("5"));
            // The nested click runs its whole batch before returning, so nested turns true only
            // after it has ended.
            Run();
            nested = true;
            return true;
        });
        Run();
    }
    ASSERT_TRUE(nested);
    // The second run cleared the first run's lines; the first added none after it.
    EXPECT_EQ(Lines(), UnitLines(0, 5));
    EXPECT_EQ(Batch().StepCount, 5);
    // The series holds one entry more than there are rows: six for five rows.
    EXPECT_EQ(Batch().TSeries.Size(), 6u);
    EXPECT_EQ(Bar()->value(), 5);
    EXPECT_EQ(Bar()->maximum(), 5);
    EXPECT_TRUE(Batch().StopRequested);
    // The box keeps the nested run's T2, because the outer run wrote nothing after the nested one.
    EXPECT_EQ(Box(QStringLiteral("EditT2"))->text(), QStringLiteral("5"));
}

TEST_F(BatchConcurrency, WithoutAutoClearTheSecondRunsLinesFollowTheFirstsAndEndThem) {
    SetAutoClear(false);
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("1")));
    int linesAtSecond = -1;
    {
        Probe probe([&] {
            // The area keeps its "就绪Ready" line when not cleared, so 11 lines means 10 rows of the
            // first run.
            if (LineCount() < 11)
                return false;
            linesAtSecond = LineCount();
            Box(QStringLiteral("EditT2"))->setText(QStringLiteral("3"));
            Run();
            return true;
        });
        Run();
    }
    QStringList expected{QStringLiteral("就绪Ready")};
    // For example, with linesAtSecond 11 the area reads Ready, rows 0 to 9 of the first run, then
    // rows 0 to 2 of the second.
    expected += UnitLines(0, linesAtSecond - 1);
    expected += UnitLines(0, 3);
    EXPECT_EQ(Lines(), expected);
}

TEST_F(BatchConcurrency, ASecondRunWithoutRowsLetsTheFirstGoOnWithItsCount) {
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("1")));
    int linesAtSecond = -1;
    {
        Probe probe([&] {
            if (LineCount() < 10)
                return false;
            linesAtSecond = LineCount();
            // A count of 0: the second run ends at its step-count test, leaving StepCount 0.
            Box(QStringLiteral("EditT2"))->setText(QStringLiteral("0.5"));
            Run();
            return true;
        });
        Run();
    }
    // The first run reads the shared count, now 0, and adds no row after the nested click.
    EXPECT_EQ(Lines(), UnitLines(0, linesAtSecond));
    EXPECT_EQ(Batch().StepCount, 0);
    EXPECT_TRUE(Batch().StopRequested);
}

// The bar takes a position outside its range as the nearer end, where Qt's bar alone would
// keep the position it had.
TEST_F(BatchConcurrency, ABarPositionBelowTheRangeAfterASecondRunMovesTheBarToItsStart) {
    ASSERT_NO_FATAL_FAILURE(LoadEmptyFile()); // room for more than 2000 lines
    // 3000 rows let the probe wait past row 2000.
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("3000"), QStringLiteral("1")));
    int barAtSecond = -1;
    {
        Probe probe([&] {
            if (LineCount() < 2002)
                return false;
            barAtSecond = Bar()->value();
            // A negative count: the second run ends at its step-count test with StepCount -5.
            Box(QStringLiteral("EditT2"))->setText(QStringLiteral("-5"));
            Run();
            return true;
        });
        Run();
    }
    // At the nested click the bar stood at 2000, so reading 0 afterwards shows it was moved to its
    // start.
    ASSERT_EQ(barAtSecond, 2000);
    EXPECT_EQ(Batch().StepCount, -5);
    EXPECT_EQ(Bar()->value(), 0);
}

TEST_F(BatchConcurrency, ASecondRunThatFailsReadingItsBoxesLetsTheFirstRunToItsEnd) {
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("1")));
    // The catcher records each modal box that appears and closes it, so the nested run's error box
    // does not block the test.
    ModalCatcher catcher;
    {
        Probe probe([&] {
            if (LineCount() < 10)
                return false;
            // A DeltaT of "abc" makes the nested run fail while reading the boxes.
            Box(QStringLiteral("EditDeltaT"))->setText(QStringLiteral("abc"));
            Run();
            return true;
        });
        Run();
    }
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(catcher.Seen()[0].text, QStringLiteral("'abc' is not a valid floating point value."));
    // The outer run keeps all 300 rows, and its start value of 1 is written back into the DeltaT
    // box.
    EXPECT_EQ(Lines(), UnitLines(0, 300));
    EXPECT_EQ(Box(QStringLiteral("EditDeltaT"))->text(), QStringLiteral("1"));
}

TEST_F(BatchConcurrency, ASolverChangesTheMotionFromTheNextRowOn) {
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("1")));
    int linesAtSolver = -1;
    {
        Probe probe([&] {
            if (LineCount() < 20)
                return false;
            linesAtSolver = LineCount();
            // The solver reads the boxes, and from the next row on the run uses S0 = 100.
            Box(QStringLiteral("EditS0"))->setText(QStringLiteral("100"));
            Click(QStringLiteral("BtnComputerVtSt"));
            return true;
        });
        Run();
    }
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 300);
    const int n = linesAtSolver;
    // Row n-1 was computed before the click, so it still uses S0 = 1.
    EXPECT_EQ(lines[n - 1], UnitLine(n - 1));
    const double t = n;
    // Only the offset changes: V0 and A stay 1, so Vt is t + 1. For n = 20, St = 100 + 20 + 400 /
    // 2 = 320.
    EXPECT_EQ(lines[n], Line(n, t, t + 1, 100 + t + t * t / 2));
    // For the last row, 299 * 299 / 2 = 44700.5, giving St = 45099.5.
    EXPECT_EQ(lines[299], Line(299, 299, 300, 100 + 299 + 299.0 * 299 / 2));
    EXPECT_EQ(Batch().StepCount, 300);
    EXPECT_EQ(Box(QStringLiteral("EditS0"))->text(), QStringLiteral("100"));
}

TEST_F(BatchConcurrency, TheLanguageChangesAndTheRunGoesOn) {
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("1")));
    // The caption is taken before the switch so the change can be seen.
    const QString caption = Find<QPushButton>(QStringLiteral("BtnComputeResult"))->text();
    {
        Probe probe([&] {
            if (LineCount() < 20)
                return false;
            Window().MnuEnglish->trigger();
            return true;
        });
        Run();
    }
    EXPECT_FALSE(Window().Settings().bChinese);
    // Switching the language changes the button caption while the run keeps all its rows.
    EXPECT_NE(Find<QPushButton>(QStringLiteral("BtnComputeResult"))->text(), caption);
    EXPECT_EQ(Lines(), UnitLines(0, 300));
}

TEST_F(BatchConcurrency, AnErrorBoxOfAnotherHandlerSuspendsTheRunUntilItCloses) {
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("1")));
    int linesAtClick = -1;
    int linesWhileShown = -1;
    ModalCatcher catcher([&](QWidget* modal) {
        QApplication::processEvents(); // the box's own loop turns: the run must not
        // The count is taken while the error box is still up, after giving the event loop a turn.
        linesWhileShown = LineCount();
        ModalCatcher::Dismiss(modal);
    });
    {
        Probe probe([&] {
            if (LineCount() < 20)
                return false;
            linesAtClick = LineCount();
            Box(QStringLiteral("EditS0"))->setText(QStringLiteral("abc"));
            Click(QStringLiteral("BtnComputerVtSt"));
            return true;
        });
        Run();
    }
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(catcher.Seen()[0].text, QStringLiteral("'abc' is not a valid floating point value."));
    // The count did not move while the box was shown: no row was appended during that time.
    EXPECT_EQ(linesWhileShown, linesAtClick);
    // The failed solver stored nothing: the run went on with S0 1 and rewrote the box.
    EXPECT_EQ(Lines(), UnitLines(0, 300));
    EXPECT_EQ(Box(QStringLiteral("EditS0"))->text(), QStringLiteral("1"));
}

TEST_F(BatchConcurrency, ClearingTheAreaLetsTheRunGoOnAfterTheEmptyContent) {
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("1")));
    int linesAtClear = -1;
    {
        Probe probe([&] {
            if (LineCount() < 30)
                return false;
            linesAtClear = LineCount();
            // Row numbering carries on after the clear, so the first remaining line is row
            // linesAtClear.
            Click(QStringLiteral("BtnClear"));
            return true;
        });
        Run();
    }
    EXPECT_EQ(Lines(), UnitLines(linesAtClear, 300));
}

/// A modal answer that gives a file dialog `path` and confirms it.
ModalCatcher::Answer ConfirmFile(const QString& path) {
    // Any box that is not a file dialog is closed without an answer.
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) {
            ModalCatcher::Dismiss(modal);
            return;
        }
        // Typed as the user would: selectFile() leaves a focused name box alone.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        // accept() is called through the meta-object, confirming the dialog as its OK button
        // would.
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

TEST_F(BatchConcurrency, SavingWritesEveryLineAppendedSoFar) {
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("1")));
    const QString path = home_.filePath(QStringLiteral("during.rtf"));
    int linesAtSave = -1;
    // The catcher fills in and confirms the Save dialog that the click opens.
    ModalCatcher catcher(ConfirmFile(path));
    {
        Probe probe([&] {
            if (LineCount() < 40)
                return false;
            linesAtSave = LineCount();
            Click(QStringLiteral("BtnSave"));
            return true;
        });
        Run();
    }
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(Lines(), UnitLines(0, 300));
    // Read back in an area of its own: the lines present when Save was clicked.
    QPlainTextEdit other;
    // The saved file is read back through a second ResultArea wrapping a separate text edit.
    ResultArea(&other).LoadArea(path);
    QStringList saved = other.toPlainText().split(u'\n');
    ASSERT_FALSE(saved.isEmpty());
    // The saved text ends with a line break, so splitting it leaves an empty last piece, which is
    // checked and then dropped.
    EXPECT_TRUE(saved.back().isEmpty());
    saved.removeLast();
    EXPECT_EQ(saved, UnitLines(0, linesAtSave));
}

TEST_F(BatchConcurrency, LoadingReplacesTheLinesAndTheRunAppendsAfterTheLoadedText) {
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("1")));
    const QString path = home_.filePath(QStringLiteral("loaded.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file has no trailing break, yet the run's next row must still start a line of its
        // own.
        file.write("loaded text"); // no break after it
    }
    int linesAtLoad = -1;
    ModalCatcher catcher(ConfirmFile(path));
    {
        Probe probe([&] {
            if (LineCount() < 40)
                return false;
            linesAtLoad = LineCount();
            Click(QStringLiteral("BtnLoad"));
            return true;
        });
        Run();
    }
    ASSERT_EQ(catcher.Seen().size(), 1u);
    QStringList expected{QStringLiteral("loaded text")};
    expected += UnitLines(linesAtLoad, 300);
    EXPECT_EQ(Lines(), expected);
    // Loading raises the area's capacity, as LoadEmptyFile does.
    EXPECT_EQ(Window().Results().Capacity(), ResultArea::LoadedCapacity);
}

TEST_F(BatchConcurrency, TypingIntoTheAreaGoesAfterEveryLineAppendedSoFar) {
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("1")));
    int linesAtTyping = -1;
    {
        Probe probe([&] {
            if (LineCount() < 25)
                return false;
            linesAtTyping = LineCount();
            // The caret follows the appended lines: the text goes on the empty last line.
            QTest::keyClicks(Find<QPlainTextEdit>(QStringLiteral("Memo")), QStringLiteral("typed"));
            return true;
        });
        Run();
    }
    // The typed text takes a line of its own between the rows written before and after it.
    QStringList expected = UnitLines(0, linesAtTyping);
    expected.append(QStringLiteral("typed"));
    expected += UnitLines(linesAtTyping, 300);
    EXPECT_EQ(Lines(), expected);
}

// Closing asks the loop to end; a run then goes on to its end with the window shown.
struct CloseCase {
    // Used as the test name suffix by the name generator below.
    const char* name;
    bool stop; ///< click Stop after closing
};

// One test body, run once for each CloseCase.
class BatchClosing : public BatchWindow, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(BatchClosing, TheLoopEndsOnlyAfterTheRun) {
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("1500"), QStringLiteral("1")));
    bool runReturned = false;
    bool fellBack = false;
    int linesAtStop = -1;
    bool shownAfterClose = false;
    // Exit is triggered after 20 rows, while the batch is still running.
    Probe closer([&] {
        if (LineCount() < 20)
            return false;
        Window().MnuExit->trigger();
        return true;
    });
    // This probe acts only after the closer has acted and 20 more rows have come, checking that
    // the window is still shown while the end is pending.
    Probe watcher([&] {
        if (!closer.Done() || LineCount() < 40)
            return false;
        shownAfterClose = Window().isVisible() && VelomatApplication::EndRequested();
        if (GetParam().stop) {
            linesAtStop = LineCount();
            Click(QStringLiteral("BtnStop"));
        }
        return true;
    });
    // The run is started from inside exec(), so that closing happens within a real application
    // loop.
    QTimer::singleShot(0, [&] {
        Run();
        runReturned = true;
    });
    // If the loop never ends, this timer exits with code 1 after a minute, so the test fails
    // instead of hanging.
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [&] {
        fellBack = true;
        QCoreApplication::exit(1);
    });
    fallback.start(60000);
    // Returns only once the loop ends; code 0 means the close ended it, not the fallback.
    const int code = QApplication::exec();
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(fellBack);
    EXPECT_TRUE(runReturned);
    EXPECT_TRUE(shownAfterClose);
    // With no Stop the run writes all 1500 rows; with Stop it ends at the row where Stop was
    // clicked.
    EXPECT_EQ(Lines(), UnitLines(0, GetParam().stop ? linesAtStop : 1500));
    EXPECT_TRUE(Batch().StopRequested);
    // The run rewrites T2 with the value it read at its start.
    EXPECT_EQ(Box(QStringLiteral("EditT2"))->text(), QStringLiteral("1500"));
}

// The names come from each case, as in BatchClosing.TheLoopEndsOnlyAfterTheRun/AtStop.
INSTANTIATE_TEST_SUITE_P(Ends, BatchClosing,
                         ::testing::Values(CloseCase{"AtTheLastRow", false},
                                           CloseCase{"AtStop", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velomat
