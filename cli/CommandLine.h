#pragma once
// Reading the words of the command line into a request (the option parser stays in here).

#include "cli/Requests.h"

#include <string>
#include <variant>

namespace velomat::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1; ///< a program error: bad value, fault, write error
inline constexpr int kExitUsage = 2;   ///< unknown option or subcommand, missing value

/// An answer complete without running anything: help, version or a usage error, with what
/// goes to standard output and to standard error.
struct Finished {
    int exitCode = kExitSuccess;
    std::string standardOutput;
    std::string standardError;
};

using Command = std::variant<TableRequest, SolveRequest, SolveAllRequest, Finished>;

/// Reads argv (argv[0], the program's name, is not read). The values of quantities are kept
/// as typed, to be read by ParseNumber later: a value that is not a number is the program's
/// error (exit 1), not a usage error. Usage errors give Finished with kExitUsage and the option
/// parser's message followed by "Run with --help for more information."; --help and --version
/// give Finished with kExitSuccess and the text on standard output.
/// `solve` without a solver word is the complete solver: three to five of V0, Vt, A, T and the
/// displacement (--s, or --s0 with --st) must be given, else it is a usage error.
/// Example: {"velomat-cli", "solve", "vtst", "--t", "2"} gives SolveRequest{VtSt, T "2"};
/// {"velomat-cli", "solve", "--v0", "12", "--a", "-9.8", "--s", "-5"} gives SolveAllRequest.
Command ReadCommandLine(int argc, const char* const* argv);

} // namespace velomat::cli
