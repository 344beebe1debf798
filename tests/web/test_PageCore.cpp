// The web page's view of the core, natively, on the case files its tests under node read too.

#include "CaseFile.h"
#include "motion/NumberText.h"
#include "motion/TableDocuments.h"
#include "web/core/PageCore.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

namespace velomat::web {
namespace {

using test::ReadCases;
using test::Split;

// The inverse of Split: {"a", "b"} with "|" gives "a|b", and an empty list gives "".
std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i > 0 ? separator : "") + parts[i];
    return text;
}

/// Restores the decimal separator "." after a case that set another.
struct SeparatorGuard {
    // Runs even when an ASSERT leaves the test early, so a later case or test never inherits a
    // comma or another separator.
    ~SeparatorGuard() { UseDecimalSeparator('.'); }
};

TEST(PageCore, SinglePageCases) {
    const auto cases = ReadCases("single-page.tsv");
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        // Fields: decimal separator, solver name (or Sample or Initial), the boxes joined by "|",
        // and the expected boxes or "!" plus the error.
        ASSERT_EQ(c.size(), 4u);
        SCOPED_TRACE(c[1] + " " + c[2]);
        const SeparatorGuard guard;
        UseDecimalSeparator(c[0][0]);
        const BoxesOutcome outcome = c[1] == "Sample"    ? SampleBoxes()
                                     : c[1] == "Initial" ? InitialBoxes()
                                                         : SolveBoxes(c[1], Split(c[2], "|"));
        const std::string got =
            outcome.error.empty() ? Joined(outcome.boxes, "|") : "!" + outcome.error;
        EXPECT_EQ(got, c[3]);
    }
}

TEST(PageCore, BatchCases) {
    const auto cases = ReadCases("batch-lines.tsv");
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        // Fields: plan inputs, expected step count or "!" plus the error, first and last row, a
        // number passed straight to RunLines, and the expected lines joined by "|".
        ASSERT_EQ(c.size(), 6u);
        SCOPED_TRACE(c[0] + " rows " + c[2] + " to " + c[3]);
        const RunPlan plan = PlanRun(Split(c[0], "|"));
        EXPECT_EQ(plan.error.empty() ? std::to_string(plan.steps) : "!" + plan.error, c[1]);
        // An empty row field means the case checks only the plan.
        if (c[2].empty())
            continue;
        const RunPiece piece =
            RunLines(plan.record, std::stoi(c[2]), std::stoi(c[3]), std::stoll(c[4]));
        std::string lines = piece.text;
        if (!lines.empty())
            lines.pop_back(); // the last line's break
        std::replace(lines.begin(), lines.end(), '\n', '|');
        EXPECT_EQ(lines + (piece.error.empty() ? "" : "!" + piece.error), c[5]);
        std::int64_t cost = 0;
        // Each non-empty line costs its length plus 2: the lines "ab" and "cde" cost 4 + 5 = 9,
        // and empty text costs 0.
        for (const auto& line : Split(piece.text.empty() ? "" : lines, "|"))
            cost += line.empty() ? 0 : static_cast<std::int64_t>(line.size()) + 2;
        EXPECT_EQ(piece.cost, cost);
    }
}

TEST(PageCore, SolveAllCases) {
    const auto cases = ReadCases("solve-all.tsv");
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        // Fields: language, a "1"/"0" tick for each box, the box values, the expected solutions,
        // and optionally the first working and the first applied text.
        ASSERT_EQ(c.size(), 6u);
        SCOPED_TRACE(c[0] + " " + c[1] + " " + c[2]);
        std::vector<bool> known;
        for (const char tick : c[1])
            known.push_back(tick == '1');
        const SolveAllOutcome outcome = SolveAll(
            Split(c[2], "|"), known, c[0] == "zh" ? TextLanguage::Chinese : TextLanguage::English);
        std::string solved;
        // An error takes precedence over a reason, so the expected field carries exactly one
        // prefix, "!" or "?", or neither.
        if (!outcome.error.empty())
            solved = "!" + outcome.error;
        else if (!outcome.reason.empty())
            solved = "?" + outcome.reason;
        else
            solved = Joined(outcome.solved, "||");
        std::replace(solved.begin(), solved.end(), '\n', '|');
        // "||" between solutions: single line breaks within one became "|".
        EXPECT_EQ(solved, c[3]);
        // Left empty when the case does not check the working text.
        if (!c[4].empty()) {
            ASSERT_FALSE(outcome.working.empty());
            std::string working = outcome.working[0];
            std::replace(working.begin(), working.end(), '\n', '|');
            EXPECT_EQ(working, c[4]);
        }
        if (!c[5].empty()) {
            ASSERT_FALSE(outcome.applied.empty());
            std::string applied = outcome.applied[0];
            std::replace(applied.begin(), applied.end(), '\n', '|');
            EXPECT_EQ(applied, c[5]);
        }
    }
}

TEST(PageCore, KnownTextsCases) {
    const auto cases = ReadCases("known-texts.tsv");
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        ASSERT_EQ(c.size(), 2u);
        EXPECT_EQ(Joined(KnownTexts(Split(c[0], "|")), "|"), c[1]) << c[0];
    }
}

TEST(PageCore, LocaleDecimalPoints) {
    const auto cases = ReadCases("decimal-points.tsv");
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        ASSERT_EQ(c.size(), 2u);
        const SeparatorGuard guard;
        // Checks both the character returned and the global separator it set; the guard then
        // resets it to ".".
        EXPECT_EQ(std::string(1, UseLocaleDecimalPoint(c[0])), c[1]) << "point " << c[0];
        EXPECT_EQ(DecimalSeparator(), c[1][0]);
    }
}

TEST(PageCore, AreaTableCases) {
    const auto cases = ReadCases("area-table.tsv");
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        // Fields: the area text with "|" for line breaks, the format, the expected status, and the
        // expected output with \t, \r and \n escapes.
        ASSERT_EQ(c.size(), 4u);
        SCOPED_TRACE(c[0] + " " + c[1]);
        std::string text = c[0];
        std::replace(text.begin(), text.end(), '|', '\n');
        const TableOutcome outcome = AreaTable(text, c[1]);
        EXPECT_EQ(outcome.status, c[2]);
        const std::string expected = test::Unescaped(c[3]);
        if (c[1] == "csv") {
            // A non-empty CSV always starts with the same three fixed bytes, and an empty one has
            // none.
            EXPECT_EQ(outcome.csv, expected.empty() ? "" : "\xEF\xBB\xBF" + expected);
        } else {
            EXPECT_EQ(outcome.tsv, expected);
            // The HTML is checked only for being present exactly when TSV output is expected.
            EXPECT_EQ(outcome.html.empty(), expected.empty());
        }
    }
}

TEST(PageCore, GraphOfTheArea) {
    // A run that turns (Vt from 1 to -1), a row with INF left out, a run without rows.
    const GraphOutcome graph = AreaGraph("ID:0,T=0,Vt=1,St=0\nID:1,T=1,Vt=0,St=0.5\n"
                                         "ID:2,T=2,Vt=-1,St=0\nnotes\nID:0,T=0,Vt=INF,St=0\n");
    // The second run's only row is INF and is left out, so it yields no run; only the first run is
    // listed.
    ASSERT_EQ(graph.runs.size(), 1u);
    EXPECT_EQ(graph.runs[0].number, 1u);
    EXPECT_EQ(graph.runs[0].t, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(graph.runs[0].st, (std::vector<double>{0, 0.5, 0}));
    EXPECT_TRUE(graph.runs[0].turns);
    EXPECT_EQ(graph.runs[0].turnLabel, "T=1");
    // The left-out INF row is counted here rather than silently dropped.
    EXPECT_EQ(graph.nonFiniteRows, 1u);
    // Text without a single ID row gives the no-batch-lines status instead of runs.
    EXPECT_EQ(AreaGraph("就绪Ready").status, kNoBatchLinesText);
}

TEST(PageCore, PageFaultsAreMessagesNotCrashes) {
    EXPECT_EQ(SolveBoxes("X", Split("0|0|0|0|0|0|0|0|0", "|")).error, "no solver X.");
    // Each solver takes exactly 9 boxes; one box is reported, not read past the end.
    EXPECT_EQ(SolveBoxes("VtSt", {"1"}).error, "the page sent 1 boxes instead of 9.");
    EXPECT_FALSE(SolveAll({"1"}, {true}, TextLanguage::English).error.empty());
}

/// The page's decoder as the tests see it: "<encoding:hex bytes>", so each case shows which
/// bytes went to which converter (text bytes go together with \'hh bytes, so that double-byte
/// characters come out whole); UTF-8 bytes come back as they are.
std::string ShownDecoding(std::string_view encoding, std::string_view bytes) {
    // UTF-8 bytes pass through unchanged, so the UTF-8 cases compare plain bytes.
    if (encoding == "UTF-8")
        return std::string(bytes);
    std::string shown(1, '<');
    shown.append(encoding).push_back(':');
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        // High nibble, then low: the byte 0xe9 becomes "e9".
        shown += "0123456789abcdef"[value >> 4U];
        shown += "0123456789abcdef"[value & 15U];
    }
    shown.push_back('>');
    return shown;
}

TEST(PageCore, RtfTextCases) {
    struct Case {
        std::string rtf;
        std::optional<std::string> text;
    };
    // A nullopt case expects no text at all, for input that is not RTF and for 1001 nested braces;
    // an unknown code page is expected to fall back to windows-1252.
    const Case cases[] = {
        {"{\\rtf1 a\\par b}", "a\nb"},
        {"plain text", std::nullopt},
        {std::string(1001, '{') + "\\rtf1", std::nullopt},
        {"{\\rtf1\\ansi\\ansicpg936 \\'be\\'cd\\'d0\\'f7 Ready}", "<GB18030:becdd0f7205265616479>"},
        {"{\\rtf1\\ansi caf\\'e9}", "<windows-1252:636166e9>"},
        {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 A;}{\\f1\\fcharset204 B;}}\\f1\\'c0}",
         "<windows-1251:c0>"},
        {"{\\rtf1\\ansi\\ansicpg99 \\'c0}", "<windows-1252:c0>"},
        {"{\\urtf1 h\xC3\xA9 \xF0\x9F\x98\x80}", "h\xC3\xA9 \xF0\x9F\x98\x80"},
        {"{\\rtf1 \\u23601?\\u-10179?\\u-8704?}", "\xE5\xB0\xB1\xF0\x9F\x98\x80"},
        {"{\\rtf1 \\u-10179?x}", "\xEF\xBF\xBDx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf.substr(0, 80));
        EXPECT_EQ(RtfText(c.rtf, ShownDecoding), c.text);
    }
}

TEST(PageCore, RtfTextOfTheWindowsSavedArea) {
    // Binary mode keeps every byte of the file, with no line-end conversion, before it reaches
    // RtfText.
    std::ifstream file(std::string(VELOMAT_WEB_CASES) + "/saved-area.rtf", std::ios::binary);
    ASSERT_TRUE(file);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(RtfText(bytes, ShownDecoding),
              "\xE5\xB0\xB1\xE7\xBB\xAA"
              "Ready\nID:0,T=0,Vt=1,St=1\nID:1,T=0.01,Vt=1.01,St=1.01005\n"
              "Vt=-2.5E-5 {\\x} \t \xE5\xB0\xB1\xE7\xBB\xAA");
}

} // namespace
} // namespace velomat::web
