// The batch table of a text: rows in order, runs, skipped lines.

#include "motion/BatchTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velomat {
namespace {

// Collects the ids in row order so whole tables can be compared in one assertion.
std::vector<std::int32_t> Ids(const BatchTable& table) {
    std::vector<std::int32_t> ids;
    for (const BatchRow& row : table.rows)
        ids.push_back(row.id);
    return ids;
}

// A run starts where the id falls back, here from 1 to 0 at row 2; RunEnd(i) is the next run's
// start or the row count, so run 0 covers rows 0 to 2 and run 1 rows 2 to 5.
TEST(BatchTable, TwoRunsAppendedWithoutClearing) {
    const BatchTable table = ReadBatchTable("就绪Ready\n"
                                            "ID:0,T=0,Vt=1,St=1\n"
                                            "ID:1,T=0.5,Vt=1.5,St=1.625\n"
                                            "ID:0,T=0,Vt=2,St=0\n"
                                            "ID:1,T=1,Vt=3,St=2.5\n"
                                            "ID:2,T=2,Vt=4,St=6\n");
    EXPECT_EQ(Ids(table), (std::vector<std::int32_t>{0, 1, 0, 1, 2}));
    EXPECT_EQ(table.runStarts, (std::vector<std::size_t>{0, 2}));
    ASSERT_EQ(table.RunCount(), 2u);
    EXPECT_EQ(table.RunEnd(0), 2u);
    EXPECT_EQ(table.RunEnd(1), 5u);
    EXPECT_EQ(table.skippedLines, 1u); // the ready line; the empty last line is not counted
    EXPECT_EQ(table.rows[4].st, 6.0);
}

// Empty lines are not counted as skipped: of the heading, the empty line and the note, only the
// heading and the note make the count of 2.
TEST(BatchTable, ForeignLinesBetweenRowsAreSkippedWithoutEndingTheRun) {
    const BatchTable table = ReadBatchTable("Experiment 3, cart on the slope\n"
                                            "ID:0,T=0,Vt=1,St=1\n"
                                            "\n"
                                            "measured: 1.2 m\n"
                                            "ID:1,T=1,Vt=2,St=2.5\n"
                                            "ID:1,T=1,Vt=2,St=2.5\n");
    EXPECT_EQ(Ids(table), (std::vector<std::int32_t>{0, 1, 1}));
    EXPECT_EQ(table.runStarts, (std::vector<std::size_t>{0, 2})); // 1 after 1 starts a run
    EXPECT_EQ(table.skippedLines, 2u);
}

// The first row starts a run whatever its id, so a run cut out at id 57 is still one run.
TEST(BatchTable, ASelectionFromTheMiddleOfARunIsOneRun) {
    const BatchTable table = ReadBatchTable("ID:57,T=0.57,Vt=1.57,St=1.73245\n"
                                            "ID:58,T=0.58,Vt=1.58,St=1.7482");
    EXPECT_EQ(Ids(table), (std::vector<std::int32_t>{57, 58}));
    EXPECT_EQ(table.RunCount(), 1u);
    EXPECT_EQ(table.skippedLines, 0u);
}

// Empty text, only line ends, and a broken ID line all give no rows, and HasBatchLine agrees with
// the table for each.
TEST(BatchTable, NoBatchLines) {
    for (const char* text : {"", "\n\n", "just notes\nID:x"}) {
        const BatchTable table = ReadBatchTable(text);
        EXPECT_TRUE(table.rows.empty()) << text;
        EXPECT_EQ(table.RunCount(), 0u) << text;
        EXPECT_FALSE(HasBatchLine(text)) << text;
    }
    EXPECT_EQ(ReadBatchTable("just notes\nID:x").skippedLines, 2u);
}

// HasBatchLine takes a line only as ReadBatchLine would, so the trailing space makes the only
// candidate fail.
TEST(BatchTable, HasBatchLineFindsOneAnywhere) {
    EXPECT_TRUE(HasBatchLine("ID:0,T=0,Vt=1,St=1"));
    EXPECT_TRUE(HasBatchLine("a\nb\nID:9,T=0,Vt=1,St=1\nc"));
    EXPECT_FALSE(HasBatchLine("ID:9,T=0,Vt=1,St=1 \n"));
}

// 100,000 lines each missing St are all skipped, and none is taken as a partial row.
TEST(BatchTable, HostileTextsGiveNoRows) {
    std::string manyLines;
    for (int i = 0; i < 100000; ++i)
        manyLines += "ID:" + std::to_string(i) + ",T=0,Vt=1\n";
    const BatchTable many = ReadBatchTable(manyLines);
    EXPECT_TRUE(many.rows.empty());
    EXPECT_EQ(many.skippedLines, 100000u);

    // A number of 1 << 20 digits, far beyond 15, is refused as one skipped line.
    const std::string longLine = "ID:0,T=0,Vt=1,St=" + std::string(1 << 20, '7');
    const BatchTable one = ReadBatchTable(longLine);
    EXPECT_TRUE(one.rows.empty());
    EXPECT_EQ(one.skippedLines, 1u);

    // The explicit length 44 keeps the NUL: 18 characters, NUL, line end, 20 characters, three
    // extra bytes and a line end; both lines are refused.
    const std::string withNul("ID:0,T=0,Vt=1,St=1\0\nID:1,T=1,Vt=2,St=2.5\xef\xbf\xbd\n", 44);
    const BatchTable odd = ReadBatchTable(withNul);
    EXPECT_TRUE(odd.rows.empty());
    EXPECT_EQ(odd.skippedLines, 2u);
}

// Take hands over the table built so far and starts afresh, so the second table has only its own
// row, its own run start at 0 and no skipped lines.
TEST(BatchTableBuilder, TakeEmptiesTheBuilder) {
    BatchTableBuilder builder;
    builder.Add("ID:0,T=0,Vt=1,St=1");
    builder.Add("x");
    const BatchTable first = builder.Take();
    EXPECT_EQ(first.rows.size(), 1u);
    EXPECT_EQ(first.skippedLines, 1u);
    builder.Add("ID:5,T=0,Vt=1,St=1");
    const BatchTable second = builder.Take();
    EXPECT_EQ(Ids(second), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(second.runStarts, (std::vector<std::size_t>{0}));
    EXPECT_EQ(second.skippedLines, 0u);
}

} // namespace
} // namespace velomat
