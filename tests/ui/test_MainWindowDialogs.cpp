// The result-file dialogs: set up alike, and each remembers the path and filter entry of its
// last confirmed use, while a cancelled use changes neither.
#include "support/TestFiles.h"
#include "test_MainWindowFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QTimer>

namespace velomat::testing {
namespace {

// Name filters both result-file dialogs must carry, in this order; index 0 is the entry offered at
// a first use and index 1 is the all-files entry the tests pick to see it remembered.
const QStringList kFilters = {QStringLiteral("文本数据文件(*.txt)"),
                              QStringLiteral("所有文件(*.*)")};

// What a dialog showed the moment it opened, noted before `act` answers, so it shows what the
// previous uses left behind.
struct Offered {
    QString path;
    QString filter;
};

// Opens the window in SetUp, so that OpenDlg and SaveDlg exist before any test reaches them.
class FileDialogs : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        Open();
    }

    // One use of the dialog: `act` sees it open (after noting what it offers) and answers.
    Offered Use(QFileDialog* dialog, const std::function<void(QFileDialog&)>& act) {
        // Filled in by the catcher's callback, which runs inside the event loop of exec() below,
        // before exec() returns.
        Offered offered;
        ModalCatcher catcher([&](QWidget* modal) {
            auto* shown = qobject_cast<QFileDialog*>(modal);
            if (shown == nullptr) {
                ModalCatcher::Dismiss(modal);
                return;
            }
            offered.path = shown->selectedFiles().value(0);
            offered.filter = shown->selectedNameFilter();
            act(*shown);
            // A dialog that did not take the answer would wait forever.
            QTimer::singleShot(3000, shown, [shown] {
                if (shown->isVisible()) {
                    ADD_FAILURE() << "the dialog stayed open";
                    shown->reject();
                }
            });
        });
        // Blocks until `act` or the 3000 ms timer closes the dialog; the timer is parented to the
        // dialog, so it is dropped if the dialog goes away first.
        dialog->exec();
        // Any other modal, such as an overwrite question, is dismissed by the catcher but still
        // counted, so a count above 1 shows the use raised an extra window.
        EXPECT_EQ(catcher.Seen().size(), 1u);
        return offered;
    }

    // As the user does: picks the filter, types the name, clicks Open or Save.
    static void Choose(QFileDialog& dialog, const QString& path, const QString& filter) {
        // The filter is picked before the name is typed, and the name is then put in the dialog's
        // own name box.
        dialog.selectNameFilter(filter);
        Type(dialog, path);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        // Every accept-role button is clicked; a disabled one means the dialog refused the typed
        // name, and that shows up as a failed expectation.
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) != QDialogButtonBox::AcceptRole)
                continue;
            EXPECT_TRUE(button->isEnabled());
            button->click();
        }
    }

    static void Type(QFileDialog& dialog, const QString& name) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        // Put the text in as a paste would: key clicks would also drive the box's completer,
        // whose popup is no part of what is tested here.
        edit->setText(name);
    }

    // A path in the fixture's temporary folder, the same folder the fixture made the executable's,
    // so the tests leave nothing outside it.
    QString PathIn(const QString& name) { return home_.filePath(name); }
};

TEST_F(FileDialogs, AreSetUpAlike) {
    for (QFileDialog* dialog : {Window().OpenDlg, Window().SaveDlg}) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->parent(), &Window());
        EXPECT_EQ(dialog->nameFilters(), kFilters);
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("txt"));
        // No overwrite question, so saving over an existing name finishes in one step; AnyFile
        // below also lets Open take a name that does not exist yet.
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_FALSE(dialog->testOption(QFileDialog::ReadOnly));
        EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
    }
    EXPECT_EQ(Window().OpenDlg->objectName(), QStringLiteral("OpenDlg"));
    EXPECT_EQ(Window().SaveDlg->objectName(), QStringLiteral("SaveDlg"));
    EXPECT_EQ(Window().OpenDlg->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(Window().SaveDlg->acceptMode(), QFileDialog::AcceptSave);
}

TEST_F(FileDialogs, OfferTheFirstFilterEntryAtTheFirstUse) {
    // Rejected at once: only what the dialog offered on opening is checked.
    const Offered first = Use(Window().OpenDlg, [](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(first.filter, kFilters[0]);
}

TEST_F(FileDialogs, SaveTakesAnExistingNameWithoutAQuestion) {
    // An empty existing file; with DontConfirmOverwrite the save must be accepted without a second
    // modal, which the count in Use would catch.
    const QString existing = PathIn(QStringLiteral("old.txt"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Use(Window().SaveDlg, [&](QFileDialog& d) { Choose(d, existing, kFilters[0]); });
    EXPECT_EQ(Window().SaveDlg->result(), QDialog::Accepted);
    EXPECT_EQ(Window().SaveDlg->selectedFiles().value(0), existing);
}

TEST_F(FileDialogs, OpenTakesTheNameOfAFileThatDoesNotExist) {
    const QString missing = PathIn(QStringLiteral("missing.txt"));
    Use(Window().OpenDlg, [&](QFileDialog& d) { Choose(d, missing, kFilters[0]); });
    EXPECT_EQ(Window().OpenDlg->result(), QDialog::Accepted);
    EXPECT_EQ(Window().OpenDlg->selectedFiles().value(0), missing);
}

TEST_F(FileDialogs, SaveAddsTheDefaultSuffixToANameWithout) {
    // The all-files filter is picked, yet the name without a suffix still gets the default one:
    // "run" becomes "run.txt".
    Use(Window().SaveDlg,
        [&](QFileDialog& d) { Choose(d, PathIn(QStringLiteral("run")), kFilters[1]); });
    EXPECT_EQ(Window().SaveDlg->selectedFiles().value(0), PathIn(QStringLiteral("run.txt")));
}

/// The names the dialog lists in its folder, once it has listed `expected` (the folder is
/// read in the background).
QStringList ListedNames(QFileDialog& dialog, const QString& expected) {
    // Without the list view the result is empty. Otherwise it polls at most 100 times, 20 ms apart
    // (about two seconds), rebuilding the list from the model's rows under the view's root on each
    // pass. It returns the last listing even if `expected` never shows.
    auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    QStringList names;
    if (view == nullptr)
        return names;
    for (int wait = 0; wait < 100 && !names.contains(expected); ++wait) {
        QTest::qWait(20);
        names.clear();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            names << view->model()->index(row, 0, root).data().toString();
    }
    return names;
}

TEST_F(FileDialogs, AllFilesListsNamesWithoutADotToo) {
    // "other.txt" is the marker waited for: once it is listed, the folder has been read, and only
    // then does the absence of "notes" mean anything.
    WriteTestFile(PathIn(QStringLiteral("notes")), "plain notes");
    WriteTestFile(PathIn(QStringLiteral("other.txt")), "");
    QStringList listed;
    Use(Window().OpenDlg, [&](QFileDialog& d) {
        d.setDirectory(home_.path());
        auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        types->setCurrentIndex(1); // as the user picks "所有文件(*.*)"
        // setCurrentIndex alone does not emit activated, and the dialog changes its filter on that
        // signal, so the signal is emitted by hand as a user's pick would emit it.
        emit types->activated(1);
        listed = ListedNames(d, QStringLiteral("other.txt"));
        d.reject();
    });
    EXPECT_TRUE(listed.contains(QStringLiteral("notes"))) << listed.join(' ').toStdString();
}

TEST_F(FileDialogs, OpenTakesANameWithoutSuffixThatExistsAsItStands) {
    WriteTestFile(PathIn(QStringLiteral("notes")), "plain notes");
    Use(Window().OpenDlg,
        [&](QFileDialog& d) { Choose(d, PathIn(QStringLiteral("notes")), kFilters[1]); });
    // Four cases: the existing "notes" stays as it is; the absent "absent" gets ".txt"; the typed
    // "notes.txt" is not doubled; and Save turns "notes" into "notes.txt" even though "notes"
    // exists.
    EXPECT_EQ(Window().OpenDlg->ChosenPath(), PathIn(QStringLiteral("notes")));
    // A name that does not exist gets the suffix, as before; one typed with it keeps it.
    Use(Window().OpenDlg,
        [&](QFileDialog& d) { Choose(d, PathIn(QStringLiteral("absent")), kFilters[0]); });
    EXPECT_EQ(Window().OpenDlg->ChosenPath(), PathIn(QStringLiteral("absent.txt")));
    WriteTestFile(PathIn(QStringLiteral("notes.txt")), "");
    Use(Window().OpenDlg,
        [&](QFileDialog& d) { Choose(d, PathIn(QStringLiteral("notes.txt")), kFilters[0]); });
    EXPECT_EQ(Window().OpenDlg->ChosenPath(), PathIn(QStringLiteral("notes.txt")));
    // Saving keeps adding the suffix to a name without one.
    Use(Window().SaveDlg,
        [&](QFileDialog& d) { Choose(d, PathIn(QStringLiteral("notes")), kFilters[0]); });
    EXPECT_EQ(Window().SaveDlg->ChosenPath(), PathIn(QStringLiteral("notes.txt")));
}

TEST_F(FileDialogs, TheCompletionListClosesWithTheDialogAndTheWindowIsActiveAgain) {
    // Two files with the shared prefix "run" give the completer entries to show.
    WriteTestFile(PathIn(QStringLiteral("run one.txt")), "");
    WriteTestFile(PathIn(QStringLiteral("run two.txt")), "");
    // The window is made active first, so the last check can show that activity comes back to it
    // after the dialog.
    Activate();
    QWidget* popup = nullptr;
    Use(Window().OpenDlg, [&](QFileDialog& d) {
        d.setDirectory(home_.path());
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(name->completer(), nullptr);
        name->setText(QStringLiteral("run"));
        name->completer()->setCompletionPrefix(QStringLiteral("run"));
        popup = name->completer()->popup();
        // The folder is read in the background: ask again until the list shows.
        for (int wait = 0; wait < 100 && !popup->isVisible(); ++wait) {
            // complete() is asked again on each pass, because the first calls can come before the
            // folder has been read and then have nothing to show.
            name->completer()->complete();
            QTest::qWait(20);
        }
        EXPECT_TRUE(popup->isVisible()) << "the completion list never showed";
        name->setText(PathIn(QStringLiteral("run one.txt")));
        // accept is called through the meta-object while the completion popup is still open, so
        // that closing the dialog is what must also hide the popup.
        QMetaObject::invokeMethod(&d, "accept");
    });
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
}

TEST_F(FileDialogs, OfferTheLastConfirmedChoiceAgainAndForgetACancelledOne) {
    for (QFileDialog* dialog : {Window().OpenDlg, Window().SaveDlg}) {
        const QString chosen = PathIn(QStringLiteral("results one.txt"));
        // First use: a name with a space under the all-files filter, confirmed.
        Use(dialog, [&](QFileDialog& d) { Choose(d, chosen, kFilters[1]); });

        QTemporaryDir elsewhere;
        // Second use: it must offer the confirmed path and filter; it then changes the folder, the
        // filter and the name, and cancels.
        const Offered second = Use(dialog, [&](QFileDialog& d) {
            d.setDirectory(elsewhere.path());
            d.selectNameFilter(kFilters[0]);
            Type(d, QStringLiteral("other.txt"));
            d.reject();
        });
        EXPECT_EQ(second.path, chosen) << dialog->objectName().toStdString();
        EXPECT_EQ(second.filter, kFilters[1]) << dialog->objectName().toStdString();

        // Third use: the cancelled changes left no trace, so the same path and filter as after the
        // first use are offered again.
        const Offered third = Use(dialog, [](QFileDialog& d) { d.reject(); });
        EXPECT_EQ(third.path, chosen) << dialog->objectName().toStdString();
        EXPECT_EQ(third.filter, kFilters[1]) << dialog->objectName().toStdString();
    }
}

} // namespace
} // namespace velomat::testing
