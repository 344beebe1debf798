#pragma once
// Advisory file locks, to keep the program from reading a result file while another program
// writes it and from replacing one another program has open under a lock.
//
// On Linux and other Unix systems both lock kinds programs use are looked at: flock(2)
// locks and POSIX record locks (fcntl). Elsewhere the functions cannot tell and let the
// operation go ahead.

#include <QString>

namespace velomat {

/// Takes a shared lock on the open file `fd` for reading; it lasts until the file is
/// closed. False when another program holds an exclusive or write lock on the file.
/// True as well when locks are not supported for the file (no lock is then held).
bool LockSharedForReading(int fd);

/// True when another program holds any lock on the existing file at `path`, so that
/// replacing the file now would pull it from under that program.
bool HeldByAnotherProgram(const QString& path);

} // namespace velomat
