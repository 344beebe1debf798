// A write past the file-size limit fails with an error instead of ending the program.

#include "app/ProcessSignals.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace velomat {
namespace {

/// In a child process: the signal set aside, a limit of 1 KB, a write of 4 KB into `path`.
/// The child's exit code is 0 when the write failed with EFBIG.
int WritePastTheLimitInAChild(const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        IgnoreFileSizeSignal();
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::vector<char> bytes(4096, 'x');
        ssize_t written = 0;
        while (written >= 0)
            written = ::write(fd, bytes.data(), bytes.size());
        ::_exit(errno == EFBIG ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST(ProcessSignals, AWritePastTheFileSizeLimitFailsAndTheProgramRunsOn) {
    char folder[] = "/tmp/velomat-signals-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/big";
    const int status = WritePastTheLimitInAChild(path);
    ::unlink(path.c_str());
    ::rmdir(folder);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail with EFBIG";
}

} // namespace
} // namespace velomat
