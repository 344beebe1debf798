// Fuzzes the command line of velomat-cli: the input, cut at its zero bytes, is the argument
// list. Any list gives a request or a finished answer (help, version, usage error), never a
// crash or a hang; a request runs to its output or to one of the program's errors. Files are
// never written (an -o file is dropped) and long tables are only counted, so that every input
// ends quickly.

#include "cli/CommandLine.h"

#include "cli/CliErrors.h"
#include "cli/OutputChannel.h"
#include "cli/ReadRecord.h"
#include "cli/SolveAllCommand.h"
#include "cli/SolveCommand.h"
#include "cli/TableCommand.h"
#include "fuzz/FuzzCheck.h"
#include "motion/Batch.h"
#include "motion/Errors.h"
#include "motion/FloatEnvironment.h"
#include "motion/NumberText.h"

#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <type_traits>
#include <unistd.h>
#include <variant>
#include <vector>

using velomat::fuzzing::Check;

namespace {

using namespace velomat;
using namespace velomat::cli;

constexpr std::int32_t kMostRowsRun = 2000;

void Run(const TableRequest& table, OutputChannel& nowhere) {
    TableRequest request = table;
    request.output.reset();
    const MotionRecord record = ReadRecord(request.texts);
    if (ComputeStepCount(record) <= kMostRowsRun) {
        RunTable(request, nowhere);
    }
}

void Run(const SolveRequest& request, OutputChannel&) {
    const std::string out = RunSolve(request);
    Check(!out.empty() && out.back() == '\n');
}

/// One solution at least (no solution is an error), in the format asked for.
void Run(const SolveAllRequest& request, OutputChannel&) {
    const std::string out = RunSolveAll(request);
    const std::string_view start = request.format == SolveFormat::Json ? "[\n{" : "Solution 1\n";
    Check(out.starts_with(start) && out.back() == '\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const int null = [] {
        SetFloatEnvironment();
        return ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    }();
    std::vector<std::string> words{"velomat-cli"};
    words.emplace_back();
    for (std::size_t k = 0; k < size; ++k) {
        if (data[k] == 0) {
            words.emplace_back();
        } else {
            words.back() += static_cast<char>(data[k]);
        }
    }
    std::vector<const char*> argv;
    for (const std::string& word : words) {
        argv.push_back(word.c_str());
    }
    const Command command = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    OutputChannel nowhere(null, "/dev/null");
    std::visit(
        [&](const auto& request) {
            using Request = std::decay_t<decltype(request)>;
            if constexpr (std::is_same_v<Request, Finished>) {
                Check(request.exitCode == kExitSuccess || request.exitCode == kExitUsage);
                Check((request.exitCode == kExitUsage) == !request.standardError.empty());
            } else {
                Check(request.style.decimalSeparator == '.' ||
                      request.style.decimalSeparator == ',');
                SetDecimalSeparator(request.style.decimalSeparator);
                try {
                    Run(request, nowhere);
                } catch (const Exception&) {
                    // The program's own errors: reported with exit 1.
                }
                SetDecimalSeparator('.');
            }
        },
        command);
    return 0;
}
