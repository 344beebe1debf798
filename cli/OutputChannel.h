#pragma once
// Output written to an open file descriptor, every byte accounted for.

#include <string>
#include <string_view>
#include <utility>

namespace velomat::cli {

class OutputChannel {
public:
    /// Writes to the open descriptor fd, which it does not own; messages call it name
    /// ("standard output" or the path of a file).
    OutputChannel(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}

    /// Writes all of bytes, resuming after partial writes and interruptions, and waiting when a
    /// non-blocking descriptor is full. Throws ClosedPipeError when the reader of a pipe has
    /// gone (which write reports only while SIGPIPE is ignored; otherwise the signal ends the
    /// process as it ends every shell tool), WriteError for every other failure: a full disk,
    /// the file-size limit, a bad descriptor.
    void Write(std::string_view bytes);

    const std::string& Name() const { return name_; }

private:
    int fd_;
    std::string name_;
};

} // namespace velomat::cli
