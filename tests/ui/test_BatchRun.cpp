// The batch run through the real window: its lines, the progress bar, the boxes, the series,
// the runs that do not start and the errors that end a run.
#include "test_BatchFixture.h"

#include <climits>
#include <vector>

namespace velomat {
namespace {

using testing::BatchWindow;
using testing::Boxes;
using testing::Line;
using testing::ModalCatcher;
using testing::Motion;
using testing::Probe;
using testing::UnitLine;

using BatchRun = BatchWindow;

// These lines fit Vt = 1 + T and St = 1 + T + T²/2. Row 1 at T 0.01 gives 1 + 0.01 + 0.00005 =
// 1.01005, and row 98 at T 0.98 gives 1 + 0.98 + 0.4802 = 2.4602.
const QString kSampleFirst = QStringLiteral("ID:0,T=0,Vt=1,St=1");
const QString kSampleSecond = QStringLiteral("ID:1,T=0.01,Vt=1.01,St=1.01005");
const QString kSampleLast = QStringLiteral("ID:98,T=0.98,Vt=1.98,St=2.4602");

// The sample values leave StepCount at 99 and write rows 0 to 98 as lines. Each of the three
// series holds StepCount + 1 = 100 values.
TEST_F(BatchRun, SampleValuesGive99LinesWithTheBarEmptyUntilTheEnd) {
    Click(QStringLiteral("BitBtnSample"));
    // One entry is taken per probe call while the run is still going. It shows the bar as rows are
    // written, not only at the end.
    std::vector<std::pair<int, int>> barBetweenRows; // value, maximum
    int linesSeen = 0;
    {
        Probe probe([&] {
            // Keeps the largest count seen. It must exceed 1 to prove the probe was called in the
            // middle of the run, not only before or after it.
            linesSeen = std::max(linesSeen, LineCount());
            barBetweenRows.emplace_back(Bar()->value(), Bar()->maximum());
            return false;
        });
        Run();
    }
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 99);
    EXPECT_EQ(lines[0], kSampleFirst);
    EXPECT_EQ(lines[1], kSampleSecond);
    EXPECT_EQ(lines[98], kSampleLast);
    // The area was cleared first, so every line has its break: no text after the last one.
    EXPECT_EQ(Document()->blockCount(), 100);
    EXPECT_TRUE(Document()->lastBlock().text().isEmpty());

    ASSERT_FALSE(barBetweenRows.empty());
    EXPECT_GT(linesSeen, 1) << "the probe ran between rows";
    // Between rows the bar already has its final maximum of 99 but stays at 0. Only the end of the
    // run moves it to 99.
    for (const auto& [value, maximum] : barBetweenRows) {
        EXPECT_EQ(value, 0);
        EXPECT_EQ(maximum, 99);
    }
    EXPECT_EQ(Bar()->value(), 99);
    EXPECT_EQ(Bar()->maximum(), 99);

    EXPECT_EQ(Batch().StepCount, 99);
    EXPECT_EQ(Batch().VtSeries.Size(), 100u);
    EXPECT_EQ(Batch().TSeries.Size(), 100u);
    EXPECT_EQ(Batch().StSeries.Size(), 100u);
    // This is an exact comparison, so the stored time of row 98 must be the very double that the
    // literal 0.98 gives.
    EXPECT_EQ(Batch().TSeries[98], 0.98);
    // A run that ends normally leaves StopRequested set. The overflow and insertion-error tests
    // below expect it clear.
    EXPECT_TRUE(Batch().StopRequested);
}

struct RunCase {
    const char* name;
    Boxes boxes;
    // Also the expected StepCount and the final bar value and maximum, since a completed run
    // writes exactly StepCount lines.
    int lines;
    QStringList first; ///< the first lines
    QString last;
};

class BatchRuns : public BatchWindow, public ::testing::WithParamInterface<RunCase> {};

TEST_P(BatchRuns, GiveTheirLinesInOrderAndAFullBar) {
    const RunCase& c = GetParam();
    SetBoxes(c.boxes);
    Run();
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), c.lines);
    // Only the listed leading lines and the last one are compared. The lines between are checked
    // only through the count.
    for (qsizetype i = 0; i < c.first.size(); ++i)
        EXPECT_EQ(lines[i], c.first[i]) << i;
    EXPECT_EQ(lines.back(), c.last);
    EXPECT_EQ(Batch().StepCount, c.lines);
    EXPECT_EQ(Bar()->value(), c.lines);
    EXPECT_EQ(Bar()->maximum(), c.lines);
    EXPECT_TRUE(Batch().StopRequested);
}

// No case writes a line at T2 itself. 0 to 1 in 0.5 gives T 0 and 0.5; 1 down to 0 in -0.25 gives
// T 1, 0.75, 0.5 and 0.25; 0 to 1 in 0.1 stops at 0.8 with nine lines.
INSTANTIATE_TEST_SUITE_P(
    Steps, BatchRuns,
    ::testing::Values(
        RunCase{"HundredthStepStopsJustBelowT2",
                Motion(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0.01")),
                99,
                {kSampleFirst, kSampleSecond},
                kSampleLast},
        RunCase{"TenthStepGivesNineLines",
                Motion(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0.1")),
                9,
                {kSampleFirst, QStringLiteral("ID:1,T=0.1,Vt=1.1,St=1.105")},
                QStringLiteral("ID:8,T=0.8,Vt=1.8,St=2.12")},
        RunCase{"ThousandthStepGives999Lines",
                Motion(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0.001")),
                999,
                {kSampleFirst, QStringLiteral("ID:1,T=0.001,Vt=1.001,St=1.0010005")},
                QStringLiteral("ID:998,T=0.998,Vt=1.998,St=2.496002")},
        RunCase{"HalfStepGivesTwoLines",
                Motion(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0.5")),
                2,
                {kSampleFirst},
                QStringLiteral("ID:1,T=0.5,Vt=1.5,St=1.625")},
        RunCase{"NegativeStepCountsDown",
                Motion(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-0.25")),
                4,
                {QStringLiteral("ID:0,T=1,Vt=2,St=2.5"),
                 QStringLiteral("ID:1,T=0.75,Vt=1.75,St=2.03125"),
                 QStringLiteral("ID:2,T=0.5,Vt=1.5,St=1.625")},
                QStringLiteral("ID:3,T=0.25,Vt=1.25,St=1.28125")},
        RunCase{"TimesComeFromTheRowNumberNotASum",
                // 0.1 added up 1000 times drifts to 99.9999999999986; 1000 * 0.1 does not.
                Motion(QStringLiteral("0"), QStringLiteral("100.15"), QStringLiteral("0.1")),
                1001,
                {kSampleFirst},
                QStringLiteral("ID:1000,T=100,Vt=101,St=5101")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchRun, RewritesTheBoxesInTheProgramsNumberText) {
    SetBoxes(Motion(QStringLiteral("0.00"), QStringLiteral("1.0"), QStringLiteral("5E-1")));
    Box(QStringLiteral("EditS0"))->setText(QStringLiteral("1.50"));
    Run();
    EXPECT_EQ(Box(QStringLiteral("EditS0"))->text(), QStringLiteral("1.5"));
    EXPECT_EQ(Box(QStringLiteral("EditT1"))->text(), QStringLiteral("0"));
    EXPECT_EQ(Box(QStringLiteral("EditT2"))->text(), QStringLiteral("1"));
    EXPECT_EQ(Box(QStringLiteral("EditDeltaT"))->text(), QStringLiteral("0.5"));
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("ID:0,T=0,Vt=1,St=1.5"),
                                    QStringLiteral("ID:1,T=0.5,Vt=1.5,St=2.125")}));
}

// With AutoClear off the area keeps its text, so the 99 sample lines follow 就绪Ready and make 100
// lines.
TEST_F(BatchRun, WithoutAutoClearTheLinesFollowTheTextPresent) {
    SetAutoClear(false);
    Click(QStringLiteral("BitBtnSample"));
    Run();
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 100);
    EXPECT_EQ(lines[0], QStringLiteral("就绪Ready"));
    EXPECT_EQ(lines[1], kSampleFirst);
    EXPECT_EQ(lines[99], kSampleLast);
    // "就绪Ready" had no break after it: each line comes with the break before it.
    EXPECT_EQ(Document()->blockCount(), 100);

    // The second run appends its 99 lines after the 100 present, giving 199. Index 100 is the
    // second run's first row.
    Run(); // a second run follows the first
    EXPECT_EQ(Lines().size(), 199);
    EXPECT_EQ(Lines()[100], kSampleFirst);
}

// With AutoClear on, the second run clears the first one's lines. Two rows remain, and the series
// are sized StepCount + 1 = 3.
TEST_F(BatchRun, TwoRunsWithAutoClearKeepOnlyTheSecond) {
    Click(QStringLiteral("BitBtnSample"));
    Run();
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0.5")));
    Run();
    EXPECT_EQ(Lines().size(), 2);
    EXPECT_EQ(Batch().TSeries.Size(), 3u);
}

// 1001 rows run from T 0 to 1000. The probe records the line count and the bar value together, to
// find the moment the bar first moves.
TEST_F(BatchRun, TheBarMovesAtRow1000Of1001) {
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("1001"), QStringLiteral("1")));
    std::vector<std::pair<int, int>> seen; // lines present, bar value
    {
        Probe probe([&] {
            seen.emplace_back(LineCount(), Bar()->value());
            return false;
        });
        Run();
    }
    bool sawRow1000 = false;
    for (const auto& [lines, value] : seen) {
        // Rows 0 to 999 leave the bar at 0; row 1000 (the 1001st line) sets it to 1000.
        EXPECT_EQ(value, lines >= 1001 ? 1000 : 0) << lines << " lines";
        // The probe must catch the moment row 1000 is present; otherwise the check above never
        // covered the bar's change.
        sawRow1000 = sawRow1000 || lines == 1001;
    }
    EXPECT_TRUE(sawRow1000);
    EXPECT_EQ(Lines().size(), 1001);
    EXPECT_EQ(Lines().back(), UnitLine(1000));
    // At the end the bar goes to the full count of 1001, past the 1000 it was set to during the
    // run.
    EXPECT_EQ(Bar()->value(), 1001);
    EXPECT_EQ(Bar()->maximum(), 1001);
}

// Runs with no row: nothing changes but StepCount, which holds the count just formed.
struct NoRowCase {
    const char* name;
    const char* t1;
    const char* t2;
    const char* deltaT;
    // The truncated quotient (T2 - T1) / DeltaT, which may be zero or negative.
    int stepCount;
};

class BatchNoRows : public BatchWindow, public ::testing::WithParamInterface<NoRowCase> {};

// A run whose count is zero or below writes nothing and does not clear the area. It keeps the
// sample run's bar and series, yet it still stores the new StepCount.
TEST_P(BatchNoRows, LeaveLinesBarSeriesAndBoxesAsTheyWere) {
    Click(QStringLiteral("BitBtnSample"));
    Run();
    const QStringList lines = Lines();
    const NoRowCase& c = GetParam();
    SetBoxes(Motion(QString::fromLatin1(c.t1), QString::fromLatin1(c.t2),
                    QString::fromLatin1(c.deltaT)));
    Box(QStringLiteral("EditS0"))->setText(QStringLiteral("1.0")); // would be rewritten "1"
    const Boxes typed = BoxTexts();
    // AutoClear is on, so the untouched lines show that clearing waits for a row to write.
    ASSERT_TRUE(Find<QCheckBox>(QStringLiteral("ChkAutoClear"))->isChecked());

    Run();
    EXPECT_EQ(Lines(), lines);
    // The boxes keep their typed text, so the rewriting seen in
    // RewritesTheBoxesInTheProgramsNumberText happens only for runs with rows.
    EXPECT_EQ(BoxTexts(), typed);
    EXPECT_EQ(Bar()->value(), 99);
    EXPECT_EQ(Bar()->maximum(), 99);
    EXPECT_EQ(Batch().StepCount, c.stepCount);
    EXPECT_EQ(Batch().VtSeries.Size(), 100u);
    EXPECT_EQ(Batch().TSeries.Size(), 100u);
    EXPECT_EQ(Batch().StSeries.Size(), 100u);
    EXPECT_TRUE(Batch().StopRequested);
}

// The counts trace as -1.0 / 1.0 = -1; 0 / 0.1 = 0; 0.5 / 1 truncates to 0; 1 / -0.25 = -4. -1e300
// / 1e-300 overflows to minus infinity, and StepCount holds INT_MIN with no error, unlike too
// large an upward count.
INSTANTIATE_TEST_SUITE_P(Counts, BatchNoRows,
                         ::testing::Values(NoRowCase{"EndBelowStart", "0.0", "-1.0", "1.0", -1},
                                           NoRowCase{"EndEqualsStart", "1.0", "1.0", "0.1", 0},
                                           NoRowCase{"LessThanOneStep", "0", "0.5", "1", 0},
                                           NoRowCase{"NegativeStepUpwards", "0", "1", "-0.25", -4},
                                           NoRowCase{"FarBelowTheCountRange", "0", "-1e300",
                                                     "1e-300", INT_MIN}),
                         [](const auto& info) { return std::string(info.param.name); });

// Errors before the first row: one box with the message, and nothing else changes.
struct EarlyErrorCase {
    const char* name;
    Boxes boxes;
    const char* message; ///< as the box shows it
};

class BatchEarlyErrors : public BatchWindow,
                         public ::testing::WithParamInterface<EarlyErrorCase> {};

// Each failing input stops the run before the area, boxes, bar or StepCount change. All keep the
// sample run's values, StepCount 99 included, unlike the no-row runs, which store their count.
TEST_P(BatchEarlyErrors, ShowTheMessageAndChangeNothingOnScreen) {
    Click(QStringLiteral("BitBtnSample"));
    Run();
    const QStringList lines = Lines();
    SetBoxes(GetParam().boxes);
    const Boxes typed = BoxTexts();

    ModalCatcher catcher;
    Run();
    ASSERT_TRUE(catcher.WaitFor(1));
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(catcher.Seen()[0].text, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(catcher.Seen()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(BoxTexts(), typed);
    EXPECT_EQ(Bar()->value(), 99);
    EXPECT_EQ(Bar()->maximum(), 99);
    EXPECT_EQ(Batch().StepCount, 99);
    EXPECT_EQ(Batch().TSeries.Size(), 100u);
}

// 2147483648 is 2^31, one past the largest int, so a count of exactly 2^31 already fails.
const char* const kTooMany = "Too many rows: (T2-T1)/DeltaT must be below 2147483648.";

// 1 / 0 and -1 / -0 divide by zero, and 0 / 0 is invalid. 1 / 4.9e-324 and (1e308 - -1e308) /
// 1e-308 overflow to infinity and are reported as too many rows, not as overflow. 1e400 overflows
// while it is read as a number.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BatchEarlyErrors,
    ::testing::Values(
        EarlyErrorCase{"ZeroStep",
                       Motion(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")),
                       "Floating point division by zero."},
        EarlyErrorCase{"ZeroStepOverNoSpan",
                       Motion(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")),
                       "Invalid floating point operation."},
        EarlyErrorCase{"MinusZeroStep",
                       Motion(QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("-0")),
                       "Floating point division by zero."},
        EarlyErrorCase{
            "CountOf2To31",
            Motion(QStringLiteral("0"), QStringLiteral("2147483648"), QStringLiteral("1")),
            kTooMany},
        EarlyErrorCase{"HugeSpan",
                       Motion(QStringLiteral("0"), QStringLiteral("1e10"), QStringLiteral("1")),
                       kTooMany},
        EarlyErrorCase{"SubnormalStep",
                       Motion(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("4.9e-324")),
                       kTooMany},
        EarlyErrorCase{
            "WholeDoubleRangeInTinySteps",
            Motion(QStringLiteral("-1e308"), QStringLiteral("1e308"), QStringLiteral("1e-308")),
            kTooMany},
        EarlyErrorCase{"TextInTheStep",
                       Motion(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("abc")),
                       "'abc' is not a valid floating point value."},
        EarlyErrorCase{"EmptyEnd", Motion(QStringLiteral("0"), QString(), QStringLiteral("0.1")),
                       "'' is not a valid floating point value."},
        EarlyErrorCase{"EndBeyondTheDoubleRange",
                       Motion(QStringLiteral("0"), QStringLiteral("1e400"), QStringLiteral("1")),
                       "Floating point overflow."},
        EarlyErrorCase{"CommaInASinglePageBox",
                       {{QStringLiteral("EditVt"), QStringLiteral("1,5")}},
                       "'1,5' is not a valid floating point value."}),
    [](const auto& info) { return std::string(info.param.name); });

// At T 2, A·T = 2e308 and A·T²/2 = 2e308, both past the largest double (about 1.8e308), so the
// first row fails. AutoClear has already emptied the area, and StepCount (4 - 2) / 1 = 2 and
// series of 3 are in place. The bar has its maximum but stays at 0, and StopRequested stays clear.
TEST_F(BatchRun, OverflowInTheFirstRowLeavesTheClearedAreaEmpty) {
    const Boxes boxes = {{QStringLiteral("EditS0"), QStringLiteral("0")},
                         {QStringLiteral("EditV0"), QStringLiteral("0")},
                         {QStringLiteral("EditA"), QStringLiteral("1e308")},
                         {QStringLiteral("EditT1"), QStringLiteral("2")},
                         {QStringLiteral("EditT2"), QStringLiteral("4")},
                         {QStringLiteral("EditDeltaT"), QStringLiteral("1")}};
    SetBoxes(boxes);
    const Boxes typed = BoxTexts();
    ASSERT_EQ(Lines(), QStringList{QStringLiteral("就绪Ready")});

    ModalCatcher catcher;
    Run();
    ASSERT_TRUE(catcher.WaitFor(1));
    EXPECT_EQ(catcher.Seen()[0].text, QStringLiteral("Floating point overflow."));
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_EQ(BoxTexts(), typed);
    EXPECT_EQ(Bar()->value(), 0);
    EXPECT_EQ(Bar()->maximum(), 2);
    EXPECT_EQ(Batch().StepCount, 2);
    EXPECT_EQ(Batch().TSeries.Size(), 3u);
    EXPECT_FALSE(Batch().StopRequested);
}

TEST_F(BatchRun, OverflowInALaterRowKeepsTheRowsBeforeIt) {
    // Position 0.5e306 * t^2 first exceeds the double range at t = 19 (velocity only at 180).
    SetBoxes({{QStringLiteral("EditS0"), QStringLiteral("0")},
              {QStringLiteral("EditV0"), QStringLiteral("0")},
              {QStringLiteral("EditA"), QStringLiteral("1e306")},
              {QStringLiteral("EditT1"), QStringLiteral("0")},
              {QStringLiteral("EditT2"), QStringLiteral("1000")},
              {QStringLiteral("EditDeltaT"), QStringLiteral("1")}});
    const Boxes typed = BoxTexts();
    ModalCatcher catcher;
    Run();
    ASSERT_TRUE(catcher.WaitFor(1));
    EXPECT_EQ(catcher.Seen()[0].text, QStringLiteral("Floating point overflow."));
    const QStringList lines = Lines();
    // Rows 0 to 18 were written. 0.5e306 · 18² = 1.62e308 still fits, while row 19's 0.5e306 · 19²
    // = 1.805e308 passes the double range.
    ASSERT_EQ(lines.size(), 19);
    // Only the start of the line is compared, so any digits after 1.62E308 do not matter. Large
    // values are written with an upper-case E.
    EXPECT_TRUE(lines.back().startsWith(QStringLiteral("ID:18,T=18,Vt=1.8E307,St=1.62E308")))
        << lines.back().toStdString();
    EXPECT_EQ(BoxTexts(), typed);
    // Fewer than 1000 rows were written, so the bar never moved from 0 before the failure.
    EXPECT_EQ(Bar()->value(), 0);
    EXPECT_EQ(Bar()->maximum(), 1000);
    EXPECT_FALSE(Batch().StopRequested);
    // Row 19's velocity and time were stored before its position overflowed.
    EXPECT_EQ(Batch().TSeries[19], 19.0);
    // A near comparison is used, as 19 · 1e306 need not round to the same double as the literal
    // 1.9e307.
    EXPECT_DOUBLE_EQ(Batch().VtSeries[19], 1.9e307);
}

/// How many lines of S0 = V0 = A = 1, T1 0, DeltaT 1 fit the capacity of an area that
/// never loaded, counting each line's break as two characters.
int UnitLinesThatFit() {
    // Adds whole lines while the total, this line and its break included, stays within
    // DefaultCapacity. The first line that would pass it ends the loop and is not counted.
    qint64 used = 0;
    int lines = 0;
    while (used + UnitLine(lines).size() + 2 <= ResultArea::DefaultCapacity)
        used += UnitLine(lines++).size() + 2;
    return lines;
}

// 10000 rows of this motion overrun the default capacity. The run stops with the insertion error
// at the first line that does not fit, leaving exactly the lines that do.
TEST_F(BatchRun, StopsAtTheFirstLineBeyond64KCharactersBeforeALoad) {
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("10000.0"), QStringLiteral("1")));
    const Boxes typed = BoxTexts();
    ModalCatcher catcher;
    Run();
    ASSERT_TRUE(catcher.WaitFor(1));
    EXPECT_EQ(catcher.Seen()[0].text, QStringLiteral("RichEdit line insertion error."));
    const int fit = UnitLinesThatFit();
    ASSERT_GT(fit, 1000);
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), fit);
    EXPECT_EQ(lines.front(), UnitLine(0));
    EXPECT_EQ(lines.back(), UnitLine(fit - 1));
    // The area's Length stays at or under the capacity even after the refused line.
    EXPECT_LE(Window().Results().Length(), ResultArea::DefaultCapacity);
    EXPECT_EQ(BoxTexts(), typed);
    EXPECT_EQ(Bar()->value(), 1000);
    EXPECT_EQ(Bar()->maximum(), 10000);
    // StopRequested stays clear after the error. The time at index fit, the refused row, equals
    // fit because T1 is 0 and DeltaT is 1.
    EXPECT_FALSE(Batch().StopRequested);
    // The row that did not fit was computed all the same.
    EXPECT_EQ(Batch().TSeries[static_cast<std::size_t>(fit)], fit);
}

// After a load the area is no longer held to DefaultCapacity, which a failed load leaves in place.
// So all 10000 rows fit and the run ends normally.
TEST_F(BatchRun, TheSameRunCompletesAfterALoad) {
    LoadEmptyFile();
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("10000"), QStringLiteral("1")));
    Run();
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 10000);
    EXPECT_EQ(lines[4321], UnitLine(4321));
    // Row 9999 has Vt = 1 + 9999 = 10000 and St = 1 + 9999 + 9999²/2 = 50000000.5.
    EXPECT_EQ(lines.back(), QStringLiteral("ID:9999,T=9999,Vt=10000,St=50000000.5"));
    EXPECT_EQ(Bar()->value(), 10000);
    EXPECT_TRUE(Batch().StopRequested);
}

} // namespace
} // namespace velomat
