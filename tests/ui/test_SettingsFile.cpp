// The settings file through the real main window and the real program: read when the window
// is built, written when it is destroyed, never written by a run that does not end normally.
#include "app/VelomatApplication.h"
#include "settings/ExecutablePath.h"
#include "support/ModalCatcher.h"
#include "support/TestFiles.h"
#include "ui/UMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace velomat {
namespace {

using testing::ModalCatcher;
using testing::ReadTestFile;
using testing::RunningAsRoot;
using testing::WriteTestFile;

// Each test points the executable path into its own temporary folder, so the settings file is
// looked for there as velomat.ini.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        UseExecutable(QStringLiteral("velomat"));
    }
    void TearDown() override {
        // The window is destroyed before the override is cleared, because destruction writes the
        // settings file and that write must still land in the temporary folder.
        window_.reset();
        OverrideExecutablePath(QString());
    }

    void UseExecutable(const QString& relative) { OverrideExecutablePath(dir_.filePath(relative)); }
    QString Path(const QString& relative = QStringLiteral("velomat.ini")) const {
        return dir_.filePath(relative);
    }
    // Building the window reads the settings; showing it and waiting for exposure gives a fully
    // started window before the captions are checked.
    TFrmMain& Open() {
        window_ = std::make_unique<TFrmMain>();
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        return *window_;
    }
    // The normal end of a run, as far as the settings go: the main window is destroyed.
    void End() { window_.reset(); }
    void Choose(const char* item) {
        auto* action = window_->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    QString Caption(const char* control) const {
        auto* label = window_->findChild<QLabel*>(QString::fromLatin1(control));
        // A missing label gives "<missing>", so the caption comparison fails with a readable value
        // instead of dereferencing null.
        return label != nullptr ? label->text() : QStringLiteral("<missing>");
    }

    QTemporaryDir dir_;
    std::unique_ptr<TFrmMain> window_;
};

TEST_F(SettingsFile, FirstRunCreatesTheFileWithOne) {
    Open();
    EXPECT_EQ(Caption("LblS0"), QStringLiteral("初始位置S0(m)"));
    EXPECT_FALSE(QFile::exists(Path())) << "nothing is written while the program runs";
    End();
    // With no file, the start is Chinese. Only the end of the run creates the file, with one
    // section and bChinese=1.
    EXPECT_EQ(ReadTestFile(Path()), QByteArray("[Setting]\nbChinese=1\n"));
}

TEST_F(SettingsFile, SwitchIsStoredAtTheEndAndUsedAtTheNextStart) {
    WriteTestFile(Path(), "[Setting]\nbChinese=1\n");
    Open();
    Choose("MnuEnglish");
    // Switching the language writes nothing; only End stores the choice, which the next Open then
    // reads.
    EXPECT_EQ(ReadTestFile(Path()), QByteArray("[Setting]\nbChinese=1\n"))
        << "a switch writes nothing";
    End();
    EXPECT_EQ(ReadTestFile(Path()), QByteArray("[Setting]\nbChinese=0\n"));

    Open();
    EXPECT_EQ(Caption("LblS0"), QStringLiteral("Init positon S0(m)"));
    Choose("MnuChinese");
    End();
    EXPECT_EQ(ReadTestFile(Path()), QByteArray("[Setting]\nbChinese=1\n"));
}

TEST_F(SettingsFile, OtherSectionsCommentsAndLineEndsSurviveTheEnd) {
    const QByteArray before = "; Velomat \xE8\xAE\xBE\xE7\xBD\xAE\r\n"
                              "[Window]\r\nLeft=198\r\nTop=165\r\n\r\n"
                              "[Setting]\r\n; 0 English, 1 Chinese\r\nbChinese = 0 \r\n"
                              "Extra=keep me\r\n";
    WriteTestFile(Path(), before);
    Open();
    EXPECT_EQ(Caption("LblS0"), QStringLiteral("Init positon S0(m)"));
    Choose("MnuChinese");
    End();
    QByteArray after = before;
    // Only the value inside "bChinese = 0 " changes. The spaces around it, the CR LF line ends,
    // the comment lines, the other section and the Extra key are all kept byte for byte.
    after.replace("bChinese = 0 ", "bChinese = 1 ");
    EXPECT_EQ(ReadTestFile(Path()), after);
}

TEST_F(SettingsFile, AnotherNameOrFolderUsesItsOwnFile) {
    WriteTestFile(Path(), "[Setting]\nbChinese=0\n");
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("copy")));
    // Each executable name or folder has its own ini beside it. The Chinese caption shows that
    // neither one read velomat.ini, which stays at 0, and each gets its own file with the default
    // 1.
    for (const QString& exe : {QStringLiteral("calc"), QStringLiteral("copy/velomat")}) {
        UseExecutable(exe);
        Open();
        EXPECT_EQ(Caption("LblS0"), QStringLiteral("初始位置S0(m)")) << exe.toStdString();
        End();
    }
    EXPECT_EQ(ReadTestFile(Path()), QByteArray("[Setting]\nbChinese=0\n"));
    EXPECT_EQ(ReadTestFile(Path(QStringLiteral("calc.ini"))),
              QByteArray("[Setting]\nbChinese=1\n"));
    EXPECT_EQ(ReadTestFile(Path(QStringLiteral("copy/velomat.ini"))),
              QByteArray("[Setting]\nbChinese=1\n"));
}

// A settings file in UTF-16 with a byte order mark, as Windows editors save "Unicode" text:
// the stored choice is read, and the end of the run writes the new one in the same encoding
// and byte order, keeping everything else.
class Utf16File : public SettingsFile,
                  public ::testing::WithParamInterface<QStringConverter::Encoding> {
protected:
    // Encodes with the byte order given by the test parameter. The texts carry U+FEFF themselves,
    // so the mark is part of the expected bytes.
    QByteArray Encoded(const QString& text) const { return QStringEncoder(GetParam())(text); }
};

TEST_P(Utf16File, IsReadAndWrittenInItsOwnEncoding) {
    const QString before = QStringLiteral("\uFEFF; Velomat 设置\r\n[Window]\r\nLeft=198\r\n\r\n"
                                          "[Setting]\r\nbChinese = 0 \r\nExtra=保留\r\n");
    WriteTestFile(Path(), Encoded(before));
    Open();
    EXPECT_EQ(Caption("LblS0"), QStringLiteral("Init positon S0(m)"));
    Choose("MnuChinese");
    End();
    QString after = before;
    after.replace(QStringLiteral("bChinese = 0 "), QStringLiteral("bChinese = 1 "));
    EXPECT_EQ(ReadTestFile(Path()), Encoded(after));
}

TEST_P(Utf16File, ByteOrderMarkAloneGetsTheSectionInUtf16) {
    WriteTestFile(Path(), Encoded(QStringLiteral("\uFEFF")));
    Open();
    EXPECT_EQ(Caption("LblS0"), QStringLiteral("初始位置S0(m)"));
    Choose("MnuEnglish");
    End();
    // A file holding only the mark has no section, so the start is Chinese. The end appends the
    // section after the mark, in the same encoding, with bare LF line ends.
    EXPECT_EQ(ReadTestFile(Path()), Encoded(QStringLiteral("\uFEFF[Setting]\nbChinese=0\n")));
}

TEST_P(Utf16File, OddLastByteStaysAtTheEnd) {
    // Mark plus text gives an even byte count, and 'X' adds one stray byte that does not make a
    // whole UTF-16 unit. It must be kept after the rewritten text.
    WriteTestFile(Path(), Encoded(QStringLiteral("\uFEFF[Setting]\nbChinese=0\n")) + 'X');
    Open();
    EXPECT_EQ(Caption("LblS0"), QStringLiteral("Init positon S0(m)"));
    Choose("MnuChinese");
    End();
    EXPECT_EQ(ReadTestFile(Path()), Encoded(QStringLiteral("\uFEFF[Setting]\nbChinese=1\n")) + 'X');
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, Utf16File,
                         ::testing::Values(QStringConverter::Utf16LE, QStringConverter::Utf16BE),
                         [](const auto& info) {
                             // Names each instance after its byte order, so the test names read
                             // LittleEndian and BigEndian.
                             return std::string(info.param == QStringConverter::Utf16LE
                                                    ? "LittleEndian"
                                                    : "BigEndian");
                         });

struct BadContentCase {
    const char* name;
    QByteArray before;
    bool chinese;
    QByteArray after; ///< the file after a normal end without a switch
};

class BadContent : public SettingsFile, public ::testing::WithParamInterface<BadContentCase> {};

// Each bad file must still give a visible window, the flag in `chinese` and the matching caption,
// and after End exactly the bytes in `after`.
TEST_P(BadContent, GivesAFlagAndANormalStartAndKeepsTheRest) {
    const BadContentCase& c = GetParam();
    WriteTestFile(Path(), c.before);
    TFrmMain& window = Open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Settings().bChinese, c.chinese);
    EXPECT_EQ(Caption("LblS0"),
              c.chinese ? QStringLiteral("初始位置S0(m)") : QStringLiteral("Init positon S0(m)"));
    End();
    // Using == inside EXPECT_TRUE keeps a failure message short, instead of printing both byte
    // arrays, one of which holds a ten-megabyte line.
    EXPECT_TRUE(ReadTestFile(Path()) == c.after) << "file after the end differs";
}

// Lets gtest print a case by its name instead of dumping its byte arrays.
void PrintTo(const BadContentCase& c, std::ostream* os) {
    *os << c.name;
}

const QByteArray kHugeLine(10 * 1024 * 1024, 'x');
const char kBinaryBytes[] = "\0\xFF\xFE[Setting\0]\r\n\x80\x81=\0\n";
// sizeof minus one drops the literal's terminating NUL. Building from pointer and length keeps the
// embedded NUL bytes, which a C-string constructor would stop at.
const QByteArray kBinary(kBinaryBytes, sizeof kBinaryBytes - 1);

// Expected outcomes: unreadable bytes and an unclosed section header both count as no section, so
// a Chinese start and an appended section. With duplicate keys the first value, 0, is read and the
// file is unchanged. A 3000-digit zero reads as 0 and is rewritten as a single 0. A huge trailing
// line is kept.
INSTANTIATE_TEST_SUITE_P(
    Files, BadContent,
    ::testing::Values(
        BadContentCase{"BinaryBytes", kBinary, true, kBinary + "[Setting]\r\nbChinese=1\r\n"},
        BadContentCase{"MissingBracket", "[Setting\nbChinese=0\n", true,
                       "[Setting\nbChinese=0\n[Setting]\nbChinese=1\n"},
        BadContentCase{"DuplicateKeys", "[Setting]\nbChinese=0\nbChinese=1\n", false,
                       "[Setting]\nbChinese=0\nbChinese=1\n"},
        BadContentCase{"LongValue", "[Setting]\nbChinese=" + QByteArray(3000, '0') + "\n", false,
                       "[Setting]\nbChinese=0\n"},
        BadContentCase{"TenMegabyteLine", "[Setting]\nbChinese=0\n" + kHugeLine + "\n", false,
                       "[Setting]\nbChinese=0\n" + kHugeLine + "\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnwritableCase {
    const char* name;
    const char* executable; ///< relative to the test folder
    const char* blocker;    ///< a file created in place of the folder, or nullptr
    const char* ini;        ///< the settings path that cannot be written
};

class UnwritableFolder : public SettingsFile,
                         public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableFolder, RunsNormallyAndReportsTheFailedWriteOnceAtTheEnd) {
    const UnwritableCase& c = GetParam();
    if (c.blocker != nullptr)
        WriteTestFile(Path(QString::fromLatin1(c.blocker)), "not a folder");
    UseExecutable(QString::fromLatin1(c.executable));
    const QString ini = Path(QString::fromLatin1(c.ini));
    Open();
    EXPECT_EQ(Caption("LblS0"), QStringLiteral("初始位置S0(m)"));
    Choose("MnuEnglish");
    EXPECT_EQ(Caption("LblS0"), QStringLiteral("Init positon S0(m)"));

    // The catcher is created before End because the error box opens while the window is being
    // destroyed.
    ModalCatcher catcher;
    End();
    // Waits for one modal, up to the limit of 1000, then requires exactly one box: a single
    // Critical error with one button, the application title and the full ini path.
    catcher.WaitFor(1, 1000);
    ASSERT_EQ(catcher.Seen().size(), 1u);
    const testing::SeenModal& box = catcher.Seen()[0];
    EXPECT_EQ(box.text, QStringLiteral("Unable to write to ") + ini + QStringLiteral("."));
    EXPECT_EQ(box.title, VelomatApplication::Title());
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttonCount, 1);
    // The failed write leaves no file behind.
    EXPECT_FALSE(QFile::exists(ini));
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableFolder,
                         ::testing::Values(UnwritableCase{"MissingFolder", "gone/velomat", nullptr,
                                                          "gone/velomat.ini"},
                                           UnwritableCase{"FileInPlaceOfFolder", "bin/velomat",
                                                          "bin", "bin/velomat.ini"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, ReadOnlyFolderKeepsTheStoredChoice) {
    // Skipped for root, which can write into a folder whose write permission is removed.
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes into read-only folders";
    WriteTestFile(Path(), "[Setting]\nbChinese=0\n");
    // The folder keeps only read and execute for its owner, so the ini can be read but not
    // replaced.
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner));
    Open();
    EXPECT_EQ(Caption("LblS0"), QStringLiteral("Init positon S0(m)"));
    Choose("MnuChinese");
    ModalCatcher catcher;
    End();
    catcher.WaitFor(1, 1000);
    // Write permission is restored before any assertion can return early, so the temporary folder
    // can still be removed afterwards.
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(catcher.Seen()[0].text, QStringLiteral("Unable to write to ") + Path() + ".");
    EXPECT_EQ(ReadTestFile(Path()), QByteArray("[Setting]\nbChinese=0\n"));
}

// The real program, copied so that it looks for its settings beside the copy, killed while
// it runs: however far it got, the file is left as it was.
class KilledProgram : public SettingsFile {
protected:
    QString CopyProgram() {
        const QString exe = Path(QStringLiteral("velomat"));
        // The copy is made inside the test folder, so the program looks for its settings beside
        // the copy.
        EXPECT_TRUE(QFile::copy(QStringLiteral(VELOMAT_EXE), exe));
        return exe;
    }
    void RunAndKill(const QString& exe) {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program start its window without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(dir_.path());
        program.start(exe, {});
        ASSERT_TRUE(program.waitForStarted(10000));
        // Give it time to read its settings and reach its message loop; the outcome must be
        // the same wherever the kill finds it.
        QTest::qWait(1500);
        // The program must still be running, or the test would check a normal end instead of a
        // kill.
        ASSERT_EQ(program.state(), QProcess::Running) << "the program ended by itself";
        program.kill();
        ASSERT_TRUE(program.waitForFinished(10000));
        // A killed process reports CrashExit, which confirms that the run did not end normally.
        EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    }
};

TEST_F(KilledProgram, StoresNothing) {
    const QString exe = CopyProgram();
    const QByteArray before = "[Setting]\nbChinese=0\n; untouched\n";
    WriteTestFile(Path(), before);
    RunAndKill(exe);
    // The kill leaves the earlier file byte for byte, including its trailing comment.
    EXPECT_EQ(ReadTestFile(Path()), before);
}

TEST_F(KilledProgram, CreatesNoFile) {
    const QString exe = CopyProgram();
    RunAndKill(exe);
    // With no file present before the run, the kill leaves none behind.
    EXPECT_FALSE(QFile::exists(Path()));
}

} // namespace
} // namespace velomat
