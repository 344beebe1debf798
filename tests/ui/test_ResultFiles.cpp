// The buttons of the result area: clear, and save and load through the file dialogs,
// answered as the user would; failures reach the user as one error box each.
#include "test_MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace velomat::testing {
namespace {

// Each test gets its own temporary folder. If that folder is invalid, the assertion returns from
// SetUp before Open, so no window is shown.
class ResultFiles : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        ASSERT_TRUE(files_.isValid());
        Open();
    }

    QString PathIn(const QString& name) const { return files_.filePath(name); }

    /// Clicks `button`; a file dialog that opens gets `path` typed and confirmed, or is
    /// cancelled when `path` is empty; any other modal (an error box) is dismissed.
    std::vector<SeenModal> ClickAndAnswer(const QString& button, const QString& path) {
        ModalCatcher catcher([path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // An empty `path` means cancel, so the dialog is dismissed like any other modal.
            if (dialog == nullptr || path.isEmpty()) {
                ModalCatcher::Dismiss(modal);
                return;
            }
            // As the user types a full path into the name box (selectFile() leaves a box
            // that has the focus alone), then confirms.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                ADD_FAILURE() << "no name box in the file dialog";
                ModalCatcher::Dismiss(modal);
                return;
            }
            name->setText(path);
            // accept() is invoked by name through the meta-object, so it runs as if the confirming
            // button had been pressed.
            QMetaObject::invokeMethod(dialog, "accept"); // the confirming button's slot
        });
        Click(button);
        QApplication::processEvents();
        return catcher.Seen();
    }

    QStringList MemoLines() {
        // Reads the document block by block, so an empty memo still yields one empty string. That
        // is why a cleared memo is expected as QStringList{QString()}.
        QStringList lines;
        for (QTextBlock b = Window().Memo->document()->begin(); b.isValid(); b = b.next())
            lines.append(b.text());
        return lines;
    }

    QStringList FilesInFolder() const {
        // Hidden entries are listed too, so any hidden file left behind by a cancelled or failed
        // save would also make the list non-empty.
        return QDir(files_.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir files_;
};

TEST_F(ResultFiles, SaveThenClearThenLoadGivesTheLinesBack) {
    const QString path = PathIn(QStringLiteral("result.txt"));
    auto seen = ClickAndAnswer(QStringLiteral("BtnSave"), path);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].objectName, QStringLiteral("SaveDlg"));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // A result file is saved as RTF, which is recognised here by its opening control word.
    EXPECT_TRUE(saved.readAll().startsWith("{\\rtf1"));

    Click(QStringLiteral("BtnClear"));
    EXPECT_EQ(MemoLines(), QStringList{QString()});

    seen = ClickAndAnswer(QStringLiteral("BtnLoad"), path);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].objectName, QStringLiteral("OpenDlg"));
    // Loading the RTF gives back only the ready line, and the load raises the area's capacity to
    // LoadedCapacity.
    EXPECT_EQ(MemoLines(), QStringList{QStringLiteral("就绪Ready")});
    EXPECT_EQ(Window().Results().Capacity(), ResultArea::LoadedCapacity);
}

TEST_F(ResultFiles, CancellingTheSaveDialogWritesNothingAndShowsNothing) {
    const auto seen = ClickAndAnswer(QStringLiteral("BtnSave"), QString());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].objectName, QStringLiteral("SaveDlg"));
    // Cancelling must leave the folder empty, and the only modal seen is the dialog itself.
    EXPECT_TRUE(FilesInFolder().isEmpty());
    EXPECT_EQ(MemoLines(), QStringList{QStringLiteral("就绪Ready")});
}

TEST_F(ResultFiles, CancellingTheOpenDialogChangesNothingAndShowsNothing) {
    const auto seen = ClickAndAnswer(QStringLiteral("BtnLoad"), QString());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(MemoLines(), QStringList{QStringLiteral("就绪Ready")});
    // A cancelled load keeps DefaultCapacity; only a completed load raises it.
    EXPECT_EQ(Window().Results().Capacity(), ResultArea::DefaultCapacity);
}

TEST_F(ResultFiles, LoadingAMissingFileShowsItsFullPath) {
    const QString path = PathIn(QStringLiteral("does not exist.txt"));
    const auto seen = ClickAndAnswer(QStringLiteral("BtnLoad"), path);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].className, QStringLiteral("QMessageBox"));
    // The error names the full path as typed, and it is the second modal after the dialog.
    EXPECT_EQ(seen[1].text, QStringLiteral("Cannot open file ") + path + u'.');
    EXPECT_EQ(seen[1].icon, QMessageBox::Critical);
    EXPECT_EQ(MemoLines(), QStringList{QStringLiteral("就绪Ready")});
    // A failed load leaves both the memo and the capacity unchanged.
    EXPECT_EQ(Window().Results().Capacity(), ResultArea::DefaultCapacity);
}

TEST_F(ResultFiles, SavingIntoAMissingFolderShowsItsFullPath) {
    const QString path = PathIn(QStringLiteral("gone/result.txt"));
    const auto seen = ClickAndAnswer(QStringLiteral("BtnSave"), path);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].text, QStringLiteral("Cannot create file ") + path + u'.');
    // The failed save leaves nothing in the folder, and the missing folder is not created.
    EXPECT_TRUE(FilesInFolder().isEmpty());
}

TEST_F(ResultFiles, ANameWithoutExtensionIsSavedAsTxtHoldingRtf) {
    ClickAndAnswer(QStringLiteral("BtnSave"), PathIn(QStringLiteral("plain")));
    // A bare name gets ".txt" appended, and the content is still RTF, as the next lines check.
    ASSERT_EQ(FilesInFolder(), QStringList{QStringLiteral("plain.txt")});
    QFile saved(PathIn(QStringLiteral("plain.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("{\\rtf1"));
}

TEST_F(ResultFiles, LoadingAPlainTextFileThenClearingKeepsTheLiftedCapacity) {
    const QString path = PathIn(QStringLiteral("lines.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A plain text file, not RTF, with no line end after the last line; it must load as two
        // memo lines.
        file.write("ID:0,T=0,Vt=1,St=1\nID:1,T=1,Vt=2,St=2.5");
    }
    ClickAndAnswer(QStringLiteral("BtnLoad"), path);
    EXPECT_EQ(MemoLines(), (QStringList{QStringLiteral("ID:0,T=0,Vt=1,St=1"),
                                        QStringLiteral("ID:1,T=1,Vt=2,St=2.5")}));
    Click(QStringLiteral("BtnClear"));
    EXPECT_EQ(MemoLines(), QStringList{QString()});
    // Clearing after a load keeps LoadedCapacity instead of going back to DefaultCapacity.
    EXPECT_EQ(Window().Results().Capacity(), ResultArea::LoadedCapacity);
}

} // namespace
} // namespace velomat::testing
