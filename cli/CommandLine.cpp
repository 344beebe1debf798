/*
 * Turns the command line into one Command: a table request, a complete-solver request, a
 * single-solver request, or Finished with an exit code and the text to print. A CLI11 app gets two
 * subcommands; QuantityOptions keeps each quantity's text exactly as typed, and OutputOptions
 * holds the format, JSON-number and separator options both share. After parsing, whichever
 * subcommand ran (and whether SOLVER was given) picks the request to fill. Checks CLI11 cannot
 * express throw its ValidationError. Every ParseError, including --help and --version, is caught
 * and becomes Finished carrying the captured output.
 */
#include "cli/CommandLine.h"

#include "motion/SolveMotion.h"
#include "motion/Units.h"

#include <CLI/CLI.hpp>
#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velomat::cli {

namespace {

constexpr const char* kDescription =
    "Velomat from the command line: the exact solvers and the batch table of uniformly "
    "accelerated motion, with the number texts the window shows.";

// Of the exit codes this footer lists, this file produces only 0 and the usage code, through the
// Finished command built in the catch at the end of ReadCommandLine.
constexpr const char* kFooter =
    "Numbers are read as the window's boxes read them and written with 15 significant digits;\n"
    "the decimal separator is \".\" unless --decimal-separator , is given (never taken from\n"
    "the locale).\n"
    "\n"
    "Exit status: 0 done; 1 a program error (a value that is not a number, a floating-point\n"
    "fault, too many rows, a file that cannot be written, a problem without a solution), its\n"
    "message on standard error; 2 a usage error (unknown subcommand or option, missing value,\n"
    "fewer than three quantities for the complete solver).\n"
    "\n"
    "Options of each subcommand: velomat-cli table --help, velomat-cli solve --help.";

constexpr const char* kTableDescription =
    "The batch run: velocity and position at T1, T1 + DT, T1 + 2 DT ... for as many whole "
    "steps as fit between T1 and T2 (T2 itself is never a row).";

constexpr const char* kTableFooter =
    "Formats:\n"
    "  lines  ID:0,T=0,Vt=1,St=1 ... byte for byte the lines the batch page appends\n"
    "  tsv    the header ID, T(s), Vt(m/s), St(m), then one row per line, tab-separated\n"
    "  csv    the same as RFC 4180 CSV with CR LF line ends; fields separated by \",\", or by\n"
    "         \";\" with --decimal-separator ,\n"
    "  json   one array of objects {\"ID\":0,\"T\":\"0\",\"Vt\":\"1\",\"St\":\"1\"}, streamed row "
    "by\n"
    "         row; with --json-numbers the numbers are JSON numbers that read back to the\n"
    "         same doubles\n"
    "A csv file written with -o starts with a UTF-8 byte order mark, which spreadsheets need\n"
    "to read it as UTF-8; standard output never gets one, as it would hurt the next tool of a\n"
    "pipe. Rows are written as they are computed: a pipe that closes early (| head) ends the\n"
    "run quietly. A run of no rows (T2 not beyond T1 by a whole step) writes the header or an\n"
    "empty array and says so on standard error. A fault in a row (exit 1) ends the output\n"
    "after the rows before it, a json array closed; an -o file stays as it was.\n"
    "\n"
    "Example: velomat-cli table --t1 0 --t2 1 --dt 0.01 --s0 1 --v0 1 --a 1 --format csv -o "
    "run.csv";

constexpr const char* kSolveDescription =
    "One solver of the single page, from the quantities given (the others are 0, as the boxes "
    "start); without SOLVER, the complete solver: any three of V0, Vt, A, T and the "
    "displacement S give the other two, every solution (four or five are checked against each "
    "other).";

constexpr const char* kSolveFooter =
    "Solvers:\n"
    "  vtst  Vt and St from S0, V0, A, T (printed Vt first, then St)\n"
    "  s0    S0 from St, V0, A, T\n"
    "  v0    V0 from Vt, A, T\n"
    "  a     A from Vt, V0, T\n"
    "  t     T from Vt, V0, A\n"
    "Each quantity set is printed as one line NAME=TEXT, the text the box would show; with\n"
    "--format json as one object {\"Vt\":\"2\",\"St\":\"2.5\"}.\n"
    "\n"
    "Without SOLVER: the complete solver. Give three of --v0, --vt, --a, --t and the\n"
    "displacement S = St - S0, either as --s or as the positions --s0 and --st (--s with\n"
    "--st is a usage error; --s0 alone is the origin); quantities not given are unknown, not\n"
    "0. Four or five are checked: they must agree to the digits typed (T = 2.85 for\n"
    "2.8542...), else exit 1 naming the value that clashes. A value may end in a unit:\n"
    "m/s km/h mph ft/s knot; m/s^2 ft/s^2 g; s ms min h; m mm cm km ft in mi (\"36km/h\",\n"
    "\"-1g\"); --unit QUANTITY=UNIT shows a quantity in a unit (else in the unit typed, else\n"
    "SI), --digits N rounds the values shown. Every solution is printed, earlier T first (a\n"
    "quadratic in T has up to two; T < 0 lies before the start, with a line \"Note=before the\n"
    "start\"): a line \"Solution K\", then V0=, Vt=, A=, T=, S= and, with the positions, S0=\n"
    "and St=. --format json prints one array of objects\n"
    "{\"V0\":\"12\",\"Vt\":\"-7.6\",\"A\":\"-9.8\",\"T\":\"2\",\"S\":\"4.4\",\"Units\":{...}}, one "
    "per\n"
    "solution (\"BeforeStart\":true when T < 0, \"Checked\":true after a check).\n"
    "--steps adds the working of each solution (always in English): indented lines after its\n"
    "values, or a \"Working\" array of lines in json. No solution: exit 1 with the reason,\n"
    "e.g. \"no real solution: the highest point is S = 0.0510204081632653 m\".\n"
    "\n"
    "Examples: velomat-cli solve vtst --s0 1 --v0 1 --a 1 --t 1\n"
    "          velomat-cli solve --v0 12 --a -9.8 --s0 5 --st 0 --steps\n"
    "          velomat-cli solve --v0 36km/h --a -1g --vt 0 --unit S=cm";

/// The words of a choice and what each stands for, in the order the help lists them.
template <class Value> using Choice = std::pair<std::string_view, Value>;

// The first entry of each table is what Chosen falls back to. "lines" is also OutputOptions'
// default format word, so a run without --format lands here.
constexpr Choice<TableFormat> kTableFormats[] = {{"lines", TableFormat::Lines},
                                                 {"tsv", TableFormat::Tsv},
                                                 {"csv", TableFormat::Csv},
                                                 {"json", TableFormat::Json}};
constexpr Choice<SolveFormat> kSolveFormats[] = {{"lines", SolveFormat::Lines},
                                                 {"json", SolveFormat::Json}};
// Its words feed SOLVER's IsMember check, so only these five reach Chosen(kSolvers, ...).
constexpr Choice<Solver> kSolvers[] = {{"vtst", Solver::VtSt},
                                       {"s0", Solver::S0},
                                       {"v0", Solver::V0},
                                       {"a", Solver::A},
                                       {"t", Solver::T}};

// Copies the words in table order, so the membership checks and the help text built by Names list
// them as the tables do.
template <class Value, std::size_t N>
std::vector<std::string> WordsOf(const Choice<Value> (&choices)[N]) {
    std::vector<std::string> words;
    for (const auto& choice : choices) {
        words.emplace_back(choice.first);
    }
    return words;
}

/// What `word` stands for; the option's check has let only words of the choices through.
template <class Value, std::size_t N>
Value Chosen(const Choice<Value> (&choices)[N], const std::string& word) {
    for (const auto& choice : choices) {
        if (choice.first == word) {
            return choice.second;
        }
    }
    // Reached only for a word outside the table. The option checks block that, and an empty SOLVER
    // takes the complete-solver branch before Chosen is ever called.
    return choices[0].second;
}

/// The options naming quantities of the record, kept as typed.
class QuantityOptions {
public:
    // The Field's value indexes both arrays, so each field has exactly one slot. The text is
    // stored unparsed, because separator and units are applied only after the whole command is
    // read.
    void Add(CLI::App& command, const char* name, Field field, const char* description) {
        const auto k = static_cast<std::size_t>(field);
        options_[k] = command.add_option(name, values_[k], description)->type_name("NUMBER");
    }
    // Needs an earlier Add for the same field; otherwise the slot still holds nullptr.
    void Require(Field field) { options_[static_cast<std::size_t>(field)]->required(); }

    /// The texts of the options given on the command line.
    RecordTexts Given() const {
        // Only options that appeared (count > 0) are copied. A field the subcommand never added,
        // or never got, stays empty, e.g. T for the table. CheckKnowns depends on that emptiness
        // to tell what was given.
        RecordTexts texts;
        for (std::size_t k = 0; k < options_.size(); ++k) {
            if (options_[k] != nullptr && options_[k]->count() > 0) {
                texts[static_cast<Field>(k)] = values_[k];
            }
        }
        return texts;
    }

private:
    std::array<std::string, RecordOrder.size()> values_;
    // Value-initialised to nullptr, which is how Given skips fields this subcommand does not have.
    std::array<CLI::Option*, RecordOrder.size()> options_{};
};

/// --format, --json-numbers and --decimal-separator, which both subcommands have.
struct OutputOptions {
    std::string format = "lines";
    bool jsonNumbers = false;
    std::string separator = ".";

    void Add(CLI::App& command, const std::vector<std::string>& formats,
             const std::string& formatNote) {
        // The empty check description stops CLI11 printing its own list of words, since Names
        // already puts them into the help sentence.
        command.add_option("--format", format, Names(formats) + formatNote)
            ->type_name("FORMAT")
            ->check(CLI::IsMember(formats).description(""));
        command.add_flag("--json-numbers", jsonNumbers,
                         "with --format json: numbers as JSON numbers instead of texts");
        command
            .add_option("--decimal-separator", separator,
                        "\".\" (the default) or \",\": the decimal separator of every number "
                        "read and written")
            ->type_name("SEP");
    }

    /// Checks what the option parser cannot; throws its usage error.
    void Check() const {
        // Checked after parsing, not by a CLI11 check. Style reads separator[0], so Check must run
        // before Style, and every branch of ReadCommandLine keeps that order.
        if (separator != "." && separator != ",") {
            throw CLI::ValidationError(std::string("--decimal-separator must be '.' or ','"));
        }
        // --json-numbers only changes the json format, so pairing it with any other format is a
        // usage error, not something silently ignored.
        if (jsonNumbers && format != "json") {
            throw CLI::ValidationError("--json-numbers", "needs --format json");
        }
    }

    // Safe to index only after Check, which guarantees exactly one character, "." or ",".
    NumberStyle Style() const { return NumberStyle{separator[0]}; }

private:
    /// "lines (the default), tsv, csv or json"
    static std::string Names(const std::vector<std::string>& formats) {
        // formats must not be empty. With {"lines", "json"} this yields "lines (the default) or
        // json"; with four words, the first two joiners are ", " and the last is " or ".
        std::string text = formats.front() + " (the default)";
        for (std::size_t k = 1; k < formats.size(); ++k) {
            text += (k + 1 < formats.size() ? ", " : " or ") + formats[k];
        }
        return text;
    }
};

/// The complete solver's knowns: three, four or five of V0, Vt, A, T and the displacement,
/// given as S or as S0 with St; S0 alone is the origin. Throws its usage error otherwise.
void CheckKnowns(const SolveAllRequest& request) {
    const RecordTexts& texts = request.texts;
    const bool s0 = texts[Field::S0].has_value();
    const bool st = texts[Field::St].has_value();
    // The clash checks come before the count, so --s with --st reports the clash even when too few
    // quantities are given.
    if (request.displacement && st) {
        throw CLI::ValidationError(
            "--s excludes --st: the displacement is given either as S or as St - S0");
    }
    if (st && !s0) {
        throw CLI::ValidationError(
            "--st needs --s0: without SOLVER the displacement is St - S0 (or give --s)");
    }
    // The displacement counts once, whether given as --s or as --s0 with --st. --s0 alone adds
    // nothing. Example: --v0 12 --a -9.8 --s0 5 --st 0 gives 1 + 2 = 3, enough.
    int known = (request.displacement || st) ? 1 : 0;
    for (const Field f : {Field::V0, Field::Vt, Field::A, Field::T}) {
        known += texts[f] ? 1 : 0;
    }
    if (known < 3) {
        throw CLI::ValidationError("Without SOLVER, at least three of --v0, --vt, --a, --t and "
                                   "the displacement (--s, or --s0 with --st) are needed; " +
                                   std::to_string(known) + " given");
    }
}

/// "V0=km/h": the output unit of one quantity; throws the usage error of --unit otherwise.
void ReadUnitChoice(const std::string& text, std::array<std::optional<Unit>, 5>& units) {
    // Splits at the first '=', so "V0=km/h" gives the name "V0" and the unit text "km/h". With no
    // '=', or a name that matches no quantity, the loop falls through to the general error below.
    const std::size_t equals = text.find('=');
    if (equals != std::string::npos) {
        const std::string name = text.substr(0, equals);
        for (const Quantity q : kMotionQuantities) {
            if (QuantityName(q) == name) {
                if (const std::optional<Unit> unit = FindUnit(q, text.substr(equals + 1))) {
                    // The slot is indexed by the quantity, so a later --unit for the same quantity
                    // overwrites an earlier one.
                    units[static_cast<std::size_t>(q)] = unit;
                    return;
                }
                // Builds the error's list of the quantity's unit symbols, joined with ", ", from
                // UnitsOf in its own order.
                std::string known;
                for (const Unit u : UnitsOf(q)) {
                    known += (known.empty() ? "" : ", ") + std::string(UnitSymbol(u));
                }
                throw CLI::ValidationError("--unit",
                                           text + ": the units of " + name + " are " + known);
            }
        }
    }
    throw CLI::ValidationError("--unit", text + ": QUANTITY=UNIT, QUANTITY one of V0, Vt, A, T, S");
}

} // namespace

// Builds the app, parses, then checks and fills the request of the subcommand that ran. Nothing is
// printed here; text for the user comes back in Finished.
Command ReadCommandLine(int argc, const char* const* argv) {
    CLI::App app(kDescription, "velomat-cli");
    // VELOMAT_VERSION must expand to a string literal, since it is joined to "velomat-cli " at
    // compile time.
    app.set_version_flag("--version", "velomat-cli " VELOMAT_VERSION);
    // Zero subcommands are allowed at parse time so that a bare --help or --version works. Having
    // none otherwise is thrown as a RequiredError after parsing.
    app.require_subcommand(0, 1);
    app.footer(kFooter);

    CLI::App& table = *app.add_subcommand("table", kTableDescription);
    table.footer(kTableFooter);
    QuantityOptions tableValues;
    tableValues.Add(table, "--t1", Field::T1, "start time T1, s");
    tableValues.Add(table, "--t2", Field::T2, "end time T2, s");
    tableValues.Add(table, "--dt", Field::DeltaT, "time step DeltaT, s (negative: counts down)");
    // Only the three times are required. S0, V0 and A stay unset in Given when left out.
    for (const Field f : {Field::T1, Field::T2, Field::DeltaT}) {
        tableValues.Require(f);
    }
    tableValues.Add(table, "--s0", Field::S0, "initial position S0, m (0 when not given)");
    tableValues.Add(table, "--v0", Field::V0, "initial velocity V0, m/s (0 when not given)");
    tableValues.Add(table, "--a", Field::A, "acceleration A, m/s^2 (0 when not given)");
    OutputOptions tableOutput;
    tableOutput.Add(table, WordsOf(kTableFormats), " (see Formats below)");
    std::string outputPath;
    // "-" as FILE is accepted here and turned back into standard output when the request is
    // filled.
    CLI::Option* output = table.add_option(
        "-o,--output", outputPath,
        "write to FILE instead of standard output (- is standard output); FILE is replaced "
        "only when complete");
    output->type_name("FILE");

    // The solver is named by a positional word. Left out, the complete solver solves from the
    // quantities given, which then must be three.
    CLI::App& solve = *app.add_subcommand("solve", kSolveDescription);
    solve.footer(kSolveFooter);
    std::string solverName;
    // A positional word; empty type name and check description keep CLI11's own additions out of
    // the help.
    solve
        .add_option("SOLVER", solverName,
                    "vtst, s0, v0, a or t: what to solve for; left out, the complete solver")
        ->type_name("")
        ->check(CLI::IsMember(WordsOf(kSolvers)).description(""));
    QuantityOptions solveValues;
    solveValues.Add(solve, "--s0", Field::S0, "initial position S0, m");
    solveValues.Add(solve, "--v0", Field::V0, "initial velocity V0, m/s");
    solveValues.Add(solve, "--a", Field::A, "acceleration A, m/s^2");
    solveValues.Add(solve, "--t", Field::T, "motion time T, s");
    solveValues.Add(solve, "--vt", Field::Vt, "final velocity Vt, m/s");
    solveValues.Add(solve, "--st", Field::St, "final position St, m");
    std::string displacementText;
    CLI::Option* displacement = solve.add_option("--s", displacementText,
                                                 "without SOLVER: the displacement S = St - S0, m");
    displacement->type_name("NUMBER");
    OutputOptions solveOutput;
    solveOutput.Add(solve, WordsOf(kSolveFormats), "");
    bool steps = false;
    solve.add_flag("--steps", steps,
                   "without SOLVER: the working of each solution as well (in English)");
    std::vector<std::string> unitChoices;
    CLI::Option* unitOption =
        solve
            .add_option("--unit", unitChoices,
                        "without SOLVER: show QUANTITY (V0, Vt, A, T or S) in UNIT, e.g. "
                        "--unit V0=km/h; repeatable")
            ->type_name("QUANTITY=UNIT");
    // The default applies when --digits is absent; Range rejects anything outside 1 to 15 as a
    // usage error.
    int digits = kProgramDigits;
    CLI::Option* digitsOption =
        solve
            .add_option("--digits", digits,
                        "without SOLVER: significant digits of the values shown, 1 to 15 "
                        "(15, the program's text, by default)")
            ->type_name("N")
            ->check(CLI::Range(1, 15).description(""));

    // CLI11 writes help, version and error text into these streams, not the console, so the text
    // travels back in Finished.
    std::ostringstream out;
    std::ostringstream err;
    try {
        app.parse(argc, argv);
        if (table.parsed()) {
            tableOutput.Check();
            TableRequest request;
            request.texts = tableValues.Given();
            request.format = Chosen(kTableFormats, tableOutput.format);
            request.jsonNumbers = tableOutput.jsonNumbers;
            // request.output stays empty both when -o is missing and when it is "-", so both cases
            // mean standard output.
            if (output->count() > 0 && outputPath != "-") {
                request.output = outputPath;
            }
            request.style = tableOutput.Style();
            return request;
        }
        // An empty SOLVER means the positional was left out, which selects the complete solver.
        if (solve.parsed() && solverName.empty()) {
            solveOutput.Check();
            SolveAllRequest request;
            request.texts = solveValues.Given();
            if (displacement->count() > 0) {
                request.displacement = displacementText;
            }
            // Runs after the output check and before the units, so a bad --unit is reported only
            // once the knowns are valid.
            CheckKnowns(request);
            // --unit choices are applied in the order given; each must pass ReadUnitChoice or
            // parsing ends as a usage error.
            for (const std::string& choice : unitChoices) {
                ReadUnitChoice(choice, request.units);
            }
            request.digits = digits;
            request.format = Chosen(kSolveFormats, solveOutput.format);
            request.jsonNumbers = solveOutput.jsonNumbers;
            request.steps = steps;
            request.style = solveOutput.Style();
            return request;
        }
        // With SOLVER named, the options only the complete solver uses are rejected rather than
        // ignored. For example, --s given to vtst ends here with a usage error naming --s.
        if (solve.parsed()) {
            for (CLI::Option* option :
                 {displacement, solve.get_option("--steps"), unitOption, digitsOption}) {
                if (option->count() > 0) {
                    throw CLI::ValidationError(option->get_name(),
                                               "only for the complete solver, without SOLVER");
                }
            }
            solveOutput.Check();
            SolveRequest request;
            request.solver = Chosen(kSolvers, solverName);
            request.texts = solveValues.Given();
            request.format = Chosen(kSolveFormats, solveOutput.format);
            request.jsonNumbers = solveOutput.jsonNumbers;
            request.style = solveOutput.Style();
            return request;
        }
        // Reached when no subcommand ran, e.g. velomat-cli with no arguments.
        throw CLI::RequiredError("A subcommand (table or solve)");
    } catch (const CLI::ParseError& error) {
        // Help and version map to 0 and become kExitSuccess; every other parse or validation error
        // becomes kExitUsage with its message in the captured text.
        const int code = app.exit(error, out, err);
        return Finished{code == 0 ? kExitSuccess : kExitUsage, out.str(), err.str()};
    }
}

} // namespace velomat::cli
