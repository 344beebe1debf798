#pragma once
// The whole command: reading the command line, running the request, reporting errors.

namespace velomat::cli {

/// Runs the command line argv with standard output on outFd and messages on errFd; returns
/// the exit code: kExitSuccess, kExitFailure after a program error (its message as one line
/// "velomat-cli: <message>" on errFd; none when a pipe closed early), kExitUsage after a usage
/// error. Sets the decimal separator of the request for the run. Expects the floating-point
/// environment of SetFloatEnvironment().
int RunCommandLine(int argc, const char* const* argv, int outFd, int errFd);

} // namespace velomat::cli
