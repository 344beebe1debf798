// velomat-cli solve without a solver word: the complete solver. The format is checked against
// worked examples written out in full; the values of more problems against the complete solver
// run here in-process; no solution, and not three knowns, by their exit codes and messages.

#include "../motion/SeparatorScope.h"
#include "CliProcess.h"
#include "JsonReader.h"
#include "motion/Errors.h"
#include "motion/NoSolution.h"
#include "motion/NumberText.h"
#include "motion/SolutionText.h"
#include "motion/SolveMotion.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace velomat {
namespace {

using testing::CliResult;
using testing::JsonReader;
using testing::JsonValue;
using testing::RunCli;
using testing::SeparatorScope;

using Args = std::vector<std::string>;

// Follows the message of each usage error, which exits 2; failures of the problem itself exit 1
// without it.
constexpr const char* kUsageHint = "Run with --help for more information.\n";

// A complete command line and its whole standard output; the test expects exit 0 and nothing on
// standard error for each.
struct GoldenCase {
    const char* name;
    Args args;
    const char* out;
};

// Written-out outputs pin the format itself: numbered Solution headers, values in the order V0,
// Vt, A, T, S, then S0 and St, the Note lines, the indented working, and the JSON layout with one
// object per line inside the brackets.
TEST(CliSolveAll, WorkedExamplesWrittenOut) {
    const GoldenCase cases[] = {
        // 12 - 9.8·2 = -7.6; 24 - 9.8·4/2 = 4.4.
        {"one solution: Vt and S of a throw after 2 s",
         {"--v0", "12", "--a", "-9.8", "--t", "2"},
         "Solution 1\nV0=12\nVt=-7.6\nA=-9.8\nT=2\nS=4.4\n"},
        // Vt = ±√(144 + 98) = ±15.556349186104; T = (Vt - 12)/-9.8.
        {"two solutions, earlier T first: thrown up at 12 m/s, landing 5 m below",
         {"solve", "--v0", "12", "--a", "-9.8", "--s", "-5"},
         "Solution 1\nV0=12\nVt=15.556349186104\nA=-9.8\nT=-0.36289277409225\nS=-5\n"
         "Note=before the start\n"
         "Solution 2\nV0=12\nVt=-15.556349186104\nA=-9.8\nT=2.81187236592898\nS=-5\n"},
        {"the positions given: S = St - S0, and S0 and St printed",
         {"--s0", "5", "--st", "0", "--v0", "12", "--a", "-9.8"},
         "Solution 1\nV0=12\nVt=15.556349186104\nA=-9.8\nT=-0.36289277409225\nS=-5\nS0=5\nSt=0\n"
         "Note=before the start\n"
         "Solution 2\nV0=12\nVt=-15.556349186104\nA=-9.8\nT=2.81187236592898\nS=-5\nS0=5\n"
         "St=0\n"},
        // From rest, 1000 m in 20 s: A = 2·1000/20² = 5, Vt = 100.
        {"options in any order, texts as typed in a box",
         {"--s", " 1e3 ", "--t", "20.0", "--v0", "0.00"},
         "Solution 1\nV0=0\nVt=100\nA=5\nT=20\nS=1000\n"},
        {"comma separator",
         {"--v0", "1,5", "--a", "2", "--t", "1", "--decimal-separator", ","},
         "Solution 1\nV0=1,5\nVt=3,5\nA=2\nT=1\nS=2,5\n"},
        {"working",
         {"--v0", "12", "--a", "-9.8", "--t", "2", "--steps"},
         "Solution 1\nV0=12\nVt=-7.6\nA=-9.8\nT=2\nS=4.4\n"
         "  Known: V0 = 12 m/s; A = -9.8 m/s²; T = 2 s\n"
         "  Vt = V0 + A·T = 12 m/s + (-9.8 m/s²)·2 s = -7.6 m/s\n"
         "  S = V0·T + A·T²/2 = 12 m/s·2 s + (-9.8 m/s²)·(2 s)²/2 = 4.4 m\n"},
        {"json texts, one object per solution",
         {"--v0", "12", "--a", "-9.8", "--s", "-5", "--format", "json"},
         "[\n{\"V0\":\"12\",\"Vt\":\"15.556349186104\",\"A\":\"-9.8\",\"T\":\"-0.36289277409225\","
         "\"S\":\"-5\",\"Units\":{\"V0\":\"m/s\",\"Vt\":\"m/s\",\"A\":\"m/"
         "s²\",\"T\":\"s\",\"S\":\"m\"},\"BeforeStart\":true},\n"
         "{\"V0\":\"12\",\"Vt\":\"-15.556349186104\",\"A\":\"-9.8\",\"T\":\"2.81187236592898\","
         "\"S\":\"-5\",\"Units\":{\"V0\":\"m/s\",\"Vt\":\"m/s\",\"A\":\"m/"
         "s²\",\"T\":\"s\",\"S\":\"m\"}}\n]\n"},
        {"json with the working",
         {"--v0", "12", "--a", "-9.8", "--t", "2", "--format", "json", "--steps"},
         "[\n{\"V0\":\"12\",\"Vt\":\"-7.6\",\"A\":\"-9.8\",\"T\":\"2\",\"S\":\"4.4\",\"Units\":{"
         "\"V0\":\"m/s\",\"Vt\":\"m/s\",\"A\":\"m/s²\",\"T\":\"s\",\"S\":\"m\"},"
         "\"Working\":[\"Known: V0 = 12 m/s; A = -9.8 m/s²; T = 2 s\","
         "\"Vt = V0 + A·T = 12 m/s + (-9.8 m/s²)·2 s = -7.6 m/s\","
         "\"S = V0·T + A·T²/2 = 12 m/s·2 s + (-9.8 m/s²)·(2 s)²/2 = 4.4 m\"]}\n]\n"},
        {"json numbers",
         {"--v0", "10", "--a", "2", "--t", "5", "--format", "json", "--json-numbers"},
         "[\n{\"V0\":10,\"Vt\":20,\"A\":2,\"T\":5,\"S\":75,\"Units\":{\"V0\":\"m/s\",\"Vt\":\"m/"
         "s\",\"A\":\"m/s²\",\"T\":\"s\",\"S\":\"m\"}}\n]\n"},
        // From the origin S0 = 3: St = 3 + 4.4.
        {"an origin alone",
         {"--v0", "12", "--a", "-9.8", "--s0", "3", "--t", "2"},
         "Solution 1\nV0=12\nVt=-7.6\nA=-9.8\nT=2\nS=4.4\nS0=3\nSt=7.4\n"},
        // The top of a throw at 29.4 m/s: one solution at rest after 3 s; 29.4 m/s is 105.84
        // km/h, 106 to 3 digits.
        {"the top of a flight, in km/h to 3 digits",
         {"--v0", "29.4", "--a", "-9.8", "--s", "44.1", "--digits", "3", "--unit", "V0=km/h"},
         "Solution 1\nV0=106 km/h\nVt=0 m/s\nA=-9.8 m/s²\nT=3 s\nS=44.1 m\n"},
        // 36 km/h = 10 m/s braking at 1 g: T = 10/9.80665 s = 1019.71621297793 ms, S =
        // 100/19.6133 m = 509.858106488964 cm; 1.02 s and 509.9 cm to 4 digits.
        {"units typed and asked for",
         {"--v0", "36km/h", "--a", "-1g", "--vt", "0", "--unit", "S=cm", "--digits", "4"},
         "Solution 1\nV0=36 km/h\nVt=0 m/s\nA=-1 g\nT=1.02 s\nS=509.9 cm\n"},
        {"units in json",
         {"--v0", "36 km/h", "--a", "-1 g", "--vt", "0", "--unit", "S=cm", "--unit", "T=ms",
          "--format", "json"},
         "[\n{\"V0\":\"36\",\"Vt\":\"0\",\"A\":\"-1\",\"T\":\"1019.71621297793\","
         "\"S\":\"509.858106488964\",\"Units\":{\"V0\":\"km/h\",\"Vt\":\"m/s\",\"A\":\"g\","
         "\"T\":\"ms\",\"S\":\"cm\"}}\n]\n"},
        // Dropped from 39.92 m: T = √(39.92/4.9) = 2.85428428428393 s, which 2.85 gives to its
        // digits; Vt = √782.432 = 27.9719859859825 m/s.
        {"four values checked",
         {"--v0", "0", "--a", "9.8", "--t", "2.85", "--s", "39.92"},
         "Solution 1\nV0=0\nVt=27.9719859859825\nA=9.8\nT=2.85428428428393\nS=39.92\n"
         "Note=checked: agrees with every value given\n"},
        {"four values checked, json",
         {"--v0", "0", "--a", "9.8", "--t", "2.85", "--s", "39.92", "--format", "json"},
         "[\n{\"V0\":\"0\",\"Vt\":\"27.9719859859825\",\"A\":\"9.8\",\"T\":"
         "\"2.85428428428393\",\"S\":\"39.92\",\"Units\":{\"V0\":\"m/s\",\"Vt\":\"m/s\","
         "\"A\":\"m/s²\",\"T\":\"s\",\"S\":\"m\"},\"Checked\":true}\n]\n"},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        Args args = c.args;
        // Cases may leave out the command word; it is put in front here, so one case can spell it
        // out and both forms run.
        if (args.front() != "solve") {
            args.insert(args.begin(), "solve");
        }
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, "");
    }
}

// Vt - V0 is about -5.6E-6 here, so each rounding step of the two formulas shows in the last
// printed digits of T and S.
TEST(CliSolveAll, TextsWorkedOutInExactArithmetic) {
    // T and S from nearly equal velocities, worked out outside the program: exact rational
    // arithmetic with every operation of T = (Vt - V0)/A and S = (Vt - V0)·(Vt + V0)/(2·A)
    // rounded to a 64-bit significand (to nearest, ties to even) and the results to double (a
    // short Python script, fractions module); texts to 15 significant digits, JSON numbers in
    // their shortest decimal form. From the difference of the squares S would be
    // 4.95377671270149E-6.
    const Args knowns = {"--v0", "78.382635342495291", "--vt", "78.382629718879244",
                         "--a",  "-88.981368299211397"};
    // The knowns, then the options of each case.
    const GoldenCase cases[] = {
        {"texts",
         {},
         "Solution 1\nV0=78.3826353424953\nVt=78.3826297188792\nA=-88.9813682992114\n"
         "T=6.3199927748816E-8\nS=4.95377671270143E-6\n"},
        {"json numbers",
         {"--format", "json", "--json-numbers"},
         "[\n{\"V0\":78.38263534249529,\"Vt\":78.38262971887924,\"A\":-88.9813682992114,"
         "\"T\":6.319992774881599e-08,\"S\":4.953776712701429e-06,\"Units\":{\"V0\":\"m/s\","
         "\"Vt\":\"m/s\",\"A\":\"m/s²\",\"T\":\"s\",\"S\":\"m\"}}\n]\n"},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The command word, the knowns shared by every case, then the case's own options; an empty
        // option list gives the plain text output.
        Args args{"solve"};
        args.insert(args.end(), knowns.begin(), knowns.end());
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, "");
    }
}

/// A problem as typed: the texts of the options given (nullptr: not given).
struct Problem {
    const char* name;
    std::size_t solutions; ///< how many the core finds
    // The option texts; nullptr leaves that option off the command line and that known unset in
    // Knowns.
    const char *v0, *vt, *a, *t, *s, *s0, *st;
    // Stays a point when the initializer stops before it; a comma changes both the parsing in
    // Knowns, through SeparatorScope, and the command line, through --decimal-separator.
    char separator = '.';

    // Each given option goes in the fixed order V0, Vt, A, T, S, S0, St as its option followed by
    // its text; --decimal-separator is added only when the separator is not a point.
    Args Arguments() const {
        Args args{"solve"};
        const std::pair<const char*, const char*> options[] = {
            {"--v0", v0}, {"--vt", vt}, {"--a", a},  {"--t", t},
            {"--s", s},   {"--s0", s0}, {"--st", st}};
        for (const auto& [option, text] : options) {
            if (text != nullptr) {
                args.insert(args.end(), {option, text});
            }
        }
        if (separator != '.') {
            args.insert(args.end(), {"--decimal-separator", std::string(1, separator)});
        }
        return args;
    }

    /// The knowns as the window's Solve All reads them; the separator must be in force.
    MotionKnowns Knowns() const {
        // nullptr gives an empty optional, meaning not given; any other text is parsed with the
        // separator in force, which is why the caller must set it first.
        const auto read = [](const char* text) {
            return text != nullptr ? std::optional<double>(ParseNumber(text)) : std::nullopt;
        };
        MotionKnowns k{read(v0), read(vt), read(a), read(t), read(s), read(s0), read(st)};
        // With both positions given, S is filled from them too, so the in-process knowns carry the
        // displacement that the program forms from --s0 and --st.
        if (k.S0 && k.St) {
            k.S = Displacement(*k.S0, *k.St);
        }
        return k;
    }
};

// One problem for each pair of unknowns, with values that round, and the positions given.
const Problem kProblems[] = {
    {"V0 and Vt", 1, nullptr, nullptr, "0.3", "7.1", "13.7", nullptr, nullptr},
    {"V0 and A", 1, nullptr, "-2.2", nullptr, "0.7", "1e-3", nullptr, nullptr},
    {"V0 and T, two solutions", 2, nullptr, "25.3", "2.1", nullptr, "144.4", nullptr, nullptr},
    {"V0 and S", 1, nullptr, "1e5", "-9.81", "3.3", nullptr, nullptr, nullptr},
    {"Vt and A", 1, "0.1", nullptr, nullptr, "1.9", "-0.37", nullptr, nullptr},
    {"Vt and T, two solutions", 2, "12.1", nullptr, "-9.81", nullptr, "-5.3", nullptr, nullptr},
    {"Vt and S", 1, "-3.75", nullptr, "-0.98", "7.3", nullptr, nullptr, nullptr},
    {"A and T", 1, "30.2", "0.3", nullptr, nullptr, "45.1", nullptr, nullptr},
    {"A and S", 1, "1e-3", "12.5", nullptr, "0.11", nullptr, nullptr, nullptr},
    {"T and S", 1, "12", "0", "-9.8", nullptr, nullptr, nullptr, nullptr},
    {"positions", 2, "0.2", nullptr, "1.3", nullptr, nullptr, "-3.75", "1e2"},
    {"positions, comma separator", 2, "0,2", nullptr, "1,3", nullptr, nullptr, "-3,75", "1e2", ','},
};

/// The values of a solution in the order printed, with their names.
std::vector<std::pair<std::string, double>> Printed(const MotionSolution& s) {
    // Same order as the text lines and the JSON keys; S0 and St follow only when the solution has
    // them.
    std::vector<std::pair<std::string, double>> values = {
        {"V0", s.V0}, {"Vt", s.Vt}, {"A", s.A}, {"T", s.T}, {"S", s.S}};
    if (s.S0) {
        values.emplace_back("S0", *s.S0);
    }
    if (s.St) {
        values.emplace_back("St", *s.St);
    }
    return values;
}

// Takes args by value, so a temporary from Arguments() is appended to and returned directly.
Args With(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Each problem is solved by SolveMotion in-process and the expected output is built from its
// solutions; the program must print exactly that, once plain and once with --steps.
TEST(CliSolveAll, LinesAreTheCoreSolutionsInProcess) {
    for (const Problem& p : kProblems) {
        SCOPED_TRACE(p.name);
        // Held for the whole iteration, so Knowns() and FormatNumber below use the problem's
        // separator, as the program does from --decimal-separator.
        SeparatorScope separator(p.separator);
        const MotionAnswer answer = SolveMotion(p.Knowns());
        // An ASSERT failure leaves the whole test, skipping the remaining problems; the counts in
        // kProblems pin that the two-solution problems really give two.
        ASSERT_EQ(answer.solutions.size(), p.solutions);
        std::string lines;
        std::string withSteps;
        for (std::size_t k = 0; k < answer.solutions.size(); ++k) {
            const MotionSolution& s = answer.solutions[k];
            // Solutions are numbered from 1 in the order SolveMotion returns them.
            std::string block = "Solution " + std::to_string(k + 1) + "\n";
            for (const auto& [name, value] : Printed(s)) {
                block += name + "=" + FormatNumber(value) + "\n";
            }
            // A negative time gets the 'before the start' note, as in the written-out two-solution
            // cases where T is -0.36 s.
            if (s.T < 0) {
                block += "Note=before the start\n";
            }
            lines += block;
            // The run with --steps prints the same block followed by that solution's working
            // lines, each indented by two spaces.
            withSteps += block;
            for (const std::string& line : WorkingLines(s, TextLanguage::English)) {
                withSteps += "  " + line + "\n";
            }
        }
        const CliResult result = RunCli(p.Arguments());
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, lines);
        EXPECT_EQ(result.err, "");
        // Same problem with --steps appended: the values must be unchanged and only the working
        // added.
        const CliResult steps = RunCli(With(p.Arguments(), {"--steps"}));
        EXPECT_EQ(steps.exitCode, 0);
        EXPECT_EQ(steps.out, withSteps);
    }
}

TEST(CliSolveAll, JsonReadsBackToTheCoreTextsAndDoubles) {
    for (const Problem& p : kProblems) {
        // Both JSON forms: values as strings, which must equal FormatNumber's texts, or as
        // numbers, which must read back to the very doubles.
        for (const bool numbers : {false, true}) {
            SCOPED_TRACE(std::string(p.name) + (numbers ? ", numbers" : ", texts"));
            SeparatorScope separator(p.separator);
            const MotionAnswer answer = SolveMotion(p.Knowns());
            // --steps always, so every object has a Working array to compare.
            Args args = With(p.Arguments(), {"--format", "json", "--steps"});
            if (numbers) {
                args.push_back("--json-numbers");
            }
            const CliResult result = RunCli(args);
            ASSERT_EQ(result.exitCode, 0);
            // Empty when the output is not valid JSON, which fails the assertion with the output
            // shown.
            const std::optional<JsonValue> json = JsonReader::Read(result.out);
            ASSERT_TRUE(json.has_value()) << result.out;
            ASSERT_EQ(json->kind, JsonValue::Kind::Array);
            // One JSON object per core solution, in the same order.
            ASSERT_EQ(json->items.size(), answer.solutions.size());
            for (std::size_t k = 0; k < answer.solutions.size(); ++k) {
                const MotionSolution& s = answer.solutions[k];
                const JsonValue& object = json->items[k];
                ASSERT_EQ(object.kind, JsonValue::Kind::Object);
                // Expected keys in order: the printed quantities, Units, BeforeStart only for
                // negative T, then Working. Comparing object.keys checks both the order and that
                // no other key, such as Checked, appears.
                std::vector<std::string> keys;
                for (const auto& [name, value] : Printed(s)) {
                    keys.push_back(name);
                    const JsonValue* member = object.Member(name);
                    ASSERT_NE(member, nullptr) << name;
                    if (numbers) {
                        ASSERT_EQ(member->kind, JsonValue::Kind::Number) << name;
                        // Bits are compared, so the shortest decimal form must round-trip exactly,
                        // down to the sign of zero.
                        EXPECT_EQ(std::bit_cast<std::uint64_t>(member->number),
                                  std::bit_cast<std::uint64_t>(value))
                            << name;
                    } else {
                        ASSERT_EQ(member->kind, JsonValue::Kind::String) << name;
                        EXPECT_EQ(member->text, FormatNumber(value)) << name;
                    }
                }
                keys.push_back("Units");
                if (s.T < 0) {
                    keys.push_back("BeforeStart");
                    // BeforeStart must be the literal true; for T of 0 or more the key is absent,
                    // which the key list checks.
                    const JsonValue* mark = object.Member("BeforeStart");
                    ASSERT_NE(mark, nullptr);
                    EXPECT_EQ(mark->kind, JsonValue::Kind::True);
                }
                keys.push_back("Working");
                EXPECT_EQ(object.keys, keys);
                const JsonValue* working = object.Member("Working");
                ASSERT_NE(working, nullptr);
                std::vector<std::string> texts;
                // Each item's text is collected and the whole list compared with the core's
                // English working lines.
                for (const JsonValue& line : working->items) {
                    texts.push_back(line.text);
                }
                EXPECT_EQ(texts, WorkingLines(s, TextLanguage::English));
            }
        }
    }
}

// A command line that must fail; the test adds the program-name prefix or the usage hint around
// the message, depending on the exit code.
struct FailureCase {
    const char* name;
    Args args;
    std::string message; ///< after "velomat-cli: "
};

// The core's English text for a reason, for failures whose expected message is taken from the core
// rather than written out here.
std::string Reason(NoSolution reason) {
    return std::string(ReasonText(reason, TextLanguage::English));
}

// Problems with no answer and texts that cannot be read exit 1 with nothing on standard output and
// no usage hint. In JSON format the failure is still the same plain line on standard error, as the
// second case shows. The displacement case fails on 1e308 - (-1e308) = 2e308, beyond the largest
// double, before any solving.
TEST(CliSolveAll, NoSolutionAndErrorsExitOneWithTheMessage) {
    const FailureCase cases[] = {
        // Thrown up at 1 m/s against 9.8 m/s², it never rises 100 m: 1 - 1960 < 0; its
        // highest point is 1/19.6 = 0.05102040816326530612... m.
        {"never reaches S",
         {"--v0", "1", "--a", "-9.8", "--s", "100"},
         "no real solution: the highest point is S = 0.0510204081632653 m"},
        {"never reaches S, json",
         {"--v0", "1", "--a", "-9.8", "--s", "100", "--format", "json"},
         "no real solution: the highest point is S = 0.0510204081632653 m"},
        {"positions out of reach",
         {"--v0", "1", "--a", "-9.8", "--s0", "-50", "--st", "50"},
         "no real solution: the highest point is S = 0.0510204081632653 m"},
        // 5 m down (S = -5) with A = -2: Vt² = V0² + 2·2·5 >= 20, so |Vt| >= √20 =
        // 4.47213595499958 and -1 m/s cannot be reached.
        {"a final speed too low to reach",
         {"--vt", "-1", "--a", "-2", "--s", "-5"},
         "no real solution: the final speed is at least |Vt| = 4.47213595499958 m/s"},
        // 12·2 - 9.8·2 = 4.4, not 4.60 ± 0.005; nor do other three agree: from V0, A, S T is
        // 0.476 or 1.973 (not 2.00), from V0, T, S A = -9.7, from A, T, S V0 = 12.1.
        {"four values that disagree",
         {"--v0", "12.0", "--a", "-9.80", "--t", "2.00", "--s", "4.60"},
         "inconsistent: from V0, A and T the displacement is 4.4 m, not 4.6 m"},
        {"a value with a unit of another quantity",
         {"--v0", "36 km", "--a", "1", "--t", "1"},
         "'36 km' is not a valid floating point value"},
        {"T = 0 leaves A undetermined, V0 is Vt",
         {"--vt", "3", "--t", "0", "--s", "0"},
         "T = 0 leaves A undetermined; V0 = 3 m/s"},
        {"A = 0 but the velocity changes",
         {"--v0", "1", "--vt", "2", "--a", "0"},
         Reason(NoSolution::NoAccelerationVelocityChange)},
        {"T = 0 but the velocity changes",
         {"--v0", "1", "--vt", "2", "--t", "0", "--steps"},
         Reason(NoSolution::ZeroTimeVelocityChange)},
        {"V0 + Vt = 0 but S is not 0",
         {"--v0", "5", "--vt", "-5", "--s", "1"},
         Reason(NoSolution::ZeroMeanVelocityDisplacement)},
        {"text that is no number",
         {"--v0", "abc", "--a", "1", "--t", "1"},
         "'abc' is not a valid floating point value"},
        {"the record's fields are read first, S last",
         {"--s", "bad S", "--a", "bad A", "--t", "1"},
         "'bad A' is not a valid floating point value"},
        {"a bad S",
         {"--s", "bad S", "--a", "1", "--t", "1"},
         "'bad S' is not a valid floating point value"},
        {"a displacement beyond the double range",
         {"--s0", "-1e308", "--st", "1e308", "--v0", "1", "--a", "1"},
         "Floating point overflow"},
        {"a solution beyond the double range",
         {"--v0", "1e308", "--a", "1e308", "--t", "1e10"},
         "Floating point overflow"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = RunCli(With({"solve"}, c.args));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "velomat-cli: " + c.message + "\n");
    }
}

// Problems the command line cannot pose, and options that do not belong to the chosen mode, exit 2
// with the message, without the program-name prefix, followed by kUsageHint.
TEST(CliSolveAll, NotThreeKnownsIsAUsageError) {
    // Shared start of the count message. S0 alone is not counted as a known, so 'two and an
    // origin' still reports 2 given.
    const std::string count = "Without SOLVER, at least three of --v0, --vt, --a, --t and the "
                              "displacement (--s, or --s0 with --st) are needed; ";
    const FailureCase cases[] = {
        {"none", {}, count + "0 given"},
        {"two", {"--v0", "1", "--a", "2"}, count + "2 given"},
        {"two and an origin", {"--v0", "1", "--a", "2", "--s0", "3"}, count + "2 given"},
        {"a lone final position",
         {"--v0", "1", "--a", "2", "--t", "1", "--st", "3"},
         "--st needs --s0: without SOLVER the displacement is St - S0 (or give --s)"},
        {"S and the positions",
         {"--v0", "1", "--a", "2", "--s", "3", "--s0", "0", "--st", "3"},
         "--s excludes --st: the displacement is given either as S or as St - S0"},
        {"a unit for a quantity that has none of that name",
         {"--v0", "1", "--a", "2", "--t", "3", "--unit", "V0=ft"},
         "--unit: V0=ft: the units of V0 are m/s, km/h, mph, ft/s, knot"},
        {"a unit for no quantity",
         {"--v0", "1", "--a", "2", "--t", "3", "--unit", "X=m"},
         "--unit: X=m: QUANTITY=UNIT, QUANTITY one of V0, Vt, A, T, S"},
        {"too many digits",
         {"--v0", "1", "--a", "2", "--t", "3", "--digits", "16"},
         "--digits: Value 16 not in range 1 to 15"},
        {"units for a solver of the page",
         {"vtst", "--unit", "V0=km/h"},
         "--unit: only for the complete solver, without SOLVER"},
        {"S for a solver of the page",
         {"vtst", "--v0", "1", "--a", "2", "--s", "3"},
         "--s: only for the complete solver, without SOLVER"},
        {"the working for a solver of the page",
         {"vtst", "--steps"},
         "--steps: only for the complete solver, without SOLVER"},
        {"json numbers without json",
         {"--v0", "1", "--a", "2", "--t", "3", "--json-numbers"},
         "--json-numbers: needs --format json"},
        {"S without a value", {"--v0", "1", "--a", "2", "--s"}, "--s: 1 required NUMBER missing"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets 'solve' in front; cases that then start with a word such as vtst name
        // one of the page's solvers, which reject the complete solver's options.
        const CliResult result = RunCli(With({"solve"}, c.args));
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.message + "\n" + kUsageHint);
    }
}

} // namespace
} // namespace velomat
