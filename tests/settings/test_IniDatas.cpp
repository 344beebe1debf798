// The settings object: where it looks, what it reads at construction, what it writes when
// destroyed, and how a failed write is reported without escaping the destructor.
#include "motion/Errors.h"
#include "settings/ExecutablePath.h"
#include "settings/PathBytes.h"
#include "settings/Uinidatas.h"
#include "support/OddFolderNames.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace velomat {
namespace {

using testing::ReadTestFile;
using testing::WriteTestFile;

// Each test points the executable path at a name inside its own temporary folder. TIniDatas then
// reads and writes the .ini file beside that name. TearDown passes an empty path so the override
// does not outlive the test.
class IniDatasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The executable itself is never created; only its path decides where the settings file is
        // looked for.
        UseExecutable(QStringLiteral("velomat"));
    }
    void TearDown() override { OverrideExecutablePath(QString()); }

    void UseExecutable(const QString& relative) { OverrideExecutablePath(dir_.filePath(relative)); }
    QString Path(const QString& relative) const { return dir_.filePath(relative); }

    QTemporaryDir dir_;
};

// The file holds 0, so the constructor reads false. SetDefaults then empties FileName and sets
// bChinese back to true.
TEST_F(IniDatasTest, SetDefaultsClearsTheNameAndChoosesChinese) {
    WriteTestFile(Path(QStringLiteral("velomat.ini")), "[Setting]\nbChinese=0\n");
    TIniDatas settings;
    ASSERT_FALSE(settings.bChinese);
    settings.SetDefaults();
    EXPECT_TRUE(settings.FileName.isEmpty());
    EXPECT_TRUE(settings.bChinese);
    // The destructor writes to FileName, as the later tests show. Setting it back to the file that
    // was read gives that write a real target.
    settings.FileName = PathToBytes(Path(QStringLiteral("velomat.ini"))); // write where it read
}

// Construction without a file creates nothing. The file appears only when the object is destroyed,
// and it holds the default.
TEST_F(IniDatasTest, NoFileGivesChineseAndTheEndWritesOne) {
    {
        TIniDatas settings;
        EXPECT_EQ(settings.FileName, PathToBytes(Path(QStringLiteral("velomat.ini"))));
        EXPECT_TRUE(settings.bChinese);
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("velomat.ini")))); // nothing yet
    }
    EXPECT_EQ(ReadTestFile(Path(QStringLiteral("velomat.ini"))),
              QByteArray("[Setting]\nbChinese=1\n"));
}

// Whatever the field holds at destruction is what gets saved. A new object reads it back.
TEST_F(IniDatasTest, ChoiceMadeDuringTheRunIsStoredAndReadNextTime) {
    {
        TIniDatas settings;
        settings.bChinese = false;
    }
    EXPECT_EQ(ReadTestFile(Path(QStringLiteral("velomat.ini"))),
              QByteArray("[Setting]\nbChinese=0\n"));
    TIniDatas next;
    EXPECT_FALSE(next.bChinese);
}

// Only the last suffix of the executable's name is replaced: "速度 计算.v2.bin" gives "速度 计算.v2.ini".
// That file sits in the same folder, whose name has a space and a dot.
TEST_F(IniDatasTest, UnicodePathsWithSpacesAndSeveralDots) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("运动 学.1")));
    UseExecutable(QStringLiteral("运动 学.1/速度 计算.v2.bin"));
    const QString ini = Path(QStringLiteral("运动 学.1/速度 计算.v2.ini"));
    WriteTestFile(ini, "[Setting]\nbChinese=0\n");
    {
        TIniDatas settings;
        EXPECT_EQ(settings.FileName, PathToBytes(ini));
        EXPECT_FALSE(settings.bChinese);
        settings.bChinese = true;
    }
    EXPECT_EQ(ReadTestFile(ini), QByteArray("[Setting]\nbChinese=1\n"));
}

// Each executable path has its own settings file: "calc" uses calc.ini and "copy/velomat" uses
// copy/velomat.ini. Neither file exists, so both default to Chinese and write their own file. The
// velomat.ini beside them keeps its 0 untouched.
TEST_F(IniDatasTest, RenamedOrMovedExecutableUsesItsOwnFile) {
    WriteTestFile(Path(QStringLiteral("velomat.ini")), "[Setting]\nbChinese=0\n");
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("copy")));
    for (const QString& exe : {QStringLiteral("calc"), QStringLiteral("copy/velomat")}) {
        UseExecutable(exe);
        TIniDatas settings;
        EXPECT_TRUE(settings.bChinese) << exe.toStdString();
    }
    EXPECT_EQ(ReadTestFile(Path(QStringLiteral("velomat.ini"))),
              QByteArray("[Setting]\nbChinese=0\n"));
    EXPECT_EQ(ReadTestFile(Path(QStringLiteral("calc.ini"))),
              QByteArray("[Setting]\nbChinese=1\n"));
    EXPECT_EQ(ReadTestFile(Path(QStringLiteral("copy/velomat.ini"))),
              QByteArray("[Setting]\nbChinese=1\n"));
}

TEST_F(IniDatasTest, LongValueIsConvertedWhole) {
    // 2,999 zeros and a 1: the number one, whatever its length.
    WriteTestFile(Path(QStringLiteral("velomat.ini")),
                  "[Setting]\nbChinese=" + QByteArray(2999, '0') + "1\n");
    {
        TIniDatas settings;
        EXPECT_TRUE(settings.bChinese);
    }
    // Without a final newline, 3000 zeros still read as the number zero, so bChinese is false.
    WriteTestFile(Path(QStringLiteral("velomat.ini")),
                  "[Setting]\nbChinese=" + QByteArray(3000, '0'));
    TIniDatas settings;
    EXPECT_FALSE(settings.bChinese);
}

// Save throws the error directly, unlike the destructor. Because "missing" does not exist, the
// write fails, and the message names the .ini path.
TEST_F(IniDatasTest, SaveThrowsTheWriteErrorWithThePath) {
    UseExecutable(QStringLiteral("missing/velomat"));
    TIniDatas settings;
    try {
        settings.Save();
        ADD_FAILURE() << "Save did not throw";
    } catch (const Exception& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Unable to write to " +
                      Path(QStringLiteral("missing/velomat.ini")).toStdString());
    }
}

TEST_F(IniDatasTest, FailedWriteAtTheEndIsReportedOnce) {
    // A plain file named "bin" stands where the folder should be, so writing bin/velomat.ini
    // fails.
    WriteTestFile(Path(QStringLiteral("bin")), "a file where the folder should be");
    UseExecutable(QStringLiteral("bin/velomat"));
    std::vector<std::string> reported;
    {
        TIniDatas settings;
        EXPECT_TRUE(settings.bChinese);
        // A reporter set after construction is still the one called at destruction: exactly once,
        // with the message Save would throw.
        settings.OnSaveFailure = [&](const Exception& error) {
            reported.emplace_back(error.what());
        };
    }
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0],
              "Unable to write to " + Path(QStringLiteral("bin/velomat.ini")).toStdString());
}

// With no reporter, or with a reporter that throws, the failed write at destruction must not
// propagate out of the destructor.
TEST_F(IniDatasTest, FailedWriteWithoutReporterOrWithFailingReporterDoesNotEscape) {
    UseExecutable(QStringLiteral("missing/velomat"));
    EXPECT_NO_THROW({ TIniDatas settings; });
    EXPECT_NO_THROW({
        TIniDatas settings;
        settings.OnSaveFailure = [](const Exception&) { throw std::runtime_error("reporter"); };
    });
}

#ifdef Q_OS_UNIX
// Folders named in bytes that are not valid UTF-8 (archives unpacked from Windows leave such
// names) or with spaces, quotes and a line break: the file beside the executable is read and
// written all the same, checked here by the folder's own bytes.
class OddFolder : public IniDatasTest,
                  public ::testing::WithParamInterface<testing::OddFolderName> {
protected:
    // The test folder's path in bytes, followed by this case's raw name bytes. Those bytes may not
    // be valid UTF-8, so the path is built as bytes rather than QString.
    QByteArray Folder() const { return PathToBytes(dir_.path()) + '/' + GetParam().bytes; }
    // The same path as the text a message shows, using the case's display form in place of its raw
    // bytes.
    QString Shown(const char* name) const {
        return dir_.path() + u'/' + QString::fromUtf16(GetParam().shown) + u'/' +
               QString::fromLatin1(name);
    }
};

// The executable "velomat.v2" maps to velomat.ini. The comment line before the section is kept and
// only the value changes. The folder must end with no file besides velomat.ini.
TEST_P(OddFolder, SettingsFileBesideTheProgramIsReadAndWritten) {
    testing::MakeTestFolder(Folder());
    OverrideExecutablePathBytes(Folder() + "/velomat.v2");
    WriteTestFile(Folder() + "/velomat.ini", "; mine\n[Setting]\nbChinese=0\n");
    {
        TIniDatas settings;
        EXPECT_EQ(settings.FileName, Folder() + "/velomat.ini");
        EXPECT_FALSE(settings.bChinese);
        settings.bChinese = true;
    }
    EXPECT_EQ(ReadTestFile(Folder() + "/velomat.ini"),
              QByteArray("; mine\n[Setting]\nbChinese=1\n"));
    EXPECT_EQ(testing::FolderEntries(Folder()), std::vector<QByteArray>{"velomat.ini"});
}

// With no file at first, the default is read and the changed value written. The new file must be
// the folder's only entry.
TEST_P(OddFolder, FirstRunCreatesTheFileThere) {
    testing::MakeTestFolder(Folder());
    OverrideExecutablePathBytes(Folder() + "/velomat");
    {
        TIniDatas settings;
        EXPECT_TRUE(settings.bChinese);
        settings.bChinese = false;
    }
    EXPECT_EQ(ReadTestFile(Folder() + "/velomat.ini"), QByteArray("[Setting]\nbChinese=0\n"));
    EXPECT_EQ(testing::FolderEntries(Folder()), std::vector<QByteArray>{"velomat.ini"});
}

// The write fails because the folder is missing. The message must show the path with the folder's
// display name, not its raw bytes.
TEST_P(OddFolder, FailedWriteShowsThePathAsText) {
    OverrideExecutablePathBytes(Folder() + "/velomat"); // the folder is never made
    std::vector<std::string> reported;
    {
        TIniDatas settings;
        settings.OnSaveFailure = [&](const Exception& error) {
            reported.emplace_back(error.what());
        };
    }
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], "Unable to write to " + Shown("velomat.ini").toStdString());
}

// One instance per entry of kOddFolderNames, each named by that entry's name field.
INSTANTIATE_TEST_SUITE_P(Folders, OddFolder, ::testing::ValuesIn(testing::kOddFolderNames),
                         [](const auto& info) { return std::string(info.param.name); });
#endif

} // namespace
} // namespace velomat
