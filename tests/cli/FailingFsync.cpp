// Preloaded into velomat-cli by the output tests (LD_PRELOAD): every fsync fails as a disk
// that cannot complete the write does, so the program's handling of a failed flush can be seen.

#include <cerrno>

extern "C" int fsync(int) {
    errno = EIO;
    return -1;
}
