// velomat-cli solve: every solver's worked example, every error with its exit code, and the
// results of more motions checked against the solvers run here in-process.

#include "../motion/SeparatorScope.h"
#include "CliProcess.h"
#include "motion/Errors.h"
#include "motion/NumberText.h"
#include "motion/Solvers.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velomat {
namespace {

using testing::CliResult;
using testing::RunCli;
using testing::SeparatorScope;

using Args = std::vector<std::string>;

// The sample's six knowns, each 1. The cases expect results consistent with Vt = V0 + A·T = 2, St
// = S0 + V0·T + A·T²/2 = 1 + 1 + 0.5 = 2.5, S0 = -0.5, V0 = Vt - A·T = 0, A = (Vt - V0)/T = 0 and
// T = (Vt - V0)/A = 0.
const Args kSample = {"--s0", "1", "--v0", "1", "--a", "1", "--t", "1", "--vt", "1", "--st", "1"};

// Returns a copy of first with rest appended, so the command and solver word stay ahead of the
// option pairs.
Args With(const Args& first, const Args& rest) {
    Args all = first;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
}

// One command line and everything it must produce: the exit code and the exact text on standard
// output and standard error, where an empty text means nothing was written.
struct SolveCase {
    const char* name;
    Args args;
    int exitCode;
    const char* out;
    const char* err;
};

/// Runs the case's command line: its exit code and both outputs as the case says.
void ExpectRun(const SolveCase& c) {
    // Names the case in every failure, since all cases of a table run inside one test.
    SCOPED_TRACE(c.name);
    const CliResult result = RunCli(c.args);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
}

TEST(CliSolve, WorkedExamplesAndErrors) {
    // Errors exit 1 with the message on standard error after 'velomat-cli: ' and nothing on
    // standard output. Options not given count as 0, which the division cases rely on: solve a
    // with Vt 1, V0 1 and T 0 is (1 - 1)/0, an invalid operation; with Vt 3 it is 2/0, a division
    // by zero.
    const SolveCase cases[] = {
        {"sample, Vt and St", With({"solve", "vtst"}, kSample), 0, "Vt=2\nSt=2.5\n", ""},
        {"sample, S0", With({"solve", "s0"}, kSample), 0, "S0=-0.5\n", ""},
        {"sample, S0 does not use Vt",
         {"solve", "s0", "--s0", "1", "--v0", "1", "--a", "1", "--t", "1", "--vt", "123.25", "--st",
          "1"},
         0,
         "S0=-0.5\n",
         ""},
        {"sample, V0", With({"solve", "v0"}, kSample), 0, "V0=0\n", ""},
        {"sample, A", With({"solve", "a"}, kSample), 0, "A=0\n", ""},
        {"sample, T", With({"solve", "t"}, kSample), 0, "T=0\n", ""},
        {"quantities not given are 0", {"solve", "vtst"}, 0, "Vt=0\nSt=0\n", ""},
        {"texts as typed in a box",
         {"solve", "v0", "--vt", "2.50", "--a", " 1e3 ", "--t", "-0"},
         0,
         "V0=2.5\n",
         ""},
        {"comma separator",
         {"solve", "vtst", "--s0", "1", "--v0", "1", "--a", "0,5", "--t", "1",
          "--decimal-separator", ","},
         0,
         "Vt=1,5\nSt=2,25\n",
         ""},
        {"json texts", With({"solve", "vtst", "--format", "json"}, kSample), 0,
         "{\"Vt\":\"2\",\"St\":\"2.5\"}\n", ""},
        {"json texts of one quantity", With({"solve", "s0", "--format", "json"}, kSample), 0,
         "{\"S0\":\"-0.5\"}\n", ""},
        {"json numbers", With({"solve", "vtst", "--format", "json", "--json-numbers"}, kSample), 0,
         "{\"Vt\":2,\"St\":2.5}\n", ""},
        {"T after the sample's T solver: zero by zero",
         {"solve", "a", "--vt", "1", "--v0", "1"},
         1,
         "",
         "velomat-cli: Invalid floating point operation\n"},
        {"A with T 0 and Vt 3, V0 1",
         {"solve", "a", "--vt", "3", "--v0", "1", "--t", "0"},
         1,
         "",
         "velomat-cli: Floating point division by zero\n"},
        {"T with A 0 and Vt 3, V0 1",
         {"solve", "t", "--vt", "3", "--v0", "1"},
         1,
         "",
         "velomat-cli: Floating point division by zero\n"},
        {"Vt and St overflow",
         {"solve", "vtst", "--a", "1e308", "--t", "10"},
         1,
         "",
         "velomat-cli: Floating point overflow\n"},
        {"text beyond the double range",
         {"solve", "vtst", "--t", "1e309"},
         1,
         "",
         "velomat-cli: Floating point overflow\n"},
        {"text that is no number",
         {"solve", "t", "--vt", "abc"},
         1,
         "",
         "velomat-cli: 'abc' is not a valid floating point value\n"},
        {"empty text",
         {"solve", "t", "--vt", ""},
         1,
         "",
         "velomat-cli: '' is not a valid floating point value\n"},
        {"the first bad text in record order is reported",
         {"solve", "vtst", "--a", "bad A", "--st", "bad St", "--v0", "bad V0"},
         1,
         "",
         "velomat-cli: 'bad V0' is not a valid floating point value\n"},
        {"a bad text stops even a solver that does not use it",
         {"solve", "v0", "--s0", "x", "--vt", "1"},
         1,
         "",
         "velomat-cli: 'x' is not a valid floating point value\n"},
        {"a point with the comma separator",
         {"solve", "vtst", "--t", "1.5", "--decimal-separator", ","},
         1,
         "",
         "velomat-cli: '1.5' is not a valid floating point value\n"},
    };
    for (const SolveCase& c : cases) {
        ExpectRun(c);
    }
}

TEST(CliSolve, TextsWorkedOutInExactArithmetic) {
    // Values worked out outside the program: exact rational arithmetic with every operation of
    // the solver's formulas rounded to a 64-bit significand (to nearest, ties to even) and the
    // results to double (a short Python script, fractions module); texts to 15 significant
    // digits, JSON numbers in their shortest decimal form.
    const SolveCase cases[] = {
        // (V0*T) + S0 first, then the half-square term: S0 added last would give
        // -2805.3 as the JSON number.
        {"Vt and St",
         {"solve", "vtst", "--s0", "-3630", "--v0", "8300", "--a", "-1060", "--t", "0.1",
          "--format", "json", "--json-numbers"},
         0,
         "{\"Vt\":8194,\"St\":-2805.2999999999997}\n",
         ""},
        // 2^64 + 1 rounds to the even 2^64 before -2^64 is added: St is 0, not 1.
        {"Vt and St, a tie in the first sum",
         {"solve", "vtst", "--s0", "1", "--v0", "18446744073709551616", "--a",
          "-36893488147419103232", "--t", "1"},
         0,
         "Vt=-1.84467440737096E19\nSt=0\n",
         ""},
    };
    for (const SolveCase& c : cases) {
        ExpectRun(c);
    }
}

/// A motion typed as texts: S0, V0, A, T, Vt, St.
struct Motion {
    // Texts rather than doubles, so the very same strings reach ParseNumber here and the program's
    // option parser.
    const char *s0, *v0, *a, *t, *vt, *st;
};

// Each motion is solved by each solver twice, in-process and by the program: the text lines must
// equal the in-process results run through FormatNumber, and the first JSON number must read back
// to the identical double.
TEST(CliSolve, ResultsAreThoseOfTheSolversInProcess) {
    const Motion motions[] = {
        {"0", "0", "9.8", "2.4602", "0", "0"},
        {"-3.75", "1e-3", "-0.98", "7.3", "12.5", "100"},
        {"1e300", "1e150", "1e-150", "1e5", "-1e150", "2e300"},
        {"0.1", "0.2", "0.3", "0.7", "0.11", "1.3"},
    };
    // Member pointers pick the fields a solver writes, so one loop serves every solver; second is
    // nullptr for solvers with one result, which then expect a single output line.
    const struct {
        const char* name;
        void (*solve)(MotionRecord&);
        double MotionRecord::*first;
        double MotionRecord::*second;
        const char *firstName, *secondName;
    } solvers[] = {
        {"vtst", SolveVtSt, &MotionRecord::Vt, &MotionRecord::St, "Vt", "St"},
        {"s0", SolveS0, &MotionRecord::S0, nullptr, "S0", ""},
        {"v0", SolveV0, &MotionRecord::V0, nullptr, "V0", ""},
        {"a", SolveA, &MotionRecord::A, nullptr, "A", ""},
        {"t", SolveT, &MotionRecord::T, nullptr, "T", ""},
    };
    for (const Motion& m : motions) {
        for (const auto& s : solvers) {
            SCOPED_TRACE(std::string(s.name) + " with S0 " + m.s0);
            // A fresh record for each run, since each solver writes into it and reuse would carry
            // one result into the next.
            MotionRecord r;
            // Parsed with the point separator, the same one the program uses here since no
            // --decimal-separator is passed.
            r.S0 = ParseNumber(m.s0);
            r.V0 = ParseNumber(m.v0);
            r.A = ParseNumber(m.a);
            r.T = ParseNumber(m.t);
            r.Vt = ParseNumber(m.vt);
            r.St = ParseNumber(m.st);
            s.solve(r);
            const Args values = {"--s0", m.s0, "--v0", m.v0, "--a",  m.a,
                                 "--t",  m.t,  "--vt", m.vt, "--st", m.st};
            // Expected text comes from the same formatter, so a difference means the program
            // parsed, solved or formatted differently.
            std::string lines = std::string(s.firstName) + "=" + FormatNumber(r.*s.first) + "\n";
            if (s.second != nullptr) {
                lines += std::string(s.secondName) + "=" + FormatNumber(r.*s.second) + "\n";
            }
            const CliResult text = RunCli(With({"solve", s.name}, values));
            EXPECT_EQ(text.exitCode, 0);
            EXPECT_EQ(text.out, lines);

            // JSON numbers read back to the very doubles.
            const CliResult json =
                RunCli(With({"solve", s.name, "--format", "json", "--json-numbers"}, values));
            EXPECT_EQ(json.exitCode, 0);
            const std::string key = "{\"" + std::string(s.firstName) + "\":";
            // rfind from position 0 matches only at the very start, so this checks that the output
            // begins with the first quantity's key.
            ASSERT_EQ(json.out.rfind(key, 0), 0u) << json.out;
            // strtod reads the number right after the key and stops at the comma or closing brace;
            // only the first quantity is checked.
            const double first = std::strtod(json.out.c_str() + key.size(), nullptr);
            // Bit patterns are compared, so a last-bit difference or -0 against 0 fails where ==
            // would let -0 pass.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(first), std::bit_cast<std::uint64_t>(r.*s.first))
                << json.out;
        }
    }
}

} // namespace
} // namespace velomat
