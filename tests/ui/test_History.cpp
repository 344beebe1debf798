// The history of solved problems in the window: entries from the page's solvers and from Solve
// All, the history window (Ctrl+H), Restore of both kinds, Copy, Export CSV, Delete, Clear all,
// the compare graph, and the history file across two runs, damaged and unwritable.
#include "../history/HistoryFixtures.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"
#include "test_MainWindowFixture.h"
#include "ui/UGraph.h"
#include "ui/UGraphChart.h"
#include "ui/UHistory.h"
#include "ui/UHistoryStore.h"
#include "ui/USolve.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QTableView>
#include <cstdlib>
#include <ctime>
#include <tuple>

namespace velomat::testing {
namespace {

// Drives the main window's history feature through its widgets and checks three things: the
// entries kept by Window().History(), the rows of the history window's model, and the CSV file
// written in the test home folder. The fixture pins the time zone to UTC so stored times come out
// as fixed clock strings. OpenHistory and SelectRows give each test the same way in: Ctrl+H on the
// page, then a table selection with a current row. ModalCatcher callbacks handle each modal dialog
// met on the way, acting inside it before it closes. File tests call Open() twice to cross from
// one run to the next, and kHeader holds the exact bytes the history file must begin with.
const QByteArray kHeader =
    "\xEF\xBB\xBFTime,Solve,Given,Units,S0,V0,Vt,A,T,S,St,V0 (2),Vt (2),A (2),"
    "T (2),S (2),St (2),Note\r\n";

class History : public MainWindow {
protected:
    // TZ is set before the window exists, and tzset makes the C library reread it, so the times
    // shown, copied and exported do not depend on the machine's zone; the expected time strings
    // below assume UTC.
    void SetUp() override {
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
        MainWindow::SetUp();
    }
    void TearDown() override {
        // The window is torn down while UTC is still in force, and only then is TZ dropped and
        // reread, so later tests see the default zone again.
        MainWindow::TearDown();
        ::unsetenv("TZ");
        ::tzset();
    }

    // The history file sits in the test home folder under its own name, beside the settings file
    // that KeptBetweenRunsInAFileOfItsOwn also reads.
    QString FilePath() const { return home_.filePath(QStringLiteral("velomat-history.csv")); }

    // Sets each named box's text directly, decoded as UTF-8, without key events, so no solve or
    // shortcut is triggered while typing.
    void Type(const std::vector<std::pair<const char*, const char*>>& texts) {
        for (const auto& [box, text] : texts)
            Box(QString::fromLatin1(box))->setText(QString::fromUtf8(text));
    }

    /// Opens the history window with Ctrl+H on the single page.
    TFrmHistory& OpenHistory() {
        // Page 0 is put in front and the window activated so the Ctrl+H key event reaches a
        // focused box on the page.
        SelectPage(0);
        Activate();
        Box(QStringLiteral("EditV0"))->setFocus();
        QTest::keyClick(Box(QStringLiteral("EditV0")), Qt::Key_H, Qt::ControlModifier);
        // The window is looked up only after the key, because the shortcut is what creates or
        // shows it.
        TFrmHistory* window = Window().HistoryWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window != nullptr && window->isVisible());
        return *window;
    }

    /// Selects these rows of the table (0: the newest).
    static void SelectRows(TFrmHistory& window, std::initializer_list<int> rows) {
        // The old selection is cleared first so only the listed rows end up selected; rows must
        // not be empty, as its first element is read.
        window.GridHistory->clearSelection();
        // NoUpdate moves the current index to the first listed row without selecting anything, so
        // the loop below alone decides the selection.
        window.GridHistory->selectionModel()->setCurrentIndex(
            window.GridHistory->model()->index(*rows.begin(), 0), QItemSelectionModel::NoUpdate);
        for (const int row : rows)
            window.GridHistory->selectionModel()->select(window.GridHistory->model()->index(row, 0),
                                                         QItemSelectionModel::Select |
                                                             QItemSelectionModel::Rows);
    }

    /// Entries compared without their times.
    static HistoryEntry Timeless(HistoryEntry entry) {
        // The time is zeroed on a copy, so an entry stamped with the real clock during a solve can
        // be compared with a fixture whose time is fixed.
        entry.time = 0;
        return entry;
    }
};

TEST_F(History, EachPageSolveIsAnEntrySampleAndFailuresAreNot) {
    Open();
    Click(QStringLiteral("BitBtnSample"));
    // Sample fills the page and the Vt/St solve makes entry 0; the A solve with T = 2 and Vt = 5
    // makes entry 1.
    Click(QStringLiteral("BtnComputerVtSt"));
    Type({{"EditT", "2"}, {"EditVt", "5"}});
    Click(QStringLiteral("BtnComputerA"));
    // A V0 that cannot be read makes the T solve fail with one message box and no entry, so two
    // entries remain.
    Type({{"EditV0", "x"}});
    {
        ModalCatcher catcher; // "'x' is not a valid floating point value"
        Click(QStringLiteral("BtnComputerT"));
        EXPECT_EQ(catcher.Seen().size(), 1u);
    }
    const std::span<const HistoryEntry> entries = Window().History().Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(Timeless(entries[0]), Timeless(SampleVtStEntry()));
    EXPECT_EQ(entries[1].solve, HistorySolve::A);
    const HistoryValues afterA = {"1", "5", "2", "2", "", "1", "2.5"}; // A = (5 - 1)/2
    EXPECT_EQ(entries[1].first, afterA);
    // The entry is stamped at solve time with the real clock, so it lies within a few seconds of
    // now.
    EXPECT_LE(std::abs(entries[1].time - std::time(nullptr)), 5);
}

TEST_F(History, EachSolveAllSolveIsAnEntry) {
    Open();
    Type({{"EditS0", "5"}, {"EditSt", "0"}, {"EditV0", "12"}, {"EditA", "-9.8"}});
    // The callback runs once for the first Solve All window: ticks V0, A and S, solves in metres,
    // switches the S unit to cm and solves the same problem again, then closes.
    ModalCatcher catcher([](QWidget* modal) {
        auto* solve = qobject_cast<TFrmSolve*>(modal);
        // Any other modal, and a Solve window already showing V0 ticked, is dismissed, so the two
        // solves are not repeated.
        if (solve == nullptr || solve->ChkKnownV0->isChecked())
            return ModalCatcher::Dismiss(modal);
        for (QCheckBox* box : {solve->ChkKnownV0, solve->ChkKnownA, solve->ChkKnownS})
            box->setChecked(true);
        QTest::mouseClick(solve->BtnSolve, Qt::LeftButton);
        solve->CmbUnitS->setCurrentIndex(solve->CmbUnitS->findText(QStringLiteral("cm")));
        QTest::mouseClick(solve->BtnSolve, Qt::LeftButton); // -500 cm: the same problem
        QTest::mouseClick(solve->BtnClose, Qt::LeftButton);
    });
    Window().MnuSolveAllClick();
    ASSERT_EQ(Window().History().Entries().size(), 2u);
    EXPECT_EQ(Timeless(Window().History().Entries()[0]), Timeless(ThrowEntry()));
    HistoryEntry inCentimetres = ThrowEntry();
    // The second solve differs from the first only in the unit at index 4, which is centimetres.
    inCentimetres.units[4] = Unit::Centimetre;
    EXPECT_EQ(Timeless(Window().History().Entries()[1]), Timeless(inCentimetres));
}

TEST_F(History, TheWindowShowsNewestFirstAndRestoresAPageEntry) {
    Open();
    // Entries are added straight to the keeper, bypassing the page, so the table shows exactly
    // these two fixtures.
    Window().History().Add(SampleVtStEntry());
    Window().History().Add(ThrowEntry());
    TFrmHistory& window = OpenHistory();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("历史记录History"));
    EXPECT_FALSE(window.isModal());
    const QAbstractItemModel* model = window.GridHistory->model();
    ASSERT_EQ(model->rowCount(), 2);
    // Row 0 is the entry added last, showing that the table lists newest first; the time text
    // relies on the UTC zone set in SetUp.
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("2025-12-13 14:08:32"));
    EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("求解全部 V0 A S"));
    EXPECT_EQ(model->index(0, 4).data().toString(), QStringLiteral("15.556349186104"));
    EXPECT_EQ(model->index(0, 9).data().toString(),
              QStringLiteral("解2：Vt = -15.556349186104，T = 2.81187236592898"));
    EXPECT_EQ(model->index(1, 1).data().toString(), QStringLiteral("Vt, St"));
    EXPECT_EQ(model->index(1, 8).data().toString(), QStringLiteral("2.5"));
    EXPECT_EQ(window.BtnRestore->text(), QStringLiteral("恢复"));
    // Switching the main window to English re-captions the already open history window, its
    // accessible name included.
    Window().MnuEnglishClick();
    EXPECT_EQ(window.BtnRestore->text(), QStringLiteral("Restore"));
    EXPECT_EQ(window.BtnRestore->accessibleName(), QStringLiteral("Restore"));

    // Every page box is set to 9 first, so each value the restore writes is seen to replace the
    // old text.
    Type({{"EditS0", "9"},
          {"EditV0", "9"},
          {"EditA", "9"},
          {"EditT", "9"},
          {"EditVt", "9"},
          {"EditSt", "9"}});
    // Row 1 is the older entry, the sample Vt/St solve.
    SelectRows(window, {1});
    QTest::mouseClick(window.BtnRestore, Qt::LeftButton);
    const std::pair<const char*, const char*> expected[] = {{"EditS0", "1"}, {"EditV0", "1"},
                                                            {"EditA", "1"},  {"EditT", "1"},
                                                            {"EditVt", "2"}, {"EditSt", "2.5"}};
    for (const auto& [name, text] : expected)
        EXPECT_EQ(Box(QString::fromLatin1(name))->text(), QString::fromLatin1(text)) << name;
    EXPECT_EQ(Window().History().Entries().size(), 2u) << "a restore is no new entry";
}

TEST_F(History, EveryControlIsNamedInTheLanguageInForce) {
    Open();
    TFrmHistory& window = OpenHistory();
    const auto name = [](QObject* object) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face != nullptr ? face->text(QAccessible::Name) : QStringLiteral("<none>");
    };
    for (const auto& [language, table, graph] :
         {std::tuple{TextLanguage::Chinese, "历史记录", "绘图比较…"},
          std::tuple{TextLanguage::English, "History", "Graph…"}}) {
        // Both languages are set on the history window alone, and the grid and Graph button must
        // carry the names of that language.
        window.SetLanguage(language);
        EXPECT_EQ(name(window.GridHistory), QString::fromUtf8(table));
        EXPECT_EQ(name(window.BtnGraph), QString::fromUtf8(graph));
        // Only visible, focusable widgets that are direct children of the window must be named;
        // parts nested inside composite widgets are not checked.
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (control->isVisibleTo(&window) && control->focusPolicy() != Qt::NoFocus &&
                control->parentWidget() == &window) {
                EXPECT_FALSE(name(control).isEmpty()) << control->objectName().toStdString();
            }
        }
    }
}

TEST_F(History, ASolveAllEntryGoesBackIntoSolveAll) {
    Open();
    Window().History().Add(ThrowEntry());
    TFrmHistory& window = OpenHistory();
    SelectRows(window, {0});
    QString solution2;
    bool ticks = false;
    // The dialog's ticks and second solution are read inside the callback, since the dialog is
    // gone once the restore click returns.
    ModalCatcher catcher([&](QWidget* modal) {
        auto* solve = qobject_cast<TFrmSolve*>(modal);
        if (solve == nullptr)
            return ModalCatcher::Dismiss(modal);
        solution2 = solve->LblSolution2->text();
        ticks = solve->ChkKnownV0->isChecked() && solve->ChkKnownA->isChecked() &&
                solve->ChkKnownS->isChecked() && !solve->ChkKnownT->isChecked() &&
                !solve->ChkKnownVt->isChecked();
        QTest::mouseClick(solve->BtnClose, Qt::LeftButton);
    });
    // The restore opens Solve All modally, so the callback above runs within this click.
    QTest::mouseClick(window.BtnRestore, Qt::LeftButton);
    EXPECT_TRUE(ticks);
    EXPECT_EQ(solution2, QStringLiteral("Vt = -15.556349186104 m/s\nT = 2.81187236592898 s"));
    // Besides reopening Solve All, the restore writes the entry's S0 and St back onto the page.
    EXPECT_EQ(Box(QStringLiteral("EditS0"))->text(), QStringLiteral("5"));
    EXPECT_EQ(Box(QStringLiteral("EditSt"))->text(), QStringLiteral("0"));
    EXPECT_EQ(Window().History().Entries().size(), 1u) << "a restore is no new entry";
}

TEST_F(History, UnitsAndFourValuesGoBackIntoSolveAll) {
    Open();
    Window().History().Add(FourGivenEntry());
    TFrmHistory& window = OpenHistory();
    // Only the history window is switched to English; the Solve All dialog it opens below still
    // shows its reason in Chinese.
    window.SetLanguage(TextLanguage::English);
    EXPECT_EQ(window.GridHistory->model()->index(0, 3).data().toString(),
              QStringLiteral("36 km/h"));
    EXPECT_EQ(window.GridHistory->model()->index(0, 9).data().toString(),
              QStringLiteral("checked: agrees with every value given"));
    SelectRows(window, {0});
    QString v0;
    QString unit;
    QString reason;
    bool ticks = false;
    ModalCatcher catcher([&](QWidget* modal) {
        auto* solve = qobject_cast<TFrmSolve*>(modal);
        if (solve == nullptr)
            return ModalCatcher::Dismiss(modal);
        v0 = solve->EditKnownV0->text();
        unit = solve->CmbUnitV0->currentText();
        reason = solve->LblReason->text();
        ticks = solve->ChkKnownV0->isChecked() && solve->ChkKnownA->isChecked() &&
                solve->ChkKnownT->isChecked() && solve->ChkKnownS->isChecked() &&
                !solve->ChkKnownVt->isChecked();
        QTest::mouseClick(solve->BtnClose, Qt::LeftButton);
    });
    QTest::mouseClick(window.BtnRestore, Qt::LeftButton);
    EXPECT_EQ(v0, QStringLiteral("36"));
    EXPECT_EQ(unit, QStringLiteral("km/h"));
    EXPECT_TRUE(ticks);
    EXPECT_EQ(reason, QStringLiteral("已核对：与每个给定值一致"));
    // The dialog shows the value in km/h as stored, 36, while the page gets it in SI: 36 km/h =
    // 36000 m / 3600 s = 10 m/s.
    EXPECT_EQ(Box(QStringLiteral("EditV0"))->text(), QStringLiteral("10")) << "the page in SI";
    EXPECT_EQ(Window().History().Entries().size(), 1u);
}

TEST_F(History, OpenedFromSolveAllItWorksAboveIt) {
    Open();
    Window().History().Add(SampleVtStEntry());
    Type({{"EditV0", "7"}});
    TFrmHistory* history = nullptr;
    QString shownV0;
    ModalCatcher catcher([&](QWidget* modal) {
        auto* solve = qobject_cast<TFrmSolve*>(modal);
        // Any modal other than the first Solve All window is dismissed, so the history steps run
        // only once.
        if (solve == nullptr || history != nullptr)
            return ModalCatcher::Dismiss(modal);
        QTest::mouseClick(solve->BtnHistory, Qt::LeftButton);
        history = Window().HistoryWindow();
        ASSERT_NE(history, nullptr);
        EXPECT_TRUE(history->isVisible());
        // While Solve All is modal, the history window is reparented to it so it stays usable
        // above the dialog.
        EXPECT_EQ(history->parentWidget(), solve) << "above the modal window, not blocked";
        SelectRows(*history, {0});
        QTest::keyClick(history->GridHistory, Qt::Key_Return); // Return restores
        // The Return key restores the selected entry into the open Solve All dialog, whose V0 box
        // now shows the entry's 1 instead of the page's 7.
        shownV0 = solve->EditKnownV0->text();
        QTest::mouseClick(solve->BtnClose, Qt::LeftButton);
    });
    Window().MnuSolveAllClick();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(shownV0, QStringLiteral("1")) << "the restored values shown in Solve All";
    EXPECT_EQ(Box(QStringLiteral("EditV0"))->text(), QStringLiteral("1"));
    // Once Solve All closes, the history window goes back under the main window and stays open.
    EXPECT_EQ(history->parentWidget(), &Window()) << "back with the main window";
    EXPECT_TRUE(history->isVisible());
}

TEST_F(History, CopyExportDeleteAndClearAll) {
    Open();
    Window().History().Add(ThrowEntry());
    Window().History().Add(NoSolutionEntry());
    TFrmHistory& window = OpenHistory();
    window.SetLanguage(TextLanguage::English);
    // Both rows are selected, and the copy lists them newest first under a tab-separated header.
    SelectRows(window, {0, 1});
    QTest::mouseClick(window.BtnCopy, Qt::LeftButton);
    // The copy carries both plain text and HTML; the Units column is empty for these entries, and
    // a missing value leaves an empty field.
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    EXPECT_EQ(
        copied->text(),
        QStringLiteral("Time\tSolve\tGiven\tUnits\tS0\tV0\tVt\tA\tT\tS\tSt\tV0 (2)\tVt (2)\tA (2)\t"
                       "T (2)\tS (2)\tSt (2)\tNote\n"
                       "2025-12-13 14:10:32\tAll\tV0 A S\t\t0\t1\t\t-1\t\t10\t10\t\t\t\t\t\t\t"
                       "no real solution\n"
                       "2025-12-13 14:08:32\tAll\tV0 A S\t\t5\t12\t15.556349186104\t-9.8\t"
                       "-0.36289277409225\t-5\t0\t12\t-15.556349186104\t-9.8\t"
                       "2.81187236592898\t-5\t0\t\n"));
    EXPECT_TRUE(copied->html().contains(QStringLiteral("<td>no real solution</td>")));

    const QString csv = home_.filePath(QStringLiteral("out.csv"));
    {
        // The file dialog is driven by typing the full path into its file name box and invoking
        // accept, so no native dialog is needed.
        ModalCatcher catcher([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog == nullptr)
                return ModalCatcher::Dismiss(modal);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(csv);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // Only row 1, the older throw entry, is selected, so only it is exported.
        SelectRows(window, {1});
        QTest::mouseClick(window.BtnExportCsv, Qt::LeftButton);
    }
    // The export begins with the same header bytes as kHeader and ends each row with CRLF.
    EXPECT_EQ(ReadTestFile(csv), kHeader.mid(0, kHeader.size() - 2) + "\r\n" +
                                     "2025-12-13 14:08:32,All,V0 A S,,5,12,15.556349186104,-9.8,"
                                     "-0.36289277409225,-5,0,12,-15.556349186104,-9.8,"
                                     "2.81187236592898,-5,0,\r\n");

    SelectRows(window, {0});
    // The Delete key reaches the grid only when the window is active and the grid has focus.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.GridHistory->setFocus();
    QTest::keyClick(window.GridHistory, Qt::Key_Delete);
    ASSERT_EQ(Window().History().Entries().size(), 1u);
    // The newest entry, the one without a solution, is removed; what remains equals the fixture
    // exactly, time included, because Add keeps the fixture's time.
    EXPECT_EQ(Window().History().Entries()[0], ThrowEntry());
    {
        ModalCatcher no([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // Answering No keeps the history; the question states the count, with "entry" in the
            // singular for 1.
            box->button(QMessageBox::No)->click();
        });
        QTest::mouseClick(window.BtnClearAll, Qt::LeftButton);
        ASSERT_EQ(no.Seen().size(), 1u);
        EXPECT_EQ(no.Seen()[0].text, QStringLiteral("Clear all 1 entry of the history?"));
    }
    EXPECT_EQ(Window().History().Entries().size(), 1u);
    {
        ModalCatcher yes([](QWidget* modal) {
            qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
        });
        QTest::mouseClick(window.BtnClearAll, Qt::LeftButton);
    }
    EXPECT_TRUE(Window().History().Entries().empty());
}

TEST_F(History, GraphComparesTheEntriesChosen) {
    Open();
    Window().History().Add(SampleVtStEntry());
    Window().History().Add(ThrowEntry());
    Window().History().Add(NoSolutionEntry());
    TFrmHistory& window = OpenHistory();
    SelectRows(window, {0});
    // The Graph button stays disabled until at least two rows are selected.
    EXPECT_FALSE(window.BtnGraph->isEnabled()) << "one entry is no comparison";
    SelectRows(window, {0, 1, 2});
    ASSERT_TRUE(window.BtnGraph->isEnabled());
    QTest::mouseClick(window.BtnGraph, Qt::LeftButton);
    auto* graph = window.findChild<TFrmGraph*>();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isVisible());
    // Three rows are chosen, but the entry with no real solution has nothing to draw, so two runs
    // remain, named newest first from their given values.
    ASSERT_EQ(graph->Data().RunCount(), 2u) << "the entry without a solution is left out";
    EXPECT_EQ(graph->Data().runNames,
              (std::vector<std::string>{"V0=12, A=-9.8, S0=5", "V0=1, A=1, S0=1"}));
    EXPECT_TRUE(graph->ChartVt->LegendShown());
    // The time axis reaches at least the throw's positive root T = 2.81187236592898 s, so its
    // whole flight is drawn.
    EXPECT_GE(graph->FullTimeRange().hi, 2.81187236592898);
    // Close only hides the history window; the graph it opened stays visible and is closed by the
    // test.
    QTest::mouseClick(window.BtnClose, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(graph->isVisible()) << "the graph stays when the history window is closed";
    graph->close();
}

TEST_F(History, KeptBetweenRunsInAFileOfItsOwn) {
    Open();
    Click(QStringLiteral("BitBtnSample"));
    Click(QStringLiteral("BtnComputerVtSt"));
    // Reopening destroys the first window, which writes the history, and the new window reads it
    // back as a second run would.
    Open(); // the first window goes, writing its history; a second run reads it
    ASSERT_EQ(Window().History().Entries().size(), 1u);
    EXPECT_EQ(Timeless(Window().History().Entries()[0]), Timeless(SampleVtStEntry()));
    const QByteArray file = ReadTestFile(FilePath());
    EXPECT_TRUE(file.startsWith(kHeader)) << file.toStdString();
    // Only the tail of the last line is compared, because the time field at its start comes from
    // the real clock.
    EXPECT_TRUE(file.endsWith(",VtSt,,,1,1,2,1,1,,2.5,,,,,,,\r\n")) << file.toStdString();
    // The settings are written to their own file, velomat.ini, beginning with its [Setting]
    // section.
    EXPECT_TRUE(
        ReadTestFile(home_.filePath(QStringLiteral("velomat.ini"))).startsWith("[Setting]"));
}

TEST_F(History, ADamagedFileKeepsItsReadableEntriesAndStaysUntouched) {
    // One readable line, then a line with an unreadable value field, then the throw line cut after
    // 40 characters: two lines must be skipped and one kept.
    const QByteArray damaged = kHeader + QByteArray::fromStdString(kSampleVtStLine) + "\r\n" +
                               "2025-12-13T14:08:32Z,VtSt,,,1,\xD4\xCB,2,1,1,,2.5,,,,,,,\r\n" +
                               QByteArray::fromStdString(kThrowLine.substr(0, 40)) + "\r\n";
    WriteTestFile(FilePath(), damaged);
    Open();
    // Said once, as soon as the window is up, in its status bar.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return Window().StatusBar1->currentMessage().contains(
            QStringLiteral("2 lines of the history file could not be read and were skipped"));
    })) << Window().StatusBar1->currentMessage().toStdString();
    TFrmHistory& window = OpenHistory();
    EXPECT_EQ(window.GridHistory->model()->rowCount(), 1);
    EXPECT_TRUE(window.LblNotice->isVisible());
    EXPECT_TRUE(window.LblNotice->text().contains(QStringLiteral("2 lines of the history file")))
        << window.LblNotice->text().toStdString();
    // Nothing was added, so the next run leaves the damaged file byte for byte as it was.
    Open(); // the history was not changed: the file stays as it was
    EXPECT_EQ(ReadTestFile(FilePath()), damaged);
    Window().History().Add(ThrowEntry());
    // The first save after a change rewrites the file with only the readable entry and the new
    // one, dropping both bad lines.
    ASSERT_TRUE(Window().History().SaveNow());
    EXPECT_EQ(ReadTestFile(FilePath()), kHeader + QByteArray::fromStdString(kSampleVtStLine) +
                                            "\r\n" + QByteArray::fromStdString(kThrowLine) +
                                            "\r\n");
}

TEST_F(History, AFailedWriteKeepsTheFileOnDiskAndTheEntriesForTheRun) {
    const QByteArray before = kHeader + QByteArray::fromStdString(kSampleVtStLine) + "\r\n";
    WriteTestFile(FilePath(), before);
    Open();
    Window().History().Add(ThrowEntry());
    {
        // Writes beyond 200 bytes fail while the limit is in force; the file with two entries
        // would exceed it.
        const FileSizeLimit limit(200); // the file grows beyond it
        EXPECT_FALSE(Window().History().SaveNow());
    }
    // The failed save leaves the old file untouched on disk, while both entries stay in memory for
    // the run.
    EXPECT_EQ(ReadTestFile(FilePath()), before);
    EXPECT_EQ(Window().History().Entries().size(), 2u);
    EXPECT_TRUE(Window().History().Notice().contains(QStringLiteral("Cannot write")));
    // Hidden files are listed too, so no temporary file of any kind may be left beside the history
    // file.
    const QStringList left = QDir(home_.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList({QStringLiteral("velomat-history.csv")})) << "no temporary left";
}

TEST_F(History, AFolderThatCannotBeWrittenKeepsTheHistoryForTheRun) {
    if (RunningAsRoot())
        GTEST_SKIP() << "permissions do not bar root";
    // The home folder is made read-only before the window opens, so every write into it fails.
    QFile::setPermissions(home_.path(), QFile::ReadOwner | QFile::ExeOwner);
    Open();
    Click(QStringLiteral("BitBtnSample"));
    Click(QStringLiteral("BtnComputerVtSt"));
    EXPECT_FALSE(Window().History().SaveNow());
    EXPECT_EQ(Window().History().Entries().size(), 1u);
    EXPECT_TRUE(Window().History().Notice().contains(QStringLiteral("Cannot write")));
    // Write permission is given back at the end so the temporary folder can be removed.
    QFile::setPermissions(home_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(HistoryKeeperCap, KeepsTheNewestTenThousand) {
    // With 11030 adds and a cap of 10000, the oldest 1030 are dropped: the front ends at time
    // 11030 - 10000 = 1030.
    HistoryKeeper keeper(QByteArray(), nullptr); // kept for the run only
    for (int k = 0; k < 11030; ++k) {
        HistoryEntry entry = SampleVtStEntry();
        entry.time = k;
        keeper.Add(entry);
        ASSERT_EQ(keeper.Entries().size(), std::min(k + 1, 10000));
        ASSERT_EQ(keeper.Entries().back().time, k);
    }
    EXPECT_EQ(keeper.Entries().front().time, 1030);
    // Indices count from the oldest: removing 0 and 9999 drops times 1030 and 11029, leaving 1031
    // to 11028, which is 9998 entries.
    keeper.Remove({0, 9999});
    EXPECT_EQ(keeper.Entries().front().time, 1031);
    EXPECT_EQ(keeper.Entries().back().time, 11028);
    EXPECT_EQ(keeper.Entries().size(), 9998u);
}

TEST(HistoryKeeperPath, BesideTheSettingsFile) {
    // The settings file's extension is replaced by "-history.csv".
    EXPECT_EQ(HistoryKeeper::PathBeside("/opt/velomat/velomat.ini"),
              "/opt/velomat/velomat-history.csv");
    // A dot in a folder name does not count: only the file's own name is changed.
    EXPECT_EQ(HistoryKeeper::PathBeside("/opt/a.b/calc.ini"), "/opt/a.b/calc-history.csv");
    EXPECT_EQ(HistoryKeeper::PathBeside(""), "");
}

} // namespace
} // namespace velomat::testing
