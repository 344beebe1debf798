// Result files that cannot be written or read: the messages, and that nothing is lost.
#include "ResultAreaFixture.h"
#include "results/ResultFile.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace velomat {
namespace {

using SafetyTest = testing::ResultAreaTest;
using testing::FileSizeLimit;
using testing::ReadTestFile;
using testing::RunningAsRoot;
using testing::WriteTestFile;

// Bytes written before a save, so a test can check that a refused or failed save leaves the old
// file exactly as it was.
const QByteArray kOldContent = "the file that was there before\n";

// The exact text a CannotCreateFileError must carry; the path is quoted as given, so the message
// names the file the user chose.
std::string CannotCreate(const QString& path) {
    return "Cannot create file " + path.toStdString();
}
// The exact text a CannotOpenFileError must carry, built the same way as CannotCreate.
std::string CannotOpen(const QString& path) {
    return "Cannot open file " + path.toStdString();
}

// A failed load must throw before touching the area, so the single starting line checked by
// Lines() is still the only content.
TEST_F(SafetyTest, LoadingAMissingFileNamesItsPathAndKeepsTheArea) {
    const QString path = Path(QStringLiteral("no such file.txt"));
    EXPECT_EQ(MessageOf<CannotOpenFileError>([&] { area_.LoadArea(path); }), CannotOpen(path));
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("就绪Ready")});
}

// A folder exists but is not a file, so loading it must fail with the same open message as a
// missing path.
TEST_F(SafetyTest, LoadingAFolderIsRefused) {
    const QString path = Path(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_EQ(MessageOf<CannotOpenFileError>([&] { area_.LoadArea(path); }), CannotOpen(path));
}

TEST_F(SafetyTest, SavingIntoAMissingFolderNamesThePath) {
    // The parent folder does not exist; the check after the save proves the save creates no
    // folders on the way.
    const QString path = Path(QStringLiteral("missing/result.txt"));
    EXPECT_EQ(MessageOf<CannotCreateFileError>([&] { area_.SaveArea(path); }), CannotCreate(path));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("missing"))));
}

TEST_F(SafetyTest, SavingOntoAFolderNameIsRefused) {
    const QString path = Path(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(path));
    // The folder must still be a folder afterwards, so the refused save neither removed nor
    // replaced it.
    EXPECT_EQ(MessageOf<CannotCreateFileError>([&] { area_.SaveArea(path); }), CannotCreate(path));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// Unlike the permission tests below, this one does not skip for the superuser, because the refusal
// comes from the file system and not from modes.
TEST_F(SafetyTest, SavingIntoAFolderNoOneMayWriteIsRefused) {
    // The process file system takes no new files, not even from the superuser.
    if (!QFileInfo(QStringLiteral("/proc/self")).exists())
        GTEST_SKIP() << "no /proc on this system";
    const QString path = QStringLiteral("/proc/velomat-result.txt");
    EXPECT_EQ(MessageOf<CannotCreateFileError>([&] { area_.SaveArea(path); }), CannotCreate(path));
}

#ifdef Q_OS_UNIX

// Mode 0555 removes write permission from the folder for everyone; the second chmod gives it back
// so the test's temporary folder can be removed afterwards.
TEST_F(SafetyTest, SavingIntoAFolderWithoutWritePermissionIsRefused) {
    if (RunningAsRoot())
        GTEST_SKIP() << "the superuser writes into folders whatever their permissions";
    const QString folder = Path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const QString path = folder + QStringLiteral("/result.txt");
    EXPECT_EQ(MessageOf<CannotCreateFileError>([&] { area_.SaveArea(path); }), CannotCreate(path));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

// The folder refuses new entries but the file itself is writable, so a save can only succeed by
// writing into the existing file rather than creating another file beside it.
TEST_F(SafetyTest, AWritableFileInAFolderWithoutWritePermissionIsWrittenInPlace) {
    if (RunningAsRoot())
        GTEST_SKIP() << "the superuser writes into folders whatever their permissions";
    const QString folder = Path(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/result.txt");
    WriteTestFile(path, kOldContent);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    // Saved while the folder is still locked; permissions are restored before the checks so a
    // failed expectation cannot leave the folder unremovable.
    area_.SaveArea(path);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // The content now starts like an RTF document, so the new content really replaced the old
    // text.
    EXPECT_TRUE(ReadTestFile(path).startsWith("{\\rtf1"));
    // Hidden entries are listed too, so a dot-named temporary file left in the folder would also
    // fail this check.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("result.txt")});
}

// The folder stays writable and only the file's own mode 0444 forbids writing; the save must still
// be refused and the old bytes kept.
TEST_F(SafetyTest, SavingOverAReadOnlyFileIsRefusedAndKeepsIt) {
    if (RunningAsRoot())
        GTEST_SKIP() << "the superuser may write read-only files";
    const QString path = Path(QStringLiteral("readonly.txt"));
    WriteTestFile(path, kOldContent);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    EXPECT_EQ(MessageOf<CannotCreateFileError>([&] { area_.SaveArea(path); }), CannotCreate(path));
    EXPECT_EQ(ReadTestFile(path), kOldContent);
}

// Opening a FIFO for reading blocks until a writer appears, so both directions must be refused
// instead of opened; the final stat shows the path is still a FIFO and was not replaced by a
// regular file.
TEST_F(SafetyTest, APipeIsNeitherReplacedNorReadFrom) {
    const QString path = Path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    EXPECT_EQ(MessageOf<CannotCreateFileError>([&] { area_.SaveArea(path); }), CannotCreate(path));
    EXPECT_EQ(MessageOf<CannotOpenFileError>([&] { area_.LoadArea(path); }), CannotOpen(path));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// Each line is 24 characters plus its decimal index, about 50 KB for the 2000 lines, far above the
// 4096-byte limit, so the write fails partway through the document.
TEST_F(SafetyTest, AWriteThatFailsPartWayIsReportedAndKeepsTheOldFile) {
    const QString path = Path(QStringLiteral("result.txt"));
    WriteTestFile(path, kOldContent);
    area_.ClearArea();
    for (int i = 0; i < 2000; ++i)
        area_.AppendLine("ID:" + std::to_string(i) + ",T=1234.56,Vt=1235.56");
    {
        // Scoped to this block so the limit is gone before the second save below.
        const FileSizeLimit limit(4096);
        EXPECT_EQ(MessageOf<SaveStreamError>([&] { area_.SaveArea(path); }),
                  "Failed to Save Stream");
    }
    // A failed save must leave both the old content and no half-written extra file.
    EXPECT_EQ(ReadTestFile(path), kOldContent);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("result.txt")})
        << "no temporary file is left behind";
    area_.SaveArea(path); // without the limit the same save succeeds
    EXPECT_TRUE(ReadTestFile(path).startsWith("{\\rtf1"));
}

/// A file opened separately and locked with flock(2), as another program would hold it.
class FlockHolder {
public:
    // Opens the file with its own descriptor and tries the lock with LOCK_NB, so the constructor
    // never waits; Locked() is false if either the open or the flock failed, and the tests assert
    // it first.
    FlockHolder(const QString& path, int operation)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR)) {
        locked_ = fd_ >= 0 && ::flock(fd_, operation | LOCK_NB) == 0;
    }
    // Closing the descriptor releases the flock, so the lock lasts exactly as long as the holder.
    ~FlockHolder() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Copying is disabled so the one descriptor is closed only once.
    FlockHolder(const FlockHolder&) = delete;
    FlockHolder& operator=(const FlockHolder&) = delete;
    bool Locked() const { return locked_; }

private:
    // Negative when open failed; the destructor then closes nothing.
    int fd_;
    bool locked_ = false;
};

// While another descriptor holds an exclusive flock, loading and saving are both refused, the file
// keeps its bytes and the area keeps its starting line.
TEST_F(SafetyTest, AFileLockedExclusivelyByAnotherProgramIsNeitherLoadedNorReplaced) {
    const QString path = Path(QStringLiteral("busy.txt"));
    WriteTestFile(path, kOldContent);
    const FlockHolder other(path, LOCK_EX);
    ASSERT_TRUE(other.Locked());
    EXPECT_EQ(MessageOf<CannotOpenFileError>([&] { area_.LoadArea(path); }), CannotOpen(path));
    EXPECT_EQ(MessageOf<CannotCreateFileError>([&] { area_.SaveArea(path); }), CannotCreate(path));
    EXPECT_EQ(ReadTestFile(path), kOldContent);
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("就绪Ready")});
}

// A shared lock still allows reading, so the load succeeds, but replacing the file is refused and
// its bytes stay unchanged.
TEST_F(SafetyTest, AFileAnotherProgramReadsMayBeLoadedButNotReplaced) {
    const QString path = Path(QStringLiteral("shared.txt"));
    WriteTestFile(path, kOldContent);
    const FlockHolder other(path, LOCK_SH);
    ASSERT_TRUE(other.Locked());
    EXPECT_NO_THROW(area_.LoadArea(path));
    EXPECT_EQ(MessageOf<CannotCreateFileError>([&] { area_.SaveArea(path); }), CannotCreate(path));
    EXPECT_EQ(ReadTestFile(path), kOldContent);
}

TEST_F(SafetyTest, AFileWithAnotherProcesssWriteRecordLockIsNotLoaded) {
    // Record locks belong to a process, so the holder must be another process.
    const QString path = Path(QStringLiteral("recordlock.txt"));
    WriteTestFile(path, kOldContent);
    const QByteArray native = QFile::encodeName(path);
    // The child writes one byte into this pipe to report whether it obtained the lock.
    int locked[2];
    // The child blocks reading this pipe, holding the lock until the parent closes the write end.
    int release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only async-signal-safe calls in the child.
        ::close(locked[0]);
        ::close(release[1]); // else the read below would never see the parent's close
        const int fd = ::open(native.constData(), O_RDWR);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        // The flock struct is zero-initialised, so l_start and l_len are zero and the write lock
        // covers the whole file; F_SETLK does not wait, and the reported byte is '1' only if the
        // open and the lock both succeeded.
        const char ok = (fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0) ? '1' : '0';
        (void)!::write(locked[1], &ok, 1);
        // The read returns end-of-file once the parent closes release[1]; _exit then ends the
        // child without running the test framework's exit handlers.
        char ignored;
        (void)!::read(release[0], &ignored, 1);
        ::_exit(0);
    }
    ::close(locked[1]);
    ::close(release[0]);
    // Starts as '0' so a short read cannot pass the check that follows.
    char ok = '0';
    ASSERT_EQ(::read(locked[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    EXPECT_EQ(MessageOf<CannotOpenFileError>([&] { area_.LoadArea(path); }), CannotOpen(path));
    EXPECT_EQ(MessageOf<CannotCreateFileError>([&] { area_.SaveArea(path); }), CannotCreate(path));
    ::close(release[1]);
    ::close(locked[0]);
    // Waiting for the child ensures its process, and with it the record lock, is gone before the
    // final load.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_NO_THROW(area_.LoadArea(path)) << "the lock went with the other process";
}

#endif // Q_OS_UNIX

// The file is one byte over kMaxResultFileBytes; the load must fail with LoadStreamError and leave
// both the lines and the capacity at their defaults.
TEST_F(SafetyTest, AFileTooLargeToLoadIsRefusedWithoutReadingIt) {
    const QString path = Path(QStringLiteral("huge.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kMaxResultFileBytes + 1)); // sparse: takes no disk space
    }
    EXPECT_EQ(MessageOf<LoadStreamError>([&] { area_.LoadArea(path); }), "Failed to Load Stream");
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("就绪Ready")});
    EXPECT_EQ(area_.Capacity(), ResultArea::DefaultCapacity);
}

#ifdef Q_OS_UNIX
// With umask 022 a newly created file requesting 0666 gets 0644, so the saved file must show 0644
// whatever mode its temporary file was written with; the old umask is restored before the checks.
TEST_F(SafetyTest, ANewFileIsReadableByOthersAsAnyNewFile) {
    // The temporary file the document is written to must not keep a private mode.
    const mode_t saved = ::umask(022);
    const QString path = Path(QStringLiteral("fresh.txt"));
    area_.SaveArea(path);
    ::umask(saved);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

// Mode 0664 differs from what umask 022 would give a new file, so a match after the save shows the
// old file's permissions were carried over.
TEST_F(SafetyTest, ReplacingAFileKeepsItsPermissions) {
    const QString path = Path(QStringLiteral("shared.txt"));
    WriteTestFile(path, kOldContent);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
    area_.SaveArea(path);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0664u);
}
#endif

} // namespace
} // namespace velomat
