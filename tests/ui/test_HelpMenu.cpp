// The Help menu's file and web items: the help file beside the executable is opened through
// the desktop, a missing one gives the warning box, and the web page goes to the desktop too.
// The desktop's opener is replaced by a recorder, so no viewer or browser ever starts.
#include "HelpWindowsFixture.h"
#include "settings/PathBytes.h"
#include "support/OddFolderNames.h"
#include "support/TestFiles.h"
#include "ui/WebAddress.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QUrl>

namespace {

using velomat::FrmMain;
using velomat::testing::ModalCatcher;
using velomat::testing::SeenModal;

// Stands in for the desktop's opener of files and web addresses.
class OpenRecorder : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

QString Expected(const QString& helpPath) {
    return QStringLiteral("不能打开帮助文件") + helpPath + QStringLiteral("\r\n") +
           QStringLiteral("Can not Open Help File") + helpPath;
}

class HelpMenu : public velomat::testing::HelpWindows {
protected:
    void SetUp() override {
        HelpWindows::SetUp();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder_, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder_, "Open");
    }

    void TearDown() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        HelpWindows::TearDown();
    }

    QString HelpPath() const { return folder_ + QStringLiteral("/Velomat.chm"); }

    void PlaceHelpFile() {
        QFile file(HelpPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ITSF");
    }

    // Clicks the Content item; returns the boxes shown meanwhile, each dismissed with OK.
    std::vector<SeenModal> ClickContent() {
        return WhileModal([] { FrmMain->MnuContentClick(); },
                          [this](QWidget* box) {
                              mainTookClickMeanwhile_ = MainTakesClick();
                              ModalCatcher::Dismiss(box);
                          });
    }

    OpenRecorder recorder_;
    bool mainTookClickMeanwhile_ = true;
};

TEST_F(HelpMenu, MissingHelpFileGivesTheWarningBox) {
    const auto seen = ClickContent();

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].className, QStringLiteral("QMessageBox"));
    EXPECT_EQ(seen[0].title, QStringLiteral("系统提示System Hint"));
    EXPECT_EQ(seen[0].text, Expected(HelpPath()));
    EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(seen[0].buttonCount, 1);
    EXPECT_FALSE(mainTookClickMeanwhile_) << "the main window must take no input meanwhile";
    EXPECT_TRUE(MainTakesClick()) << "and takes it again afterwards";
    EXPECT_TRUE(recorder_.opened.empty());
}

TEST_F(HelpMenu, WarningNamesTheRealExecutablesFolder) {
    velomat::OverrideExecutablePath(QString());
    const QString helpPath =
        QCoreApplication::applicationDirPath() + QStringLiteral("/Velomat.chm");
    const bool helpFileThere = QFile::exists(helpPath);

    const auto seen = ClickContent();
    // Back into the temporary folder at once: nothing may be written beside the test program.
    velomat::OverrideExecutablePath(folder_ + QStringLiteral("/velomat"));

    ASSERT_FALSE(helpFileThere);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, Expected(helpPath));
}

TEST_F(HelpMenu, FolderNamedLikeTheHelpFileGivesTheWarning) {
    ASSERT_TRUE(QDir().mkdir(HelpPath()));

    const auto seen = ClickContent();

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, Expected(HelpPath()));
    EXPECT_TRUE(recorder_.opened.empty());
}

TEST_F(HelpMenu, ExistingHelpFileIsHandedToTheDesktop) {
    PlaceHelpFile();

    EXPECT_TRUE(ClickContent().empty());

    ASSERT_EQ(recorder_.opened.size(), 1u);
    EXPECT_TRUE(recorder_.opened[0].isLocalFile());
    EXPECT_EQ(recorder_.opened[0].toLocalFile(), HelpPath());
}

TEST_F(HelpMenu, ExistenceIsCheckedAnewAtEveryClick) {
    // The help file appears while the program runs, then goes away again.
    EXPECT_EQ(ClickContent().size(), 1u);
    EXPECT_TRUE(recorder_.opened.empty());

    PlaceHelpFile();
    EXPECT_TRUE(ClickContent().empty());
    EXPECT_EQ(recorder_.opened.size(), 1u);

    ASSERT_TRUE(QFile::remove(HelpPath()));
    EXPECT_EQ(ClickContent().size(), 1u);
    EXPECT_EQ(recorder_.opened.size(), 1u);
}

TEST_F(HelpMenu, WarningIsTheSameInEnglish) {
    const auto chinese = ClickContent();
    FrmMain->MnuEnglishClick();
    const auto english = ClickContent();

    ASSERT_EQ(chinese.size(), 1u);
    ASSERT_EQ(english.size(), 1u);
    EXPECT_EQ(english[0].title, chinese[0].title);
    EXPECT_EQ(english[0].text, chinese[0].text);
}

TEST_F(HelpMenu, WebItemHandsTheWebAddressToTheDesktop) {
    ModalCatcher catcher;
    FrmMain->MnuWebClick();
    QApplication::processEvents();

    EXPECT_TRUE(catcher.Seen().empty());
    ASSERT_EQ(recorder_.opened.size(), 1u);
    EXPECT_EQ(recorder_.opened[0], QUrl(QString::fromLatin1(velomat::kWebAddress)));
    EXPECT_EQ(recorder_.opened[0].scheme(), QStringLiteral("https"));
}

TEST_F(HelpMenu, DesktopWithoutOpenerFailsSilently) {
    // The offscreen desktop has no opener at all; elsewhere a real viewer could start.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        GTEST_SKIP() << "needs the offscreen platform";
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    PlaceHelpFile();

    ModalCatcher catcher;
    FrmMain->MnuContentClick();
    FrmMain->MnuWebClick();
    QApplication::processEvents();

    EXPECT_TRUE(catcher.Seen().empty());
    EXPECT_TRUE(MainTakesClick());
}

TEST_F(HelpMenu, EachHelpItemReachesItsWindowOrTheDesktop) {
    struct ItemCase {
        const char* item;
        const char* shown; ///< objectName of the modal window it shows, or nullptr
    };
    const ItemCase items[] = {
        {"MnuContent", "HelpWarning"},
        {"MnuWeb", nullptr},
        {"MnuPhone", "FrmVisitePhone"},
        {"MnuAbout", "AboutBox"},
    };
    for (const ItemCase& c : items) {
        SCOPED_TRACE(c.item);
        auto* action = FrmMain->findChild<QAction*>(QString::fromLatin1(c.item));
        ASSERT_NE(action, nullptr);
        const auto seen = WhileModal([action] { action->trigger(); }, {});
        if (c.shown == nullptr) {
            EXPECT_TRUE(seen.empty());
        } else {
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].objectName, QString::fromLatin1(c.shown));
        }
    }
    ASSERT_EQ(recorder_.opened.size(), 1u);
    EXPECT_EQ(recorder_.opened[0].scheme(), QStringLiteral("https"));
}

#ifdef Q_OS_UNIX
// The executable in a folder whose name text cannot carry (GBK or Latin-1 bytes) or that holds
// spaces, quotes and a line break: the help file is looked for in that very folder, the
// warning names it as text, and the desktop gets a URL of the folder's own bytes.
class HelpMenuInOddFolder : public HelpMenu,
                            public ::testing::WithParamInterface<velomat::testing::OddFolderName> {
protected:
    void SetUp() override {
        HelpMenu::SetUp();
        oddFolder_ = velomat::PathToBytes(folder_) + '/' + GetParam().bytes;
        velomat::testing::MakeTestFolder(oddFolder_);
        velomat::OverrideExecutablePathBytes(oddFolder_ + "/velomat");
    }

    QByteArray oddFolder_;
};

TEST_P(HelpMenuInOddFolder, MissingHelpFileWarningNamesTheFolder) {
    const auto seen = ClickContent();

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, Expected(folder_ + u'/' + QString::fromUtf16(GetParam().shown) +
                                     QStringLiteral("/Velomat.chm")));
    EXPECT_TRUE(recorder_.opened.empty());
}

TEST_P(HelpMenuInOddFolder, HelpFileThereIsHandedToTheDesktop) {
    velomat::testing::WriteTestFile(oddFolder_ + "/Velomat.chm", "ITSF");

    EXPECT_TRUE(ClickContent().empty());

    ASSERT_EQ(recorder_.opened.size(), 1u);
    const QUrl& url = recorder_.opened[0];
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()),
              oddFolder_ + "/Velomat.chm");
}

INSTANTIATE_TEST_SUITE_P(Folders, HelpMenuInOddFolder,
                         ::testing::ValuesIn(velomat::testing::kOddFolderNames),
                         [](const auto& info) { return std::string(info.param.name); });
#endif

} // namespace

#include "test_HelpMenu.moc"
