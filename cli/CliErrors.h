#pragma once
// The errors of the command line, beside the program's own (motion/Errors.h): its output, and
// a problem of the complete solver without a solution. A path in a message is the path as
// given on the command line.

#include "motion/Errors.h"

#include <string>

namespace velomat::cli {

/// "Cannot create file <path>: <reason>": the -o file cannot be written at all; nothing
/// changed. Example: "Cannot create file out/t.csv: No such file or directory".
class CannotCreateFileError : public Exception {
public:
    CannotCreateFileError(const std::string& path, const std::string& reason)
        : Exception("Cannot create file " + path + ": " + reason) {}
};

/// "Cannot write to <name>: <reason>": writing, flushing or replacing failed part-way; an -o
/// file keeps what it held before. Example: "Cannot write to standard output: No space left
/// on device".
class WriteError : public Exception {
public:
    WriteError(const std::string& name, const std::string& reason)
        : Exception("Cannot write to " + name + ": " + reason) {}
};

/// The complete solver's reason with its figures, in English (ReasonMessage), for a problem
/// without a solution: exit 1 like every program error. Example: "no real solution: the
/// highest point is S = 0.0510204081632653 m".
class NoSolutionError : public Exception {
public:
    explicit NoSolutionError(const std::string& message) : Exception(message) {}
};

/// The reader at the other end of a pipe has gone. Not a program error: the command ends
/// quietly, as shell tools do when their reader stops early (`| head`).
class ClosedPipeError {};

} // namespace velomat::cli
