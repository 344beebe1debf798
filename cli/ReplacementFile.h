#pragma once
// The file of -o: written beside its target and put in its place only when complete, so that
// a failure never leaves a partial file nor harms the file that was there.

#include "cli/OutputChannel.h"

#include <optional>
#include <string>

namespace velomat::cli {

/// The content goes to a temporary file ".<name>.XXXXXX" in the target's folder, created with
/// the target's read, write and execute permissions (those of a new file when there is none).
/// Commit() flushes it to the disk, closes it and renames it over the target, checking each step.
/// Destroyed without Commit() (an error in a row, a failed write), it removes the temporary file;
/// so does an interruption by SIGINT, SIGTERM or SIGHUP while it exists. A symbolic link to a file
/// stays a link: the file it leads to is replaced.
///
/// A target that exists but is no regular file (a terminal, /dev/null, a named pipe) holds
/// nothing to protect and is written directly.
///
/// One at a time per process (the interruption handler knows one temporary file).
class ReplacementFile {
public:
    /// Throws CannotCreateFileError(path, reason) when path is empty or a folder, when its
    /// folder is missing or cannot be written, or when the existing file is write-protected:
    /// not writable by this process, or by nobody at all (then it is not replaced even for
    /// root: write-protecting a file is taken as the wish to keep it).
    explicit ReplacementFile(const std::string& path);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    OutputChannel& Channel() { return *channel_; }

    /// Puts the written content in place of the target. Throws WriteError when the flush, the
    /// close or the rename fails; the target is then as it was and the temporary file gone.
    void Commit();

private:
    void OpenDirectly(const std::string& path);
    void CreateTemporary(const std::string& path, unsigned mode);

    int fd_ = -1;
    bool direct_ = false;
    bool committed_ = false;
    std::string target_;    ///< the file replaced, links resolved
    std::string temporary_; ///< empty when writing directly
    std::optional<OutputChannel> channel_;
};

} // namespace velomat::cli
