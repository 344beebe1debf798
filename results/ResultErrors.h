#pragma once
// The errors of the result area and its files, each carrying the text the user sees. A path in
// a message is the full path exactly as the file dialog returned it.

#include "motion/AreaCapacity.h" // LineInsertionError
#include "motion/Errors.h"

#include <QString>

namespace velomat {

/// "Cannot create file <path>": the result file cannot be written at all; nothing changed.
class CannotCreateFileError : public Exception {
public:
    explicit CannotCreateFileError(const QString& path)
        : Exception("Cannot create file " + path.toStdString()) {}
};

/// "Failed to Save Stream": writing the document failed part-way; the old file is intact.
class SaveStreamError : public Exception {
public:
    SaveStreamError() : Exception("Failed to Save Stream") {}
};

/// "Cannot open file <path>": the file does not exist, cannot be read or is being written.
class CannotOpenFileError : public Exception {
public:
    explicit CannotOpenFileError(const QString& path)
        : Exception("Cannot open file " + path.toStdString()) {}
};

/// "Failed to Load Stream": the file was opened but could not be read.
class LoadStreamError : public Exception {
public:
    LoadStreamError() : Exception("Failed to Load Stream") {}
};

} // namespace velomat
