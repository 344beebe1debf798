/*
 * Ties the command line to its output: ReadCommandLine gives a Command, a visit runs the matching
 * request against standard output, and every exception ends as an exit code with at most one
 * message line on errFd. Finished answers only write their texts; the other requests first set the
 * decimal separator, because reading the texts and writing the results both use it.
 */
#include "cli/Run.h"

#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/OutputChannel.h"
#include "cli/SolveAllCommand.h"
#include "cli/SolveCommand.h"
#include "cli/TableCommand.h"
#include "motion/NumberText.h"

#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

namespace velomat::cli {

namespace {

/// Writes text to fd as far as it goes: a message that cannot be shown is lost, nothing more.
void WriteQuietly(int fd, std::string_view text) {
    try {
        // Every throw, ClosedPipeError included, is swallowed here, so a message that cannot be
        // written never changes the exit code.
        OutputChannel(fd, "standard error").Write(text);
    } catch (...) {
    }
}

constexpr std::string_view kNoRows =
    "velomat-cli: the run has no rows: no whole step DeltaT fits from T1 to T2\n";

int Report(int errFd, std::string_view message) {
    WriteQuietly(errFd, "velomat-cli: " + std::string(message) + "\n");
    return kExitFailure;
}

} // namespace

int RunCommandLine(int argc, const char* const* argv, int outFd, int errFd) {
    try {
        const Command command = ReadCommandLine(argc, argv);
        OutputChannel standardOutput(outFd, "standard output");
        return std::visit(
            [&](const auto& request) {
                using Request = std::decay_t<decltype(request)>;
                if constexpr (std::is_same_v<Request, Finished>) {
                    // Help that cannot be written is a failure like any other output.
                    standardOutput.Write(request.standardOutput);
                    WriteQuietly(errFd, request.standardError);
                    return request.exitCode;
                } else {
                    SetDecimalSeparator(request.style.decimalSeparator);
                    if constexpr (std::is_same_v<Request, TableRequest>) {
                        // A run without rows is not an error: the exit code stays 0 and only the
                        // note goes to errFd.
                        if (RunTable(request, standardOutput) == 0) {
                            WriteQuietly(errFd, kNoRows);
                        }
                    } else if constexpr (std::is_same_v<Request, SolveAllRequest>) {
                        standardOutput.Write(RunSolveAll(request));
                    } else {
                        standardOutput.Write(RunSolve(request));
                    }
                    return kExitSuccess;
                }
            },
            command);
    } catch (const ClosedPipeError&) {
        return kExitFailure;
    } catch (const Exception& error) {
        return Report(errFd, error.what());
    } catch (const std::bad_alloc&) {
        // An allocation failure is reported with OutOfMemoryError's text rather than bad_alloc's.
        return Report(errFd, OutOfMemoryError().what());
    } catch (const std::exception& error) {
        return Report(errFd, error.what());
    }
}

} // namespace velomat::cli
