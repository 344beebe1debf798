// The result area's context menu and its table items, driven as the user does: the menu
// opened on the area, the items triggered, the export dialog answered.

#include "ReplaceQuestion.h"
#include "test_BatchFixture.h"
#include "ui/MemoTableMenu.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>

namespace velomat::testing {
namespace {

class MemoTableMenuTest : public BatchWindow {
protected:
    // Leaves the clipboard empty before each test, so a clipboard expectation can only be met by
    // what the test itself triggers.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BatchWindow::SetUp());
        SelectPage(1);
        QApplication::clipboard()->clear();
    }

    QPlainTextEdit* Memo() { return Window().Memo; }

    /// Runs T 0 .. 3 in steps of 1 of the sample motion: rows 0, 1 and 2.
    void RunThreeRows() {
        SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("1")));
        Run();
        ASSERT_EQ(Lines().mid(Lines().size() - 3),
                  (QStringList{UnitLine(0), UnitLine(1), UnitLine(2)}));
    }

    QString Status() { return Window().StatusBar1->currentMessage(); }

    /// Triggers MnuExportCsv; the export dialog gets `path` in its name box and is confirmed;
    /// any other modal is dismissed.
    std::vector<SeenModal> ExportTo(const QString& path) {
        // The catcher's handler sees each modal opened during the trigger. Only a QFileDialog is
        // answered; any other modal, such as an error box raised after the dialog is accepted, is
        // dismissed but still recorded in Seen().
        ModalCatcher catcher([path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog == nullptr) {
                ModalCatcher::Dismiss(modal);
                return;
            }
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        Window().MemoMenu->MnuExportCsv->trigger();
        // Lets work queued by the accepted dialog run before the recorded modals are read.
        QApplication::processEvents();
        return catcher.Seen();
    }
};

TEST_F(MemoTableMenuTest, MenuHasTheStandardItemsThenTheTableItems) {
    ASSERT_NO_FATAL_FAILURE(RunThreeRows());
    QMenu* menu = OpenMemoMenu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    // At least Qt's standard editing items, a separator and the two table items.
    ASSERT_GE(items.size(), 4);
    EXPECT_NE(MenuItem(menu, QStringLiteral("select-all")), nullptr); // one of Qt's own
    const int copyAt = items.indexOf(MenuItem(menu, QStringLiteral("MnuCopyTable")));
    // copyAt must be above 0 so that items[copyAt - 1] exists. That entry must be the separator
    // between Qt's items and the table items, and Export must follow Copy directly.
    ASSERT_GT(copyAt, 0);
    EXPECT_TRUE(items[copyAt - 1]->isSeparator());
    EXPECT_EQ(items[copyAt]->text(), QStringLiteral("复制表格Copy Table"));
    EXPECT_EQ(items[copyAt]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    EXPECT_EQ(items[copyAt + 1]->objectName(), QStringLiteral("MnuExportCsv"));
    EXPECT_EQ(items[copyAt + 1]->text(), QStringLiteral("导出CSV文件Export CSV…"));
    EXPECT_TRUE(items[copyAt]->isEnabled());
    EXPECT_TRUE(items[copyAt + 1]->isEnabled());
    menu->close();
}

TEST_F(MemoTableMenuTest, CopyTablePutsTextAndHtmlOnTheClipboard) {
    ASSERT_NO_FATAL_FAILURE(RunThreeRows());
    QMenu* menu = OpenMemoMenu();
    ASSERT_NE(menu, nullptr);
    const QString before = Memo()->toPlainText();
    MenuItem(menu, QStringLiteral("MnuCopyTable"))->trigger();
    menu->close();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The plain text is a tab-separated header of the four column names, then one line per batch
    // row. The row with St 2.5 shows that values keep their decimal form.
    EXPECT_EQ(data->text(), QStringLiteral("ID\tT(s)\tVt(m/s)\tSt(m)\n"
                                           "0\t0\t1\t1\n"
                                           "1\t1\t2\t2.5\n"
                                           "2\t2\t3\t5\n"));
    EXPECT_TRUE(data->hasHtml());
    // The HTML flavour carries the same values as table cells.
    EXPECT_TRUE(data->html().contains(QStringLiteral("<td>2.5</td>")));
    EXPECT_EQ(Status(), QStringLiteral("已复制 3 行 / Copied 3 rows"));
    // Copying must not change the memo text.
    EXPECT_EQ(Memo()->toPlainText(), before);
}

TEST_F(MemoTableMenuTest, TheSelectionGivesTheWholeLinesItTouches) {
    SetAutoClear(false);
    ASSERT_NO_FATAL_FAILURE(RunThreeRows()); // after the ready line
    // From the middle of row 0's line to the middle of row 1's, as a drag would select.
    QTextCursor cursor(Memo()->document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 5);
    // Moving five characters right and then Down with KeepAnchor gives a partial selection across
    // two blocks. The copy widens it to the whole lines it touches, so the header and rows 0 and 1
    // come out.
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
    Memo()->setTextCursor(cursor);
    Window().MemoMenu->MnuCopyTable->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ID\tT(s)\tVt(m/s)\tSt(m)\n"
                                                                "0\t0\t1\t1\n"
                                                                "1\t1\t2\t2.5\n"));
    EXPECT_EQ(Status(), QStringLiteral("已复制 2 行 / Copied 2 rows"));
}

TEST_F(MemoTableMenuTest, ShortcutWorksWhileTheAreaHasTheFocusAndSaysWhatWasSkipped) {
    SetAutoClear(false);
    ASSERT_NO_FATAL_FAILURE(RunThreeRows()); // after the ready line
    // The window is activated and the memo focused because the Ctrl+Shift+C shortcut is expected
    // to reach the item only while the area has the focus.
    ASSERT_NO_FATAL_FAILURE(Activate());
    Memo()->setFocus();
    QTest::keyClick(Memo(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("ID\tT(s)")));
    // No selection here, so all three rows are copied, and the ready line is counted as the one
    // skipped line.
    EXPECT_EQ(Status(),
              QStringLiteral("已复制 3 行，跳过其他 1 行 / Copied 3 rows, 1 other line skipped"));
}

TEST_F(MemoTableMenuTest, WithoutBatchLinesTheItemsAreGreyedAndTheShortcutSaysSo) {
    Click(QStringLiteral("BtnClear"));
    // The test expects neither line, a free note and a line with no St field, to count as a batch
    // line.
    Memo()->setPlainText(QStringLiteral("notes\nID:1,T=1,Vt=2"));
    QMenu* menu = OpenMemoMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(MenuItem(menu, QStringLiteral("MnuCopyTable"))->isEnabled());
    EXPECT_FALSE(MenuItem(menu, QStringLiteral("MnuExportCsv"))->isEnabled());
    menu->close();
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    // Only the menu's copies of the items are greyed. The action itself stays enabled, so the
    // shortcut path still reaches the handler, which must report on the status bar and leave the
    // clipboard and memo as they were.
    ASSERT_TRUE(Window().MemoMenu->MnuCopyTable->isEnabled()) << "greyed in the menu only";
    Window().MemoMenu->MnuCopyTable->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_EQ(Status(), QStringLiteral("没有批计算结果行 / No batch lines found"));
    EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("notes\nID:1,T=1,Vt=2"));
}

TEST_F(MemoTableMenuTest, ExportWritesTheCsvFileThroughItsOwnDialog) {
    ASSERT_NO_FATAL_FAILURE(RunThreeRows());
    const QString path = home_.filePath(QStringLiteral("表格.csv"));
    const auto seen = ExportTo(path);
    // Exactly one modal opens, the menu's own ExportDlg.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].objectName, QStringLiteral("ExportDlg"));
    // The export writes a byte order mark, then comma-separated lines ending in CR LF, with the
    // same values as the clipboard copy.
    EXPECT_EQ(ReadTestFile(path), QByteArray("\xEF\xBB\xBF"
                                             "ID,T(s),Vt(m/s),St(m)\r\n"
                                             "0,0,1,1\r\n"
                                             "1,1,2,2.5\r\n"
                                             "2,2,3,5\r\n"));
    EXPECT_EQ(Status(), QStringLiteral("已导出 3 行 / Exported 3 rows"));
    EXPECT_EQ(Window().MemoMenu->ExportDlg->LastPath(), path);
    EXPECT_EQ(Window().MemoMenu->ExportDlg->defaultSuffix(), QStringLiteral("csv"));
    EXPECT_EQ(Window().MemoMenu->ExportDlg->nameFilters(),
              QStringList{QStringLiteral("CSV (*.csv)")});
    // An empty LastPath on SaveDlg shows that the export used its own dialog and not the
    // result-file one.
    EXPECT_TRUE(Window().SaveDlg->LastPath().isEmpty()) << "the result-file dialog is untouched";
}

TEST_F(MemoTableMenuTest, ExportSuggestsANameAndAsksBeforeReplacingAFile) {
    ASSERT_NO_FATAL_FAILURE(RunThreeRows());
    const QString path = home_.filePath(QStringLiteral("old.csv"));
    // Two passes over the same file: the replace question is refused first, then accepted. The
    // file is rewritten before each pass, so both passes meet an existing file.
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "refused");
        ASSERT_NO_FATAL_FAILURE(WriteTestFile(path, "the old table"));
        const SaveOverFile saved =
            SaveOver([&] { Window().MemoMenu->MnuExportCsv->trigger(); }, path, replace);
        const auto& seen = saved.seen;
        ASSERT_GE(seen.size(), 2u);
        EXPECT_EQ(seen[0].title, QStringLiteral("导出CSV文件Export CSV"));
        EXPECT_EQ(seen[1].className, QStringLiteral("QMessageBox"));
        EXPECT_TRUE(seen[1].text.contains(QStringLiteral("old.csv"))) << seen[1].text.toStdString();
        if (replace) {
            EXPECT_TRUE(ReadTestFile(path).startsWith("\xEF\xBB\xBFID,T(s)"));
        } else {
            // The suggested name is checked only in the refusing pass, which runs first, before
            // any export has stored a path.
            EXPECT_EQ(saved.offered, QStringLiteral("velomat-table.csv")) << "before any export";
            EXPECT_EQ(ReadTestFile(path), QByteArray("the old table"));
            // A refused replace writes nothing and leaves no status message.
            EXPECT_TRUE(Status().isEmpty()) << Status().toStdString();
        }
    }
}

TEST_F(MemoTableMenuTest, AFailedExportIsReportedOnce) {
    ASSERT_NO_FATAL_FAILURE(RunThreeRows());
    const QString path = home_.filePath(QStringLiteral("missing/table.csv"));
    const auto seen = ExportTo(path);
    // seen[0] is the file dialog and seen[1] the single error box.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].className, QStringLiteral("QMessageBox"));
    EXPECT_EQ(seen[1].text, QStringLiteral("Cannot create file ") + path + QLatin1Char('.'));
    // A failed export must not create the missing folder.
    EXPECT_FALSE(QDir(home_.filePath(QStringLiteral("missing"))).exists());
}

} // namespace
} // namespace velomat::testing
