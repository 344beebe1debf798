// The settings file on disk: odd content is read without harm, a write keeps the rest of the
// file, and a write that cannot be made leaves the file as it was.
#include "settings/IniFile.h"
#include "support/OddFolderNames.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

#ifdef Q_OS_UNIX
#include "support/FileSizeLimit.h"

#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velomat {
namespace {

using testing::ReadTestFile;
using testing::RunningAsRoot;
using testing::WriteTestFile;

using namespace std::string_literals;

// Each test gets its own fresh temporary folder, which is removed with its contents when the
// fixture is destroyed. Every test works on the one key bChinese in section Setting.
class IniFileTest : public ::testing::Test {
protected:
    // Asserting here stops the test before any file call runs against an invalid folder path.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // The default is the settings file. Other names build sibling or nested paths inside the same
    // temporary folder.
    QString Path(const QString& name = QStringLiteral("velomat.ini")) const {
        return dir_.filePath(name);
    }
    std::string Read(const QString& path) const {
        return ReadIniFileValue(path, "Setting", "bChinese");
    }
    bool Write(const QString& path, const char* value) const {
        return WriteIniFileValue(path, "Setting", "bChinese", value);
    }
    // Only the settings file may be left in the folder: no temporary file after a write.
    QStringList Entries() const {
        // Hidden is included so that a leftover dot-file from a write would be listed. "." and
        // ".." are left out, so a clean folder gives exactly the names the test created.
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
};

// With no file, reading yields an empty string. The first write creates the file with LF line ends
// and just the one section and key.
TEST_F(IniFileTest, MissingFileReadsEmptyAndIsCreated) {
    EXPECT_EQ(Read(Path()), "");
    ASSERT_TRUE(Write(Path(), "1"));
    EXPECT_EQ(ReadTestFile(Path()), QByteArray("[Setting]\nbChinese=1\n"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("velomat.ini")});
}

// The read matches "[SETTING]" and " bchinese " in any case with blanks trimmed, so the expected
// file differs from the original only in that one digit. The "[Other]" section keeps its own
// bChinese.
TEST_F(IniFileTest, OtherSectionsCommentsAndLineEndsSurvive) {
    // A hand-edited file: CRLF and LF mixed, a GBK comment, a value with blanks.
    const QByteArray before = "; \xC9\xE8\xD6\xC3 settings\r\n"
                              "[Window]\r\nLeft=10\r\n\r\n"
                              "[SETTING]\n  bchinese =  1  \r\n; tail comment\r\n"
                              "[Other]\r\nbChinese=1\r\n";
    // The file is written as raw bytes, so the mixed line ends and the non-ASCII comment reach the
    // reader unchanged.
    WriteTestFile(Path(), before);
    EXPECT_EQ(Read(Path()), "1");
    ASSERT_TRUE(Write(Path(), "0"));
    QByteArray after = before;
    after.replace("bchinese =  1", "bchinese =  0");
    EXPECT_EQ(ReadTestFile(Path()), after);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("velomat.ini")});
}

TEST_F(IniFileTest, TenMegabyteLineIsReadAndKept) {
    // The line of over 10 MiB without any line end sits between the two sections. A reader or
    // writer with a line-length cap would fail here or cut the line.
    const QByteArray before = "[Setting]\nbChinese=0\n" + QByteArray(10 * 1024 * 1024, 'x') +
                              "\n[Other]\nkey=" + QByteArray(3000, '9') + "\n";
    WriteTestFile(Path(), before);
    EXPECT_EQ(Read(Path()), "0");
    ASSERT_TRUE(Write(Path(), "1"));
    QByteArray after = before;
    // "[Setting]\nbChinese=" is 19 bytes, so index 19 holds the old '0', the single byte the write
    // may change.
    after[19] = '1';
    EXPECT_EQ(ReadTestFile(Path()), after);
}

TEST_F(IniFileTest, LongValueIsReadWhole) {
    const QByteArray value = QByteArray(2999, '0') + "1";
    // The value is 3000 characters long, so a reader with a short fixed buffer would cut it.
    WriteTestFile(Path(), "[Setting]\nbChinese=" + value + "\n");
    EXPECT_EQ(Read(Path()), value.toStdString());
}

TEST_F(IniFileTest, RandomBinaryFilesAreReadAndKept) {
    // The seed is fixed, so the 20 rounds of 4096 random bytes are the same on every run and a
    // failure reproduces.
    std::mt19937 rng(4242);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20; ++round) {
        QByteArray before(4096, '\0');
        for (char& c : before)
            c = static_cast<char>(byte(rng));
        WriteTestFile(Path(), before);
        const std::string old = Read(Path());
        ASSERT_TRUE(Write(Path(), "0"));
        const QByteArray after = ReadTestFile(Path());
        // Random bytes almost never hold the key: the file only grows by the new section.
        if (old.empty()) {
            ASSERT_TRUE(after.startsWith(before));
        }
        // Whatever the bytes were, reading after the write must give back the value just written.
        ASSERT_EQ(Read(Path()), "0");
    }
}

// A folder occupying the settings path reads as empty. The write must fail instead of removing or
// replacing it.
TEST_F(IniFileTest, FolderAtTheSettingsPathIsNotTouched) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("velomat.ini")));
    EXPECT_EQ(Read(Path()), "");
    EXPECT_FALSE(Write(Path(), "1"));
    EXPECT_TRUE(QFileInfo(Path()).isDir());
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("velomat.ini")});
}

// The write must fail rather than create the missing parent folder.
TEST_F(IniFileTest, MissingFolderFailsWithoutCreatingIt) {
    const QString path = Path(QStringLiteral("missing/velomat.ini"));
    EXPECT_EQ(Read(path), "");
    EXPECT_FALSE(Write(path, "1"));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("missing"))));
}

// 'bin' is an ordinary file, so no path beneath it can be opened. Its content must come through
// unchanged.
TEST_F(IniFileTest, FileInPlaceOfTheFolderFails) {
    WriteTestFile(Path(QStringLiteral("bin")), "not a folder");
    const QString path = Path(QStringLiteral("bin/velomat.ini"));
    EXPECT_EQ(Read(path), "");
    EXPECT_FALSE(Write(path, "1"));
    EXPECT_EQ(ReadTestFile(Path(QStringLiteral("bin"))), QByteArray("not a folder"));
}

// kMaxIniFileSize comes from the settings code. At one byte over it, the file reads as empty even
// though its first bytes hold a valid key, and the write refuses rather than rewriting it.
TEST_F(IniFileTest, OversizedFileIsNeitherReadNorReplaced) {
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Setting]\nbChinese=0\n");
        ASSERT_TRUE(file.resize(kMaxIniFileSize + 1)); // sparse: cheap on disk
    }
    EXPECT_EQ(Read(Path()), "");
    EXPECT_FALSE(Write(Path(), "1"));
    EXPECT_EQ(QFileInfo(Path()).size(), kMaxIniFileSize + 1);
    EXPECT_TRUE(ReadTestFile(Path()).startsWith("[Setting]\nbChinese=0\n"));
}

TEST_F(IniFileTest, ReadOnlyFolderKeepsTheFile) {
    // Root ignores the folder's permission bits, so the failure this test expects could not
    // happen.
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes into read-only folders";
    WriteTestFile(Path(), "[Setting]\nbChinese=0\n; mine\n");
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner));
    // The result is kept and write permission is restored before any check. That way the temporary
    // folder can still be emptied at cleanup even when an expectation fails.
    const bool written = Write(Path(), "1");
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadTestFile(Path()), QByteArray("[Setting]\nbChinese=0\n; mine\n"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("velomat.ini")});
}

// Without read permission the rest of the file cannot be kept. The write must therefore fail
// instead of replacing the file with only the new key.
TEST_F(IniFileTest, UnreadableFileIsNotReplaced) {
    if (RunningAsRoot())
        GTEST_SKIP() << "root reads files without read permission";
    WriteTestFile(Path(), "[Other]\nx=1\n[Setting]\nbChinese=0\n");
    ASSERT_TRUE(QFile::setPermissions(Path(), QFile::WriteOwner));
    EXPECT_EQ(Read(Path()), "");
    EXPECT_FALSE(Write(Path(), "1"));
    // Read permission is given back so that the content can be checked and the file removed.
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(ReadTestFile(Path()), QByteArray("[Other]\nx=1\n[Setting]\nbChinese=0\n"));
}

TEST_F(IniFileTest, Utf16FileIsReadAndWrittenInItsOwnEncoding) {
    // "[Setting]\r\nbChinese=0\r\n" after a byte order mark, little-endian: each ASCII
    // character is its byte and a zero byte.
    const QByteArray before = QByteArray("\xFF\xFE[\0S\0e\0t\0t\0i\0n\0g\0]\0\r\0\n\0"
                                         "b\0C\0h\0i\0n\0e\0s\0e\0=\0000\0\r\0\n\0",
                                         48);
    WriteTestFile(Path(), before);
    EXPECT_EQ(Read(Path()), "0");
    ASSERT_TRUE(Write(Path(), "1"));
    QByteArray after = before;
    // The two-byte mark plus 20 characters of two bytes each ("[Setting]\r\nbChinese=") put the
    // value's first byte at offset 2 + 40 = 42.
    after[42] = '1';
    EXPECT_EQ(ReadTestFile(Path()), after);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("velomat.ini")});
}

#ifdef Q_OS_UNIX
// Reading a read-only file still works. The write must fail and leave neither a changed file nor a
// second file beside it.
TEST_F(IniFileTest, ReadOnlyFileIsNotReplaced) {
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes read-only files";
    WriteTestFile(Path(), "[Setting]\nbChinese=0\n");
    ASSERT_TRUE(QFile::setPermissions(Path(), QFile::ReadOwner));
    EXPECT_EQ(Read(Path()), "0");
    EXPECT_FALSE(Write(Path(), "1"));
    EXPECT_EQ(ReadTestFile(Path()), QByteArray("[Setting]\nbChinese=0\n"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("velomat.ini")});
}

TEST_F(IniFileTest, WriteCutShortByAFileSizeLimitKeepsTheFile) {
    // The existing content is over 4000 bytes, far above the 1000 passed to the limit.
    const QByteArray before = "[Setting]\nbChinese=0\n; " + QByteArray(4000, 'x') + "\n";
    WriteTestFile(Path(), before);
    bool written = true;
    {
        // The limit applies only inside this block, so the checks below run without it.
        testing::FileSizeLimit limit(1000);
        written = Write(Path(), "1");
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadTestFile(Path()), before);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("velomat.ini")});
}

TEST_F(IniFileTest, SymbolicLinkStaysAndItsTargetIsWritten) {
    WriteTestFile(Path(QStringLiteral("shared.ini")), "[Setting]\nbChinese=0\n");
    // The link target is relative, so it resolves to shared.ini in the same folder as the link.
    ASSERT_EQ(::symlink("shared.ini", QFile::encodeName(Path()).constData()), 0);
    EXPECT_EQ(Read(Path()), "0");
    ASSERT_TRUE(Write(Path(), "1"));
    // The link itself must stay a link. Only its target gets the new content.
    EXPECT_TRUE(QFileInfo(Path()).isSymLink());
    EXPECT_EQ(ReadTestFile(Path(QStringLiteral("shared.ini"))),
              QByteArray("[Setting]\nbChinese=1\n"));
    // Two entries are expected: the link and its target, with no extra file left behind.
    EXPECT_EQ(Entries().size(), 2);
}

TEST_F(IniFileTest, ReplacedFileKeepsItsPermissions) {
    WriteTestFile(Path(), "[Setting]\nbChinese=0\n");
    // The test sets this mode itself, so the check below shows whether the write carried the
    // permissions over to the rewritten file.
    ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), 0640), 0);
    ASSERT_TRUE(Write(Path(), "1"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(Path()).constData(), &info), 0);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits of st_mode.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Folders whose names text cannot carry: the file is found and replaced by its bytes.
class IniFileInOddFolder : public IniFileTest,
                           public ::testing::WithParamInterface<testing::OddFolderName> {};

TEST_P(IniFileInOddFolder, IsReadAndWrittenByItsBytes) {
    // The path is built as raw bytes with encodeName, so the calls below receive the folder name
    // exactly as stored on disk.
    const QByteArray folder = QFile::encodeName(dir_.path()) + '/' + GetParam().bytes;
    const QByteArray path = folder + "/velomat.ini";
    testing::MakeTestFolder(folder);
    EXPECT_EQ(ReadIniFileValue(path, "Setting", "bChinese"), "");
    ASSERT_TRUE(WriteIniFileValue(path, "Setting", "bChinese", "0"));
    EXPECT_EQ(ReadIniFileValue(path, "Setting", "bChinese"), "0");
    ASSERT_TRUE(WriteIniFileValue(path, "Setting", "bChinese", "1"));
    EXPECT_EQ(ReadTestFile(path), QByteArray("[Setting]\nbChinese=1\n"));
    EXPECT_EQ(testing::FolderEntries(folder), std::vector<QByteArray>{"velomat.ini"});
    // A missing subfolder under the odd folder must fail here as it does with ordinary names.
    EXPECT_FALSE(WriteIniFileValue(folder + "/missing/velomat.ini", "Setting", "bChinese", "1"));
}

// Each instance is named after its name field. gtest requires these names to be unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Folders, IniFileInOddFolder, ::testing::ValuesIn(testing::kOddFolderNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, PipeAtTheSettingsPathDoesNotBlock) {
    // Opening a FIFO for reading normally waits until a writer opens it. If either call opened it
    // that way the test would hang, so both must return, with an empty read and a failed write.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path()).constData(), 0600), 0);
    EXPECT_EQ(Read(Path()), "");
    EXPECT_FALSE(Write(Path(), "1"));
}
#endif

} // namespace
} // namespace velomat
