// The area's batch table, read through a copy of its text and block by block: the same table as
// that of the area's plain text either way.

#include "ResultAreaFixture.h"
#include "results/AreaTable.h"

#include <QTextCursor>
#include <vector>

namespace velomat::testing {
namespace {

using AreaTable = ResultAreaTest;

std::vector<std::int32_t> Ids(const BatchTable& table) {
    std::vector<std::int32_t> ids;
    for (const BatchRow& row : table.rows)
        ids.push_back(row.id);
    return ids;
}

/// The table read block by block, whatever the area's size.
BatchTable ByBlocks(ResultArea& area) {
    return ReadAreaTable(area, 0);
}

TEST_F(AreaTable, IsTheTableOfThePlainText) {
    // A line separator inside a block (Shift+Enter) breaks the line as the plain text does; a
    // no-break space makes a line that is no batch line.
    memo_.setPlainText(QStringLiteral("notes\n"
                                      "ID:0,T=0,Vt=1,St=1\u2028ID:1,T=1,Vt=2,St=2.5\n"
                                      "ID:2,T=2,Vt=3,St=5\u00a0\n"
                                      "\n"
                                      "ID:0,T=0,Vt=2,St=0\n"));
    ASSERT_TRUE(memo_.document()->findBlockByNumber(1).text().contains(QChar::LineSeparator));
    const BatchTable plain = ReadBatchTable(AreaTableText(area_));
    EXPECT_EQ(Ids(plain), (std::vector<std::int32_t>{0, 1, 0}));
    EXPECT_EQ(plain.skippedLines, 2u);
    for (const BatchTable& table : {ReadAreaTable(area_), ByBlocks(area_)}) {
        EXPECT_EQ(Ids(table), Ids(plain));
        EXPECT_EQ(table.runStarts, plain.runStarts);
        EXPECT_EQ(table.skippedLines, plain.skippedLines);
    }
    EXPECT_TRUE(AreaHasBatchLine(area_));
}

TEST_F(AreaTable, ASelectionGivesTheLinesItTouches) {
    memo_.setPlainText(QStringLiteral("ID:0,T=0,Vt=1,St=1\nID:1,T=1,Vt=2,St=2.5\n"
                                      "ID:2,T=2,Vt=3,St=5\nnotes"));
    QTextCursor cursor(memo_.document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2); // to the start of "notes"
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);    // back into row 2
    memo_.setTextCursor(cursor);
    EXPECT_EQ(Ids(ReadAreaTable(area_)), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Ids(ByBlocks(area_)), (std::vector<std::int32_t>{1, 2}));
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor); // the start of "notes"
    memo_.setTextCursor(cursor);
    EXPECT_EQ(ReadAreaTable(area_).skippedLines, 0u) << "a line the selection only reaches";
    EXPECT_EQ(ByBlocks(area_).skippedLines, 0u);
}

TEST_F(AreaTable, WithoutBatchLines) {
    memo_.setPlainText(QStringLiteral("notes\nID:1,T=1,Vt=2"));
    EXPECT_FALSE(AreaHasBatchLine(area_));
    EXPECT_TRUE(ReadAreaTable(area_).rows.empty());
    EXPECT_TRUE(ByBlocks(area_).rows.empty());
}

} // namespace
} // namespace velomat::testing
