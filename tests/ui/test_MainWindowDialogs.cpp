// The result-file dialogs: set up alike, and each remembers the path and filter entry of its
// last confirmed use, while a cancelled use changes neither.
#include "test_MainWindowFixture.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QTimer>

namespace velomat::testing {
namespace {

const QStringList kFilters = {QStringLiteral("文本数据文件(*.txt)"),
                              QStringLiteral("所有文件(*.*)")};

struct Offered {
    QString path;
    QString filter;
};

class FileDialogs : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        Open();
    }

    // One use of the dialog: `act` sees it open (after noting what it offers) and answers.
    Offered Use(QFileDialog* dialog, const std::function<void(QFileDialog&)>& act) {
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
        dialog->exec();
        EXPECT_EQ(catcher.Seen().size(), 1u);
        return offered;
    }

    // As the user does: picks the filter, types the name, clicks Open or Save.
    static void Choose(QFileDialog& dialog, const QString& path, const QString& filter) {
        dialog.selectNameFilter(filter);
        Type(dialog, path);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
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

    QString PathIn(const QString& name) { return home_.filePath(name); }
};

TEST_F(FileDialogs, AreSetUpAlike) {
    for (QFileDialog* dialog : {Window().OpenDlg, Window().SaveDlg}) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->parent(), &Window());
        EXPECT_EQ(dialog->nameFilters(), kFilters);
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("txt"));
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
    const Offered first = Use(Window().OpenDlg, [](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(first.filter, kFilters[0]);
}

TEST_F(FileDialogs, SaveTakesAnExistingNameWithoutAQuestion) {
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
    Use(Window().SaveDlg,
        [&](QFileDialog& d) { Choose(d, PathIn(QStringLiteral("run")), kFilters[1]); });
    EXPECT_EQ(Window().SaveDlg->selectedFiles().value(0), PathIn(QStringLiteral("run.txt")));
}

TEST_F(FileDialogs, OfferTheLastConfirmedChoiceAgainAndForgetACancelledOne) {
    for (QFileDialog* dialog : {Window().OpenDlg, Window().SaveDlg}) {
        const QString chosen = PathIn(QStringLiteral("results one.txt"));
        Use(dialog, [&](QFileDialog& d) { Choose(d, chosen, kFilters[1]); });

        QTemporaryDir elsewhere;
        const Offered second = Use(dialog, [&](QFileDialog& d) {
            d.setDirectory(elsewhere.path());
            d.selectNameFilter(kFilters[0]);
            Type(d, QStringLiteral("other.txt"));
            d.reject();
        });
        EXPECT_EQ(second.path, chosen) << dialog->objectName().toStdString();
        EXPECT_EQ(second.filter, kFilters[1]) << dialog->objectName().toStdString();

        const Offered third = Use(dialog, [](QFileDialog& d) { d.reject(); });
        EXPECT_EQ(third.path, chosen) << dialog->objectName().toStdString();
        EXPECT_EQ(third.filter, kFilters[1]) << dialog->objectName().toStdString();
    }
}

} // namespace
} // namespace velomat::testing
