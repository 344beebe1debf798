// The real program copied into folders whose names are not valid UTF-8 (as archives unpacked
// from other systems leave them) or hold spaces, quotes and a line break: it reads and writes
// its settings file beside itself, never in the folder it was started from. A probe preloaded
// into the program closes its window through the File menu, a normal end of the run.
//
// The folder can only be named by its bytes, which QProcess cannot pass on, so the program is
// started with posix_spawn.
#include "support/OddFolderNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#if defined(__linux__)
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "<missing>";
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    ASSERT_TRUE(file.flush()) << path;
}

// The environment of this test, with the given variables set over it.
std::vector<std::string> Environment(const std::vector<std::pair<std::string, std::string>>& set) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        bool replaced = false;
        for (const auto& [name, value] : set)
            replaced = replaced || (text.starts_with(name) && text[name.size()] == '=');
        if (!replaced)
            env.push_back(text);
    }
    for (const auto& [name, value] : set)
        env.push_back(std::string(name).append(1, '=').append(value));
    return env;
}

struct Ending {
    bool ended = false;
    int exitCode = -1;
};

// Starts program in workingFolder and waits for it to end (killing it after two minutes).
Ending Spawn(const fs::path& program, const fs::path& workingFolder,
             const std::vector<std::string>& env) {
    std::vector<char*> envp;
    for (const std::string& entry : env)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    std::string name = program.string();
    char* argv[] = {name.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Ending run;
    if (started != 0) {
        ADD_FAILURE() << "posix_spawn failed: " << started;
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "the program did not end";
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    run.ended = WIFEXITED(status);
    run.exitCode = run.ended ? WEXITSTATUS(status) : -1;
    return run;
}

class ProgramFolderName : public ::testing::TestWithParam<velomat::testing::OddFolderName> {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        root_ = fs::path(home_.path().toStdString());
        folder_ = root_ / GetParam().bytes;
        started_ = root_ / "started here";
        ASSERT_TRUE(fs::create_directory(folder_));
        ASSERT_TRUE(fs::create_directory(started_));
        program_ = folder_ / "velomat";
        fs::copy_file(VELOMAT_EXE, program_);
    }

    Ending RunProgram() {
        const QString probe = QFileInfo(QStringLiteral(VELOMAT_EXE))
                                  .dir()
                                  .filePath(QStringLiteral("libvelomat_program_probe.so"));
        EXPECT_TRUE(QFile::exists(probe)) << probe.toStdString();
        std::string asan = qEnvironmentVariable("ASAN_OPTIONS").toStdString();
        // The sanitizers' runtime has to come first among the libraries; the probe goes first.
        if (!asan.empty())
            asan.append(1, ':');
        asan.append("verify_asan_link_order=0");
        const Ending run =
            Spawn(program_, started_,
                  Environment({{"QT_QPA_PLATFORM", "offscreen"},
                               {"LD_PRELOAD", probe.toStdString()},
                               {"VELOMAT_PROBE_REPORT", (root_ / "report.txt").string()},
                               {"VELOMAT_PROBE_ROUTE", "MnuExit"},
                               {"ASAN_OPTIONS", asan}}));
        EXPECT_TRUE(run.ended);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_NE(ReadBytes(root_ / "report.txt").find("destroyed FrmMain"), std::string::npos)
            << "the main window was not closed normally";
        return run;
    }

    std::vector<std::string> EntriesOfStartFolder() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(started_))
            names.push_back(entry.path().filename().string());
        return names;
    }

    QTemporaryDir home_;
    fs::path root_;
    fs::path folder_;
    fs::path started_;
    fs::path program_;
};

TEST_P(ProgramFolderName, FirstRunCreatesTheSettingsFileBesideTheProgram) {
    RunProgram();
    EXPECT_EQ(ReadBytes(folder_ / "velomat.ini"), "[Setting]\nbChinese=1\n");
    EXPECT_TRUE(EntriesOfStartFolder().empty());
}

TEST_P(ProgramFolderName, StoredChoiceIsReadAndWrittenBack) {
    // "00" reads as English; the end of the run writes it back as "0".
    WriteBytes(folder_ / "velomat.ini", "; mine\n[Setting]\nbChinese=00\n");
    RunProgram();
    EXPECT_EQ(ReadBytes(folder_ / "velomat.ini"), "; mine\n[Setting]\nbChinese=0\n");
    EXPECT_TRUE(EntriesOfStartFolder().empty());
}

INSTANTIATE_TEST_SUITE_P(Folders, ProgramFolderName,
                         ::testing::ValuesIn(velomat::testing::kOddFolderNames),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

#else
TEST(ProgramFolderName, NeedsLinux) {
    GTEST_SKIP() << "the program is started through its preloaded probe, built on Linux only";
}
#endif
