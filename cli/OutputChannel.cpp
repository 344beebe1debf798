/*
 * Writes a byte range to a descriptor it does not own, looping until every byte is taken, and
 * turns each failure into one of the program's error types.
 */
#include "cli/OutputChannel.h"

#include "cli/CliErrors.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace velomat::cli {

void OutputChannel::Write(std::string_view bytes) {
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked; the loop moves past what it took and tries again
        // with the rest.
        const ssize_t written = ::write(fd_, next, left);
        if (written >= 0) {
            next += written;
            left -= static_cast<std::size_t>(written);
            continue;
        }
        const int error = errno;
        if (error == EINTR) {
            continue;
        }
        if (error == EAGAIN || error == EWOULDBLOCK) {
            // Standard output may be a non-blocking pipe shared with another process.
            pollfd ready{fd_, POLLOUT, 0};
            ::poll(&ready, 1, -1);
            continue;
        }
        if (error == EPIPE) {
            throw ClosedPipeError();
        }
        throw WriteError(name_, std::strerror(error));
    }
}

} // namespace velomat::cli
