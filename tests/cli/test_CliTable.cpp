// velomat-cli table: for a table of runs, every format writes what the batch core writes for the
// same values, byte for byte. The core runs here in-process as the window runs it (series
// kept, ComputeRow, AppendBatchLine), the program as a separate process that streams its rows.

#include "../motion/SeparatorScope.h"
#include "CliProcess.h"
#include "motion/Batch.h"
#include "motion/Errors.h"
#include "motion/NumberText.h"
#include "motion/TableText.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace velomat {
namespace {

using testing::CliResult;
using testing::RunCli;
using testing::SeparatorScope;

/// A run as typed: the texts of the options and the decimal separator.
struct TableCase {
    const char* name;
    // The separator is in force both while the core parses and formats this case and, as
    // --decimal-separator, in the program; a point typed under ',' is refused (the last case).
    char separator;
    // Option texts kept exactly as typed, so the core's ParseNumber and the program read the same
    // characters.
    const char *t1, *t2, *dt, *s0, *v0, *a;
    std::int32_t rows; ///< the rows written (before the fault, if any)
    const char* fault; ///< the expected message, "" for none
};

// The program's stderr when a run has no rows and no fault; the exit code stays 0, and stdout
// holds only what the core writes for no rows (the header for tsv and csv, nothing for lines).
constexpr const char* kNoRows =
    "velomat-cli: the run has no rows: no whole step DeltaT fits from T1 to T2\n";

// With DeltaT 1 from 0 to 2147483648 the quotient is exactly 2^31, the first value not below the
// limit, so the case ends with this fault and 0 rows.
constexpr const char* kTooManyRows = "Too many rows: (T2-T1)/DeltaT must be below 2147483648";

// Expected rows are checked against the core first: 0 to 1 at 0.01 gives 99, 0 to 1 at 0.1 gives
// 9, 1 to 0 at -0.25 gives 4. The two zero-step cases differ as 1/0 against 0/0 in (T2-T1)/DeltaT:
// ends 0 and 1 give the division-by-zero fault, equal ends the invalid-operation one.
const TableCase kCases[] = {
    {"sample run", '.', "0", "1", "0.01", "1", "1", "1", 99, ""},
    {"tenths: nine rows, not ten", '.', "0", "1", "0.1", "1", "1", "1", 9, ""},
    {"count-down with a negative DeltaT", '.', "1", "0", "-0.25", "1", "1", "1", 4, ""},
    {"typed texts with signs and exponents", '.', "-5", "5", "0.0137", "2.4602", "-1e3", "9.8", 729,
     ""},
    {"comma separator", ',', "0", "1", "0,01", "-3,75", "9,8", "-0,98", 99, ""},
    {"many rows, written in many pieces", '.', "0", "100000", "1", "0", "0.5", "0.001", 100000, ""},
    {"T2 below T1: no rows", '.', "1", "0", "0.25", "1", "1", "1", 0, ""},
    {"equal ends: no rows", '.', "1", "1", "0.25", "1", "1", "1", 0, ""},
    {"less than one step: no rows", '.', "0", "0.5", "1", "1", "1", "1", 0, ""},
    {"count below the int32 range: no rows", '.', "0", "-1e300", "1e-300", "1", "1", "1", 0, ""},
    {"zero step", '.', "0", "1", "0", "1", "1", "1", 0, "Floating point division by zero"},
    {"zero step, equal ends", '.', "1", "1", "0", "1", "1", "1", 0,
     "Invalid floating point operation"},
    {"quotient 2^31: too many rows", '.', "0", "2147483648", "1", "1", "1", "1", 0, kTooManyRows},
    {"overflow in the first row", '.', "2", "4", "1", "0", "0", "1e308", 0,
     "Floating point overflow"},
    {"position overflows in row 19", '.', "0", "1000", "1", "0", "0", "1e306", 19,
     "Floating point overflow"},
    {"text that is no number", '.', "0", "1", "0.5", "1", "abc", "1", 0,
     "'abc' is not a valid floating point value"},
    {"a point with the comma separator", ',', "0", "1", "0.5", "1", "1", "1", 0,
     "'0.5' is not a valid floating point value"},
};

// Parses the six texts with the case's separator in force; the scope ends on return, so a caller
// that also formats must set the separator again. A text that does not parse (abc, or 0.5 under
// ',') ends in an Exception whose message is the case's fault.
MotionRecord RecordOf(const TableCase& c) {
    const SeparatorScope separator(c.separator);
    MotionRecord r;
    // Record order, as the window reads its boxes: S0, V0, A, T1, T2, DeltaT.
    r.S0 = ParseNumber(c.s0);
    r.V0 = ParseNumber(c.v0);
    r.A = ParseNumber(c.a);
    r.T1 = ParseNumber(c.t1);
    r.T2 = ParseNumber(c.t2);
    r.DeltaT = ParseNumber(c.dt);
    return r;
}

/// What the batch core writes for the case in each format, and the fault that ends it.
struct CoreOutput {
    std::string lines, tsv, csv;
    std::string fault;
    std::int32_t rows = 0;
};

// Replays the batch core as the window drives it and collects the three formats side by side,
// stopping at the first exception; rows counts only the rows finished before it.
CoreOutput CoreRun(const TableCase& c) {
    CoreOutput core;
    try {
        const MotionRecord r = RecordOf(c);
        // Set again because RecordOf's scope has ended; the Append calls below run with it.
        const SeparatorScope separator(c.separator);
        BatchState b;
        // The step count comes before the headers, so a fault here (zero step, a quotient of 2^31)
        // leaves all three strings empty, as the program writes nothing then.
        b.StepCount = ComputeStepCount(r);
        AppendTableHeader(core.tsv, TableStyle::Tsv, false);
        AppendTableHeader(core.csv, TableStyle::Csv, false);
        // No rows but no fault: tsv and csv keep their header while lines stays empty, e.g. T1 1,
        // T2 0, DeltaT 0.25.
        if (b.StepCount <= 0) {
            return core;
        }
        // Sizes the series to the count before ComputeRow fills index i.
        RecreateSeries(b, b.StepCount);
        for (std::int32_t i = 0; i < b.StepCount; ++i) {
            // Faults arrive as exceptions, caught below; a false return is not expected for any
            // case and only marks the test failed.
            if (!ComputeRow(r, b, i)) {
                ADD_FAILURE() << "row " << i << " refused";
                break;
            }
            // AppendBatchLine writes no line end, so the newline is added here, giving lines such
            // as ID:1,T=0.01,Vt=1.01,St=1.01005.
            AppendBatchLine(core.lines, i, b.TSeries[i], b.VtSeries[i], b.StSeries[i]);
            core.lines += '\n';
            AppendTableRow(core.tsv, TableStyle::Tsv, false, 0, i, b.TSeries[i], b.VtSeries[i],
                           b.StSeries[i]);
            AppendTableRow(core.csv, TableStyle::Csv, false, 0, i, b.TSeries[i], b.VtSeries[i],
                           b.StSeries[i]);
            // Counted only after all three formats have the row, so with A 1e306 the exception at
            // row 19 leaves rows at 19 and the outputs holding rows 0 to 18.
            ++core.rows;
        }
    } catch (const Exception& error) {
        core.fault = error.what();
    }
    return core;
}

// Builds the program's argument list from the same texts the core parsed; the separator is always
// passed, even when it is the point.
std::vector<std::string> Arguments(const TableCase& c, const char* format) {
    return {"table",
            "--t1",
            c.t1,
            "--t2",
            c.t2,
            "--dt",
            c.dt,
            "--s0",
            c.s0,
            "--v0",
            c.v0,
            "--a",
            c.a,
            "--decimal-separator",
            std::string(1, c.separator),
            "--format",
            format};
}

// Each case runs the program once per format (17 cases, 51 processes) and compares stdout byte for
// byte with the core's string, and stderr and the exit code with what the core's outcome implies.
TEST(CliTable, EveryFormatWritesWhatTheCoreWrites) {
    for (const TableCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const CoreOutput core = CoreRun(c);
        // Checked against the table first, so a change in the core shows up as a core failure
        // rather than as a mismatch with the program.
        ASSERT_EQ(core.fault, c.fault);
        ASSERT_EQ(core.rows, c.rows);
        // The references point into core, which lives through the inner loop.
        const struct {
            const char* format;
            const std::string& bytes;
        } formats[] = {{"lines", core.lines}, {"tsv", core.tsv}, {"csv", core.csv}};
        for (const auto& f : formats) {
            SCOPED_TRACE(f.format);
            const CliResult result = RunCli(Arguments(c, f.format));
            if (core.fault.empty()) {
                EXPECT_EQ(result.exitCode, 0);
                // Only a run without rows writes to stderr when it succeeds.
                EXPECT_EQ(result.err, core.rows == 0 ? kNoRows : "");
                // EXPECT_TRUE rather than EXPECT_EQ keeps a mismatch from printing both outputs in
                // full, which for the 100000-row case would be very long.
                EXPECT_TRUE(result.out == f.bytes) << "output differs from the core's";
            } else {
                EXPECT_EQ(result.exitCode, 1);
                // The program's message is the core's exception text with the program name in
                // front and a newline after.
                EXPECT_EQ(result.err, "velomat-cli: " + core.fault + "\n");
                // The rows before a faulting row stay written, as in the window; a fault
                // before the rows leaves no output at all, not even a header.
                EXPECT_TRUE(result.out == f.bytes) << result.out.substr(0, 200);
            }
        }
    }
}

// With no --format and no --decimal-separator the program writes the lines format with a point.
// Worked row 98: T 0.98, Vt 1 + 0.98 = 1.98, St 1 + 0.98 + 0.5*0.98^2 = 2.4602.
TEST(CliTable, DefaultFormatIsTheLinesOfTheBatchPage) {
    const CliResult result = RunCli(
        {"table", "--t1", "0", "--t2", "1", "--dt", "0.01", "--s0", "1", "--v0", "1", "--a", "1"});
    EXPECT_EQ(result.exitCode, 0);
    std::istringstream lines(result.out);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) {
        all.push_back(line);
    }
    ASSERT_EQ(all.size(), 99u);
    EXPECT_EQ(all[0], "ID:0,T=0,Vt=1,St=1");
    EXPECT_EQ(all[1], "ID:1,T=0.01,Vt=1.01,St=1.01005");
    EXPECT_EQ(all[98], "ID:98,T=0.98,Vt=1.98,St=2.4602");
}

// By default JSON values are strings in the chosen separator, and --json-numbers writes them bare;
// a comma follows each row's brace but the last, and a run without rows is just the brackets.
// Halves: at T 0.5, St = 1 + 0.5 + 0.5*0.25 = 1.625.
TEST(CliTable, JsonTexts) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* bytes;
    } cases[] = {
        {"halves",
         {"--t1", "0", "--t2", "1", "--dt", "0.5", "--s0", "1", "--v0", "1", "--a", "1"},
         "[\n{\"ID\":0,\"T\":\"0\",\"Vt\":\"1\",\"St\":\"1\"},\n"
         "{\"ID\":1,\"T\":\"0.5\",\"Vt\":\"1.5\",\"St\":\"1.625\"}\n]\n"},
        {"halves, comma separator",
         {"--t1", "0", "--t2", "1", "--dt", "0,5", "--s0", "1", "--v0", "1", "--a", "1",
          "--decimal-separator", ","},
         "[\n{\"ID\":0,\"T\":\"0\",\"Vt\":\"1\",\"St\":\"1\"},\n"
         "{\"ID\":1,\"T\":\"0,5\",\"Vt\":\"1,5\",\"St\":\"1,625\"}\n]\n"},
        {"halves as numbers",
         {"--t1", "0", "--t2", "1", "--dt", "0.5", "--s0", "1", "--v0", "1", "--a", "1",
          "--json-numbers"},
         "[\n{\"ID\":0,\"T\":0,\"Vt\":1,\"St\":1},\n{\"ID\":1,\"T\":0.5,\"Vt\":1.5,\"St\":1.625}\n]"
         "\n"},
        {"no rows", {"--t1", "1", "--t2", "0", "--dt", "1"}, "[\n]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The subcommand and the json format come first; each case adds only its values.
        std::vector<std::string> args{"table", "--format", "json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, c.bytes);
    }
}

TEST(CliTable, AFaultInARowEndsTheJsonArrayAfterTheRowsBeforeIt) {
    // Row 19 is where T reaches 19: 0.5*1e306*19^2 is about 1.8e308, past the largest double
    // (about 1.797e308), while row 18 gives 1.62e308.
    const TableCase& c = kCases[14]; // position overflows in row 19
    ASSERT_EQ(c.rows, 19);
    for (const bool numbers : {false, true}) {
        SCOPED_TRACE(numbers ? "numbers" : "texts");
        std::vector<std::string> args = Arguments(c, "json");
        if (numbers) {
            args.push_back("--json-numbers");
        }
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, "velomat-cli: Floating point overflow\n");
        ASSERT_GE(result.out.size(), 4u);
        // The array is still closed after the fault, right after the last whole row, so the output
        // ends with the brace of row 18.
        EXPECT_EQ(result.out.substr(result.out.size() - 4), "}\n]\n") << "closed after a row";
        std::size_t rows = 0;
        // Counts row openings; the ++at moves past each match so find does not return it again.
        for (std::size_t at = 0; (at = result.out.find("{\"ID\"", at)) != std::string::npos; ++at) {
            ++rows;
        }
        EXPECT_EQ(rows, 19u);
    }
}

// From 0.1 to 0.2 at 0.01 the run has ten rows. Row 0 by hand: Vt = 8300 - 1060*0.1 = 8194, St =
// -3630 + 830 - 5.3 = -2805.3, which the 15-digit lines text shows while the shortest JSON form
// keeps -2805.2999999999997.
TEST(CliTable, TextsWorkedOutInExactArithmetic) {
    // Beside the comparisons with the core above: this run's values worked out outside the
    // program, in exact rational arithmetic with every operation of the row's formulas rounded
    // to a 64-bit significand (to nearest, ties to even) and every stored value to double, by a
    // short Python script (fractions module); the lines' texts are those doubles to 15
    // significant digits, none near a tie; the JSON numbers their shortest decimal forms. Row 0
    // shows that S0 is added before the half-square term (added last, St would be
    // -2805.3), row 5 that T1 is added to the unrounded product i*DeltaT (0.15000000000000002
    // from the rounded one).
    const std::vector<std::string> run = {"table", "--t1",  "0.1",  "--t2", "0.2", "--dt", "0.01",
                                          "--s0",  "-3630", "--v0", "8300", "--a", "-1060"};
    const struct {
        const char* name;
        std::vector<std::string> format;
        const char* bytes;
    } cases[] = {
        {"lines",
         {},
         "ID:0,T=0.1,Vt=8194,St=-2805.3\n"
         "ID:1,T=0.11,Vt=8183.4,St=-2723.413\n"
         "ID:2,T=0.12,Vt=8172.8,St=-2641.632\n"
         "ID:3,T=0.13,Vt=8162.2,St=-2559.957\n"
         "ID:4,T=0.14,Vt=8151.6,St=-2478.388\n"
         "ID:5,T=0.15,Vt=8141,St=-2396.925\n"
         "ID:6,T=0.16,Vt=8130.4,St=-2315.568\n"
         "ID:7,T=0.17,Vt=8119.8,St=-2234.317\n"
         "ID:8,T=0.18,Vt=8109.2,St=-2153.172\n"
         "ID:9,T=0.19,Vt=8098.6,St=-2072.133\n"},
        {"json numbers",
         {"--format", "json", "--json-numbers"},
         "[\n"
         "{\"ID\":0,\"T\":0.1,\"Vt\":8194,\"St\":-2805.2999999999997},\n"
         "{\"ID\":1,\"T\":0.11,\"Vt\":8183.4,\"St\":-2723.413},\n"
         "{\"ID\":2,\"T\":0.12000000000000001,\"Vt\":8172.8,\"St\":-2641.632},\n"
         "{\"ID\":3,\"T\":0.13,\"Vt\":8162.2,\"St\":-2559.957},\n"
         "{\"ID\":4,\"T\":0.14,\"Vt\":8151.6,\"St\":-2478.388},\n"
         "{\"ID\":5,\"T\":0.15,\"Vt\":8141,\"St\":-2396.925},\n"
         "{\"ID\":6,\"T\":0.16,\"Vt\":8130.4,\"St\":-2315.5679999999998},\n"
         "{\"ID\":7,\"T\":0.17,\"Vt\":8119.8,\"St\":-2234.317},\n"
         "{\"ID\":8,\"T\":0.18,\"Vt\":8109.2,\"St\":-2153.172},\n"
         "{\"ID\":9,\"T\":0.19,\"Vt\":8098.6,\"St\":-2072.133}\n"
         "]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = run;
        // An empty format list leaves the default, the lines format.
        args.insert(args.end(), c.format.begin(), c.format.end());
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, c.bytes);
    }
}

// Reads the program's JSON back row by row: with --json-numbers each number must parse to the very
// bits of the core's double, and as texts each must equal FormatNumber of that double.
TEST(CliTable, JsonNumbersReadBackToTheCoreDoublesAndTextsAreTheCoreTexts) {
    const TableCase& c = kCases[3]; // typed texts with signs and exponents
    const MotionRecord r = RecordOf(c);
    BatchState b;
    // The core's series are filled directly for the table's 729 rows, without CoreRun.
    RecreateSeries(b, c.rows);
    for (std::int32_t i = 0; i < c.rows; ++i) {
        ASSERT_TRUE(ComputeRow(r, b, i));
    }
    for (const bool numbers : {true, false}) {
        SCOPED_TRACE(numbers ? "numbers" : "texts");
        std::vector<std::string> args = Arguments(c, "json");
        if (numbers) {
            args.push_back("--json-numbers");
        }
        const CliResult result = RunCli(args);
        ASSERT_EQ(result.exitCode, 0);
        // Number fields are captured unquoted up to the next comma or quote, text fields between
        // their quotes.
        const std::regex row(
            numbers ? R"re(\{"ID":(\d+),"T":([^,"]+),"Vt":([^,"]+),"St":([^,"]+)\})re"
                    : R"re(\{"ID":(\d+),"T":"([^"]+)","Vt":"([^"]+)","St":"([^"]+)"\})re");
        std::int32_t i = 0;
        for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), row);
             it != std::sregex_iterator(); ++it, ++i) {
            const std::smatch& m = *it;
            ASSERT_EQ(std::stoi(m[1]), i);
            const double values[] = {b.TSeries[i], b.VtSeries[i], b.StSeries[i]};
            for (int k = 0; k < 3; ++k) {
                const std::string field = m[k + 2];
                if (numbers) {
                    // Compared as bit patterns, so a value one unit off in the last place, or 0
                    // against -0, fails where a double comparison might pass.
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(std::strtod(field.c_str(), nullptr)),
                              std::bit_cast<std::uint64_t>(values[k]))
                        << "row " << i << ": " << field;
                } else {
                    EXPECT_EQ(field, FormatNumber(values[k])) << "row " << i;
                }
            }
        }
        // Guards against a regex that matched fewer rows, which the loop alone would let pass.
        EXPECT_EQ(i, c.rows);
    }
}

} // namespace
} // namespace velomat
