// The progress window of a long load: shown only for a load that takes long, closed at its
// end, and its Cancel leaves the result area as it was.

#include "results/ResultArea.h"
#include "support/TestFiles.h"
#include "test_MainWindowFixture.h"

#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTextDocument>

namespace velomat::testing {
namespace {

class LoadProgress : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        Open();
    }

    /// A plain-text file of `count` lines in the window's folder.
    QString LinesFile(int count) {
        const QString path = home_.filePath(QStringLiteral("lines%1.txt").arg(count));
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += "ID:" + QByteArray::number(i) + ",T=0.01,Vt=1.01,St=1.01005\r\n";
        WriteTestFile(path, bytes);
        return path;
    }

    QString MemoText() { return Window().Memo->toPlainText(); }
};

/// Long enough to take well over a second to load.
constexpr int kBig = 1500000;

TEST_F(LoadProgress, CancelCallsTheLoadOffAndTheAreaKeepsItsText) {
    const QString path = LinesFile(kBig);
    ModalCatcher catcher([](QWidget* modal) {
        if (auto* cancel = modal->findChild<QPushButton*>(QStringLiteral("BtnCancel")))
            cancel->click();
    });
    Window().LoadResults(path);
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(catcher.Seen()[0].objectName, QStringLiteral("FrmLoadProgress"));
    EXPECT_EQ(catcher.Seen()[0].title, QStringLiteral("装入Load"));
    EXPECT_EQ(MemoText(), QStringLiteral("就绪Ready"));
    EXPECT_EQ(Window().Results().Capacity(), ResultArea::DefaultCapacity);
}

TEST_F(LoadProgress, ALongLoadShowsItsProgressUntilItEnds) {
    const QString path = LinesFile(kBig);
    QString label;
    ModalCatcher catcher([&](QWidget* modal) {
        if (auto* progress = qobject_cast<QProgressDialog*>(modal))
            label = progress->labelText();
    });
    Window().LoadResults(path);
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(label, QStringLiteral("正在装入Loading lines1500000.txt"));
    EXPECT_EQ(Window().Memo->document()->blockCount(), kBig + 1);
    EXPECT_EQ(Window().findChild<QProgressDialog*>(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(LoadProgress, AQuickLoadShowsNoWindow) {
    const QString path = LinesFile(100);
    ModalCatcher catcher;
    Window().LoadResults(path);
    EXPECT_TRUE(catcher.Seen().empty());
    EXPECT_EQ(Window().Memo->document()->blockCount(), 101);
}

} // namespace
} // namespace velomat::testing
