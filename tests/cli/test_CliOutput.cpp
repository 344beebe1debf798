// velomat-cli's output: -o through a temporary file that replaces the target only when
// complete, failed writes (missing folder, read-only file, full disk, file-size limit, a flush
// to the disk that fails) with exit 1, a message and no partial file, and a pipe whose reader
// stops early.

#include "CliProcess.h"
#include "TempFolder.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace velomat {
namespace {

using testing::CliConditions;
using testing::CliResult;
using testing::ReadFile;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteFile;

using Args = std::vector<std::string>;

// Placed in a target before a run, so that a failed run can be shown to have left it unchanged
// byte for byte.
constexpr const char* kOld = "the file that was there\n";

/// The sample motion, rows from T1 0 to T2 in steps of 1: about 30 bytes a row.
Args Table(const std::string& t2, const std::string& format = "lines") {
    // With t2 "2" the rows are ID 0 at T=0 and ID 1 at T=1, as the symlink test below expects. The
    // format is one of lines, tsv, csv or json.
    return {"table", "--t1", "0", "--t2", t2,  "--dt",     "1",   "--s0",
            "1",     "--v0", "1", "--a",  "1", "--format", format};
}

// Takes args by value, so each call appends -o and the path to its own copy.
Args WithOutput(Args args, const std::string& path) {
    args.push_back("-o");
    args.push_back(path);
    return args;
}

// The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file type. The
// stat result is not checked: on failure the zeroed status gives 0.
unsigned ModeOf(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// For each format, the -o file must equal the piped output, with the UTF-8 byte order mark in
// front for csv only. The piped output itself never starts with the mark. Only run.out may remain,
// so no temporary file was left behind.
TEST(CliOutput, FileHoldsWhatStandardOutputGetsAndCsvStartsWithAByteOrderMark) {
    for (const char* format : {"lines", "tsv", "csv", "json"}) {
        SCOPED_TRACE(format);
        TempFolder folder;
        const std::string path = folder / "run.out";
        const CliResult piped = RunCli(Table("100", format));
        ASSERT_EQ(piped.exitCode, 0);
        const CliResult written = RunCli(WithOutput(Table("100", format), path));
        EXPECT_EQ(written.exitCode, 0);
        EXPECT_EQ(written.out, "");
        EXPECT_EQ(written.err, "");
        const std::string mark = std::string(format) == "csv" ? "\xEF\xBB\xBF" : "";
        EXPECT_EQ(ReadFile(path), mark + piped.out);
        EXPECT_EQ(piped.out.rfind("\xEF\xBB\xBF", 0), std::string::npos);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"run.out"});
    }
}

// After -o, "-" means standard output. The child inherits the working directory, so the test
// enters the temporary folder to show that no file named "-" appears there. It returns to the old
// directory before any check that could end the test.
TEST(CliOutput, DashIsStandardOutput) {
    TempFolder folder;
    const CliResult piped = RunCli(Table("5", "csv"));
    ASSERT_EQ(piped.exitCode, 0);
    char here[4096];
    ASSERT_NE(::getcwd(here, sizeof here), nullptr);
    // folder / "" is the folder's path with a trailing separator.
    ASSERT_EQ(::chdir(std::string(folder / "").c_str()), 0);
    const CliResult dashed = RunCli(WithOutput(Table("5", "csv"), "-"));
    ASSERT_EQ(::chdir(here), 0);
    EXPECT_EQ(dashed.exitCode, 0);
    EXPECT_EQ(dashed.err, "");
    EXPECT_EQ(dashed.out, piped.out) << "no byte order mark: it is standard output";
    EXPECT_TRUE(folder.Names().empty()) << "no file named -";
}

// Writing through a symlink must replace the contents of the file it points to, keep its mode
// 0640, and leave link.txt a link to run.txt.
TEST(CliOutput, ReplacesAFileKeepingItsPermissionsAndLinks) {
    TempFolder folder;
    const std::string path = folder / "run.txt";
    WriteFile(path, kOld);
    ::chmod(path.c_str(), 0640);
    const std::string link = folder / "link.txt";
    ASSERT_EQ(::symlink("run.txt", link.c_str()), 0);

    const CliResult result = RunCli(WithOutput(Table("2"), link));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(ReadFile(path), "ID:0,T=0,Vt=1,St=1\nID:1,T=1,Vt=2,St=2.5\n");
    EXPECT_EQ(ModeOf(path), 0640u);
    // Zero-filled and read one byte short: readlink writes no terminator, and it returns 7 for
    // "run.txt".
    char target[64] = {};
    EXPECT_EQ(::readlink(link.c_str(), target, sizeof target - 1), 7);
    EXPECT_STREQ(target, "run.txt");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link.txt", "run.txt"}));
}

// Each target fails before anything is written. The run gives exit 1 and the system's error text
// in the message. The read-only file must keep kOld and no new name may appear in the folder.
TEST(CliOutput, FilesThatCannotBeWrittenAreLeftAsTheyWere) {
    TempFolder folder;
    const std::string readOnly = folder / "read-only.txt";
    WriteFile(readOnly, kOld);
    ::chmod(readOnly.c_str(), 0444);
    // The folder "missing" is never created.
    const std::string missing = folder / "missing/run.txt";
    const std::string sub = folder / "sub";
    ::mkdir(sub.c_str(), 0755);
    const struct {
        const char* name;
        std::string path;
        std::string message;
    } cases[] = {
        // Not even for root: write protection is taken as the wish to keep the file.
        {"read-only file", readOnly, "Cannot create file " + readOnly + ": Permission denied"},
        {"missing folder", missing,
         "Cannot create file " + missing + ": No such file or directory"},
        {"a folder", sub, "Cannot create file " + sub + ": Is a directory"},
        {"empty name", "", "Cannot create file : No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = RunCli(WithOutput(Table("1000"), c.path));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "velomat-cli: " + c.message + "\n");
        EXPECT_EQ(ReadFile(readOnly), kOld);
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"read-only.txt", "sub"}));
    }
}

// Row 19 overflows in a 1000-row table. The rows before it must not reach the target, and no
// temporary file may remain.
TEST(CliOutput, AFaultInARowLeavesTheFileAsItWas) {
    TempFolder folder;
    const std::string path = folder / "run.txt";
    WriteFile(path, kOld);
    // The position overflows in row 19.
    const CliResult result =
        RunCli({"table", "--t1", "0", "--t2", "1000", "--dt", "1", "--a", "1e306", "-o", path});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "velomat-cli: Floating point overflow\n");
    EXPECT_EQ(ReadFile(path), kOld);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"run.txt"});
}

// With SIGXFSZ ignored and at its default alike, the test expects exit 1 and "File too large",
// never an ending by the signal.
TEST(CliOutput, FileSizeLimitFailsCleanly) {
    // 100,000 rows make about 3 MB, far beyond the limit of 64 KiB.
    for (const bool ignored : {true, false}) {
        SCOPED_TRACE(ignored ? "SIGXFSZ ignored" : "SIGXFSZ at its default");
        TempFolder folder;
        CliConditions limited;
        limited.fileSizeLimit = 64 * 1024;
        limited.ignoreSigxfsz = ignored;

        const std::string path = folder / "run.csv";
        WriteFile(path, kOld);
        // An existing target keeps kOld.
        const CliResult file = RunCli(WithOutput(Table("100000", "csv"), path), limited);
        EXPECT_EQ(file.signal, 0);
        EXPECT_EQ(file.exitCode, 1);
        EXPECT_EQ(file.err, "velomat-cli: Cannot write to " + path + ": File too large\n");
        EXPECT_EQ(ReadFile(path), kOld);

        const std::string fresh = folder / "fresh.csv";
        // A new target leaves neither fresh.csv nor a temporary file.
        const CliResult created = RunCli(WithOutput(Table("100000", "csv"), fresh), limited);
        EXPECT_EQ(created.exitCode, 1);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"run.csv"}) << "partial file left";

        // Standard output is now a file rather than a pipe, so the limit applies to the program's
        // own writes to standard output.
        limited.stdoutFile = folder / "redirected.txt";
        const CliResult redirected = RunCli(Table("100000"), limited);
        EXPECT_EQ(redirected.exitCode, 1);
        EXPECT_EQ(redirected.err, "velomat-cli: Cannot write to standard output: File too large\n");
    }
}

/// The program with a preloaded fsync that fails with EIO. In a sanitizer build the
/// AddressSanitizer runtime must come first among the libraries loaded, which a preloaded library
/// prevents: its check is turned off for the child, the other options kept.
CliConditions WithFailingFsync() {
    // When ASAN_OPTIONS is unset, getenv gives null and the new option stands alone. Otherwise it
    // is appended after a colon, keeping the options already set.
    const char* asan = std::getenv("ASAN_OPTIONS");
    CliConditions conditions;
    conditions.environment = {std::string("LD_PRELOAD=") + VELOMAT_FAILING_FSYNC,
                              std::string("ASAN_OPTIONS=") +
                                  (asan != nullptr ? std::string(asan) + ":" : "") +
                                  "verify_asan_link_order=0"};
    return conditions;
}

// For an existing and a new target, a failed fsync must give exit 1 and "Input/output error".
// run.txt must keep kOld, and neither fresh.txt nor a temporary file may remain.
TEST(CliOutput, AFailedFlushToTheDiskLeavesTheFileAsItWas) {
    TempFolder folder;
    const std::string path = folder / "run.txt";
    WriteFile(path, kOld);
    const std::string fresh = folder / "fresh.txt";
    for (const std::string& target : {path, fresh}) {
        SCOPED_TRACE(target);
        const CliResult result = RunCli(WithOutput(Table("100"), target), WithFailingFsync());
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "velomat-cli: Cannot write to " + target + ": Input/output error\n");
        EXPECT_EQ(ReadFile(path), kOld);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"run.txt"}) << "temporary file left";
    }
    // A file written directly is not flushed to the disk: the preloaded fsync is never reached.
    const CliResult direct = RunCli(WithOutput(Table("2"), "/dev/null"), WithFailingFsync());
    // /dev/null as the target shows that the preloaded library alone does not make the program
    // fail.
    EXPECT_EQ(direct.exitCode, 0);
    EXPECT_EQ(direct.err, "");
}

// /dev/full opens but fails every write with ENOSPC. A long table, a single solve and --help must
// each report it with exit 1.
TEST(CliOutput, FullDisk) {
    CliConditions full;
    full.stdoutFile = "/dev/full";
    for (const Args& args : {Table("100000"), Args{"solve", "vtst"}, Args{"--help"}}) {
        SCOPED_TRACE(args[0]);
        const CliResult result = RunCli(args, full);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err,
                  "velomat-cli: Cannot write to standard output: No space left on device\n");
    }
}

TEST(CliOutput, APipeClosedEarlyEndsTheRunQuietly) {
    // 10,000,000 rows would take seconds; the reader stops after a few.
    CliConditions reader;
    // CollectOutput closes its end of the pipe once 1000 bytes have arrived. The program's next
    // write then meets a pipe with no reader.
    reader.stdoutBytesRead = 1000;
    {
        SCOPED_TRACE("SIGPIPE at its default: ended by the signal, as shell tools are");
        const CliResult result = RunCli(Table("10000000"), reader);
        EXPECT_EQ(result.signal, SIGPIPE);
        EXPECT_EQ(result.err, "");
        // The bytes read before the close are the table's first rows.
        EXPECT_EQ(result.out.rfind("ID:0,T=0,Vt=1,St=1\nID:1,", 0), 0u);
    }
    {
        SCOPED_TRACE("SIGPIPE ignored: exit 1 without a message");
        // With SIGPIPE ignored, the write fails with EPIPE instead of ending the process. The test
        // expects exit 1 and no message.
        reader.ignoreSigpipe = true;
        const CliResult result = RunCli(Table("10000000"), reader);
        EXPECT_EQ(result.signal, 0);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, "");
    }
}

TEST(CliOutput, AnInterruptedRunRemovesItsTemporaryFile) {
    TempFolder folder;
    const std::string path = folder / "run.txt";
    WriteFile(path, kOld);
    // The child gets both outputs through dup2 in StartCli, so this descriptor is closed here
    // right after the start.
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // 2,000,000,000 rows: the run is still writing when it is interrupted.
    const pid_t pid = testing::StartCli(WithOutput(Table("2000000000"), path), {}, null, null);
    ::close(null);
    // StartCli returns -1 when fork fails.
    ASSERT_GT(pid, 0);
    // Wait until the temporary file has appeared beside the target.
    for (int waited = 0; folder.Names().size() < 2 && waited < 1000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // After at most 1000 waits of 10 ms, the folder must hold run.txt and the temporary file. The
    // check is non-fatal, so the kill below still runs.
    EXPECT_EQ(folder.Names().size(), 2u);
    ::kill(pid, SIGTERM);
    testing::CliResult ended;
    // StartCli does not wait, so the child is reaped here and its ending read from the wait
    // status.
    testing::SetEnding(testing::WaitFor(pid), ended);
    // The program must still end by SIGTERM after removing its temporary file, as the two checks
    // below show.
    EXPECT_EQ(ended.signal, SIGTERM);
    EXPECT_EQ(ReadFile(path), kOld);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"run.txt"});
}

} // namespace
} // namespace velomat
