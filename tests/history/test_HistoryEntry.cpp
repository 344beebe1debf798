/*
 * Checks what a HistoryEntry keeps: the page button's entry holds its box texts and one solution,
 * the solve-all entry its givens and one value set per solution. Values are stored as texts with a
 * point whatever the separator, and the solve and reason names read back to the same enum values.
 */
#include "HistoryFixtures.h"
#include "history/HistoryEntry.h"
#include "motion/SeparatorScope.h"

#include <gtest/gtest.h>

namespace velomat {
namespace {

using testing::SeparatorScope;

// HistoryValues is indexed by the Quantity's enum value.
std::string V(const HistoryValues& values, Quantity q) {
    return values[static_cast<std::size_t>(q)];
}

TEST(HistoryEntry, PageSolveKeepsTheSixBoxTexts) {
    const HistoryEntry entry = testing::SampleVtStEntry();
    EXPECT_EQ(entry.solve, HistorySolve::VtSt);
    EXPECT_EQ(entry.time, testing::kEntryTime);
    EXPECT_TRUE(entry.givens.empty());
    // S has no box on the page, so it stays empty.
    const HistoryValues expected = {"1", "2", "1", "1", "", "1", "2.5"}; // V0 Vt A T S S0 St
    EXPECT_EQ(entry.first, expected);
    EXPECT_EQ(entry.second, HistoryValues{});
    EXPECT_EQ(entry.SolutionCount(), 1u);
}

TEST(HistoryEntry, SolveAllKeepsGivensAndEverySolution) {
    const HistoryEntry two = testing::ThrowEntry();
    EXPECT_EQ(two.solve, HistorySolve::All);
    EXPECT_EQ(two.givens, (std::vector<Quantity>{Quantity::V0, Quantity::A, Quantity::S}));
    EXPECT_EQ(two.SolutionCount(), 2u);
    // The first solution is the one before the start (negative T), the second the one after it.
    EXPECT_EQ(V(two.first, Quantity::Vt), "15.556349186104");
    EXPECT_EQ(V(two.first, Quantity::T), "-0.36289277409225");
    EXPECT_EQ(V(two.second, Quantity::Vt), "-15.556349186104");
    EXPECT_EQ(V(two.second, Quantity::T), "2.81187236592898");
    EXPECT_EQ(V(two.second, Quantity::S0), "5");
    EXPECT_EQ(V(two.second, Quantity::St), "0");

    const HistoryEntry none = testing::NoSolutionEntry();
    EXPECT_EQ(none.SolutionCount(), 0u);
    EXPECT_EQ(none.reason, NoSolution::NoRealSolution);
    // Only the values the solve was given are filled; Vt and T stay empty.
    const HistoryValues given = {"1", "", "-1", "", "10", "0", "10"};
    EXPECT_EQ(none.first, given);
}

TEST(HistoryEntry, NumbersAreKeptWithAPointWhateverTheSeparator) {
    const SeparatorScope comma(',');
    const HistoryEntry entry = testing::ThrowEntry();
    EXPECT_EQ(V(entry.first, Quantity::A), "-9.8");
    // LocalNumberText turns the stored text into the active separator's form for display.
    EXPECT_EQ(LocalNumberText(V(entry.first, Quantity::A)), "-9,8");
    // Canonical texts write exponents with a capital E.
    EXPECT_EQ(CanonicalNumberText(1.5e-7), "1.5E-7");
}

TEST(HistoryEntry, NamesReadBack) {
    for (const auto solve : {HistorySolve::VtSt, HistorySolve::S0, HistorySolve::V0,
                             HistorySolve::A, HistorySolve::T, HistorySolve::All})
        EXPECT_EQ(HistorySolveOf(HistorySolveName(solve)), solve);
    EXPECT_EQ(HistorySolveName(HistorySolve::All), "All");
    EXPECT_EQ(NoSolutionOf("AtRestDisplacement"), NoSolution::AtRestDisplacement);
    EXPECT_EQ(NoSolutionName(NoSolution::NotThreeKnowns), "NotThreeKnowns");
    // Names are matched exactly, so the lower-case all is refused.
    EXPECT_FALSE(HistorySolveOf("all"));
    EXPECT_FALSE(NoSolutionOf(""));
}

} // namespace
} // namespace velomat
