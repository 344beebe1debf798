#include "cli/ReplacementFile.h"

#include "cli/CliErrors.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velomat::cli {

namespace {

// The temporary file an interruption removes. A plain pointer to the path of the one
// ReplacementFile alive: reading it and calling unlink are safe inside a signal handler.
const char* volatile gTemporaryPath = nullptr;

constexpr int kInterruptions[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTemporaryAndEnd(int signal) {
    if (const char* path = gTemporaryPath) {
        ::unlink(path);
    }
    // End as the signal would have ended the process.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void RemoveTemporaryOnInterruption(const char* path) {
    gTemporaryPath = path;
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : kInterruptions) {
        struct sigaction previous {};
        ::sigaction(signal, nullptr, &previous);
        // A signal the caller ignores stays ignored (nohup, background jobs).
        if (previous.sa_handler != SIG_IGN) {
            ::sigaction(signal, &action, nullptr);
        }
    }
}

void ForgetTemporary() {
    gTemporaryPath = nullptr;
}

unsigned NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666u & ~static_cast<unsigned>(mask);
}

std::string Reason(int error) {
    return std::strerror(error);
}

} // namespace

ReplacementFile::ReplacementFile(const std::string& path) {
    if (path.empty()) {
        throw CannotCreateFileError(path, Reason(ENOENT));
    }
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            throw CannotCreateFileError(path, Reason(EISDIR));
        }
        if (!S_ISREG(status.st_mode)) {
            OpenDirectly(path);
            return;
        }
        // Renaming would succeed where writing the file itself would not.
        if (::access(path.c_str(), W_OK) != 0) {
            throw CannotCreateFileError(path, Reason(errno));
        }
        if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            throw CannotCreateFileError(path, Reason(EACCES));
        }
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) == nullptr) {
            throw CannotCreateFileError(path, Reason(errno));
        }
        target_ = resolved;
        // The permission bits only: a set-user-ID bit is not for a file this program writes.
        CreateTemporary(path, status.st_mode & 0777);
        return;
    }
    const int error = errno;
    if (error != ENOENT || ::lstat(path.c_str(), &status) == 0) {
        // A broken link reports ENOENT as well: it is not followed to create its file.
        throw CannotCreateFileError(path, Reason(error));
    }
    target_ = path;
    CreateTemporary(path, NewFileMode());
}

void ReplacementFile::OpenDirectly(const std::string& path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        throw CannotCreateFileError(path, Reason(errno));
    }
    direct_ = true;
    channel_.emplace(fd_, path);
}

void ReplacementFile::CreateTemporary(const std::string& path, unsigned mode) {
    const std::size_t slash = target_.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target_.substr(0, slash);
    const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    std::string temporary = (slash == 0 ? std::string() : folder) + "/." + name + ".XXXXXX";
    fd_ = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd_ < 0) {
        throw CannotCreateFileError(path, Reason(errno));
    }
    temporary_ = std::move(temporary);
    RemoveTemporaryOnInterruption(temporary_.c_str());
    if (::fchmod(fd_, static_cast<mode_t>(mode)) != 0) {
        const int error = errno;
        ForgetTemporary();
        ::close(fd_);
        fd_ = -1;
        ::unlink(temporary_.c_str());
        throw CannotCreateFileError(path, Reason(error));
    }
    channel_.emplace(fd_, path);
}

void ReplacementFile::Commit() {
    const std::string& name = channel_->Name();
    if (!direct_ && ::fsync(fd_) != 0) {
        throw WriteError(name, Reason(errno));
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        throw WriteError(name, Reason(errno));
    }
    if (direct_) {
        committed_ = true;
        return;
    }
    // From here an interruption leaves the temporary file rather than remove the new target.
    ForgetTemporary();
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        throw WriteError(name, Reason(errno));
    }
    committed_ = true;
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    if (!direct_ && !committed_ && !temporary_.empty()) {
        ForgetTemporary();
        ::unlink(temporary_.c_str());
    }
}

} // namespace velomat::cli
