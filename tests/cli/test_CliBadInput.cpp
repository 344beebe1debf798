// velomat-cli on bad input: arbitrary bytes as option values (seeded), very long values, and
// usage errors. Values are the program's to judge (exit 1 with its message); words the option
// parser cannot place are usage errors (exit 2). Never a crash or a silent change.

#include "CliProcess.h"
#include "motion/Errors.h"
#include "motion/NumberText.h"
#include "motion/Solvers.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace velomat {
namespace {

using testing::CliResult;
using testing::RunCli;

// Every usage error ends with this line, after the option parser's own message. Tests compare
// either the whole message against it or only its end, since some messages echo random text.
constexpr const char* kUsageHint = "Run with --help for more information.\n";

// Returns false when end is longer than text, so the compare never starts before the first byte.
// For example, "ab" against "abc" gives false without comparing.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

/// What the program must do with `solve vtst --<option> <text>`: the solver's lines, or the
/// message of the first error, found by reading the text here as the window would.
struct Expected {
    // 0 when the value was read and solved, 1 for an error found while reading or solving.
    int exitCode;
    std::string out;
    std::string err;
};

// Computes the outcome here with ParseNumber, SolveVtSt and FormatNumber: the text fills one field
// of a fresh MotionRecord, then the solver runs. Success gives the two lines Vt= and St= on
// standard output. Any Exception gives exit 1, nothing on standard output, and its what() with the
// "velomat-cli: " prefix on standard error. The test therefore checks agreement with these
// functions rather than fixed answers.
Expected ExpectedSolve(double MotionRecord::*field, const std::string& text) {
    try {
        MotionRecord r;
        r.*field = ParseNumber(text);
        SolveVtSt(r);
        return {0, "Vt=" + FormatNumber(r.Vt) + "\nSt=" + FormatNumber(r.St) + "\n", ""};
    } catch (const Exception& error) {
        return {1, "", "velomat-cli: " + std::string(error.what()) + "\n"};
    }
}

TEST(CliBadInput, RandomBytesAsValuesAreReadLikeABoxText) {
    const struct {
        const char* option;
        // A pointer to member, so ExpectedSolve can set the same field the option names.
        double MotionRecord::*field;
    } options[] = {{"--s0", &MotionRecord::S0}, {"--v0", &MotionRecord::V0},
                   {"--a", &MotionRecord::A},   {"--t", &MotionRecord::T},
                   {"--vt", &MotionRecord::Vt}, {"--st", &MotionRecord::St}};
    // A fixed seed draws the same 400 texts on every run, so a failure repeats with the same
    // arguments.
    std::mt19937_64 random(20240115);
    int numbers = 0;
    for (int i = 0; i < 400; ++i) {
        // Any byte but zero, which no argument can hold; now and then a number inside, so that
        // some values read, and a sign or space first, which an option parser might take for
        // something else.
        std::string text(1 + random() % 24, '\0');
        // Bytes 1 to 255 only: a zero byte would end the argument's C string early.
        for (char& c : text) {
            c = static_cast<char>(1 + random() % 255);
        }
        // Every third text is replaced by digits, a point and digits, such as "417.23", so that a
        // share of the values read as numbers.
        if (i % 3 == 0) {
            text = std::to_string(random() % 100000) + "." + std::to_string(random() % 1000);
        }
        // Every fifth text gets a '-', ' ', '+' or 'e' in front. When i is a multiple of 15 this
        // lands on a number, giving for example "-417.23".
        if (i % 5 == 0) {
            text.insert(0, 1, "- +e"[random() % 4]);
        }
        const auto& option = options[random() % std::size(options)];
        // Even i joins the value with '=' and odd i passes it as a separate argument. A value
        // starting with '-' is thus tried both ways a parser might misread it.
        const bool joined = i % 2 == 0; // --a=<text> or --a <text>
        const std::vector<std::string> args =
            joined
                ? std::vector<std::string>{"solve", "vtst", std::string(option.option) + "=" + text}
                : std::vector<std::string>{"solve", "vtst", option.option, text};
        // Prints the arguments with any failure, since the random text cannot be seen otherwise.
        SCOPED_TRACE(::testing::PrintToString(args));
        const Expected expected = ExpectedSolve(option.field, text);
        const CliResult result = RunCli(args);
        // A fatal assertion, so a crash stops the test instead of being reported for each of the
        // remaining runs.
        ASSERT_EQ(result.signal, 0);
        EXPECT_EQ(result.exitCode, expected.exitCode);
        EXPECT_EQ(result.out, expected.out);
        EXPECT_EQ(result.err, expected.err);
        // Counts the texts that were read and solved. The bounds below show that both successes
        // and errors were drawn often enough to test both paths.
        numbers += expected.exitCode == 0;
    }
    // Both ways were taken often.
    EXPECT_GT(numbers, 100);
    EXPECT_LT(numbers, 300);
}

// Random bytes given to --format or --decimal-separator must be rejected by the parser with exit 2
// and nothing on standard output. Only the ending hint is compared, because the parser's message
// quotes the text.
TEST(CliBadInput, RandomBytesAsChoicesAreUsageErrors) {
    std::mt19937_64 random(20240116);
    for (int i = 0; i < 60; ++i) {
        std::string text(1 + random() % 12, '\0');
        for (char& c : text) {
            c = static_cast<char>(1 + random() % 255);
        }
        const char* option = i % 2 == 0 ? "--format=" : "--decimal-separator=";
        const std::vector<std::string> args{"table", "--t1", "0",   "--t2",
                                            "1",     "--dt", "0.5", option + text};
        SCOPED_TRACE(::testing::PrintToString(args));
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(EndsWith(result.err, kUsageHint)) << result.err;
    }
}

// Each value is 100,000 characters long and goes to --vt of solve v0. Failing messages quote the
// whole value, so only their first 100 characters are printed on a mismatch.
TEST(CliBadInput, HundredThousandCharacterValues) {
    const std::string digits(100000, '7');
    // "1" followed by 99,999 spaces: the trailing blanks are accepted and the result is V0=1.
    const std::string padded = "1" + std::string(99999, ' ');
    const std::string letters(100000, 'x');
    const struct {
        const char* name;
        std::string text;
        int exitCode;
        std::string out;
        std::string err;
    } cases[] = {
        {"digits beyond the extended range", digits, 1, "",
         "velomat-cli: '" + digits + "' is not a valid floating point value\n"},
        {"a number and its spaces", padded, 0, "V0=1\n", ""},
        {"letters", letters, 1, "",
         "velomat-cli: '" + letters + "' is not a valid floating point value\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = RunCli({"solve", "v0", "--vt", c.text});
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.out, c.out);
        EXPECT_TRUE(result.err == c.err) << result.err.substr(0, 100);
    }
}

// Each case must end with exit 2, an empty standard output, and exactly the parser's message, a
// newline and kUsageHint on standard error.
TEST(CliBadInput, UsageErrors) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* message; ///< the option parser's, before the hint
    } cases[] = {
        {"no subcommand", {}, "A subcommand (table or solve) is required"},
        {"unknown subcommand", {"bogus"}, "The following argument was not expected: bogus"},
        {"unknown option",
         {"solve", "vtst", "--x", "1"},
         "The following arguments were not expected: 1 --x"},
        {"missing value", {"solve", "vtst", "--t"}, "--t: 1 required NUMBER missing"},
        {"value given twice",
         {"solve", "vtst", "--t", "1", "--t", "2"},
         "--t: At Most 1 required but received 2"},
        {"no solver and not three knowns",
         {"solve", "--t", "1"},
         "Without SOLVER, at least three of --v0, --vt, --a, --t and the displacement (--s, or "
         "--s0 with --st) are needed; 1 given"},
        {"unknown solver", {"solve", "vt"}, "SOLVER: vt not in {vtst,s0,v0,a,t}"},
        {"missing table time", {"table", "--t1", "0", "--t2", "1"}, "--dt is required"},
        {"unknown format",
         {"solve", "vtst", "--format", "csv"},
         "--format: csv not in {lines,json}"},
        {"unknown separator",
         {"table", "--t1", "0", "--t2", "1", "--dt", "1", "--decimal-separator", ";"},
         "--decimal-separator must be '.' or ','"},
        {"json numbers without json",
         {"table", "--t1", "0", "--t2", "1", "--dt", "1", "--json-numbers"},
         "--json-numbers: needs --format json"},
        {"a table option for a solver",
         {"solve", "vtst", "--dt", "1"},
         "The following arguments were not expected: 1 --dt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = RunCli(c.args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, std::string(c.message) + "\n" + kUsageHint);
    }
}

// Help and version must exit 0 with nothing on standard error. rfind(start, 0) == 0 tests that the
// output begins with the given text.
TEST(CliBadInput, HelpAndVersionGoToStandardOutput) {
    const struct {
        std::vector<std::string> args;
        const char* start;
    } cases[] = {
        {{"--help"}, "Velomat from the command line"},
        {{"table", "--help"}, "The batch run"},
        {{"solve", "--help"}, "One solver of the single page"},
        {{"--version"}, "velomat-cli "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const CliResult result = RunCli(c.args);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out.rfind(c.start, 0), 0u) << result.out;
        EXPECT_EQ(result.err, "");
    }
}

} // namespace
} // namespace velomat
