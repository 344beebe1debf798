#pragma once
// Runs the built velomat-cli (VELOMAT_CLI_EXE) as a child process and collects what it writes,
// with the few conditions the output tests need: a file-size limit, the disposition of SIGPIPE
// and SIGXFSZ, standard output into a file, a reader that stops early, or variables set in its
// environment.

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace velomat::testing {

struct CliResult {
    int exitCode = -1; ///< -1 when ended by a signal
    int signal = 0;    ///< the signal that ended it, else 0
    std::string out;
    std::string err;
};

struct CliConditions {
    /// RLIMIT_FSIZE of the child, in bytes.
    rlim_t fileSizeLimit = RLIM_INFINITY;
    bool ignoreSigpipe = false;
    bool ignoreSigxfsz = true;
    /// Standard output into this file (created or truncated) instead of a pipe.
    std::string stdoutFile;
    /// The reader of standard output closes its end after this many bytes.
    std::size_t stdoutBytesRead = std::numeric_limits<std::size_t>::max();
    /// Variables of the child's environment, "NAME=value", in place of those it would inherit.
    std::vector<std::string> environment;
};

/// This process's environment with the variables of `changes` ("NAME=value") set.
inline std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
    const auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> all;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        bool changed = false;
        for (const std::string& change : changes) {
            changed = changed || nameOf(change) == nameOf(*entry);
        }
        if (!changed) {
            all.emplace_back(*entry);
        }
    }
    all.insert(all.end(), changes.begin(), changes.end());
    return all;
}

/// Reads both pipes to their end (or standard output up to the bytes wanted).
inline void CollectOutput(int outFd, int errFd, const CliConditions& conditions,
                          CliResult& result) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = (outFd >= 0) + (errFd >= 0);
    if (outFd < 0) {
        fds[0].fd = -1;
    }
    char buffer[65536];
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            ADD_FAILURE() << "poll failed";
            return;
        }
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || fds[k].revents == 0) {
                continue;
            }
            const ssize_t n = ::read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[k]->append(buffer, static_cast<std::size_t>(n));
            }
            const bool enough = k == 0 && sinks[0]->size() >= conditions.stdoutBytesRead;
            if (n <= 0 || enough) {
                ::close(fds[k].fd);
                fds[k].fd = -1;
                --open;
            }
        }
    }
}

/// Starts velomat-cli with args (argv[0] excluded) under the conditions, its standard output
/// on outFd and its standard error on errFd; returns its process id, or -1.
inline pid_t StartCli(const std::vector<std::string>& args, const CliConditions& conditions,
                      int outFd, int errFd) {
#ifdef VELOMAT_CLI_LAUNCHER
    // Through an emulator (a cross build): the launcher's words, the changed variables for the
    // emulated program only ("-E"; a preloaded library is the program's, not the emulator's),
    // then the program, which keeps its own name as argv[0] ("-0").
    std::vector<const char*> argv{VELOMAT_CLI_LAUNCHER};
    for (const std::string& change : conditions.environment) {
        argv.push_back("-E");
        argv.push_back(change.c_str());
    }
    for (const char* word : {"-0", "velomat-cli", VELOMAT_CLI_EXE}) {
        argv.push_back(word);
    }
    const char* const program = argv[0];
    const std::vector<std::string> hostChanges;
#else
    std::vector<const char*> argv{"velomat-cli"};
    const char* const program = VELOMAT_CLI_EXE;
    const std::vector<std::string>& hostChanges = conditions.environment;
#endif
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    argv.push_back(nullptr);
    // Built before the fork: between fork and exec only async-signal-safe calls.
    const std::vector<std::string> environment = ChangedEnvironment(hostChanges);
    std::vector<const char*> envp;
    for (const std::string& entry : environment) {
        envp.push_back(entry.c_str());
    }
    envp.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        const rlimit limit{conditions.fileSizeLimit, conditions.fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGPIPE, conditions.ignoreSigpipe ? SIG_IGN : SIG_DFL);
        ::signal(SIGXFSZ, conditions.ignoreSigxfsz ? SIG_IGN : SIG_DFL);
        ::execve(program, const_cast<char* const*>(argv.data()),
                 const_cast<char* const*>(envp.data()));
        ::_exit(127);
    }
    return pid;
}

/// The outcome of a process from its wait status.
inline void SetEnding(int status, CliResult& result) {
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
}

inline int WaitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

/// Runs velomat-cli with args (argv[0] excluded) to its end.
inline CliResult RunCli(const std::vector<std::string>& args,
                        const CliConditions& conditions = {}) {
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    if (::pipe2(err, O_CLOEXEC) != 0 ||
        (conditions.stdoutFile.empty() && ::pipe2(out, O_CLOEXEC) != 0)) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    int file = -1;
    if (!conditions.stdoutFile.empty()) {
        file =
            ::open(conditions.stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    const pid_t pid = StartCli(args, conditions, file >= 0 ? file : out[1], err[1]);
    if (file >= 0) {
        ::close(file);
    }
    if (out[1] >= 0) {
        ::close(out[1]);
    }
    ::close(err[1]);
    CliResult result;
    CollectOutput(out[0], err[0], conditions, result);
    SetEnding(WaitFor(pid), result);
    return result;
}

} // namespace velomat::testing
