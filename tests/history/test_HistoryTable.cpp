/*
 * Checks the history table export in three forms, built from the same entries through
 * HistoryTableText or HistoryTableHtml: tab-separated text, CSV with a comma decimal separator,
 * and HTML. The fixture fixes the local zone at eight hours ahead of UTC, so the Time column comes
 * out the same on every machine. It hands the functions pointers to its entries.
 */
#include "HistoryFixtures.h"
#include "history/HistoryTable.h"
#include "motion/SeparatorScope.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace velomat {
namespace {

using namespace velomat::testing;

// Local times in a zone eight hours ahead of UTC, whatever the machine's.
class HistoryTable : public ::testing::Test {
protected:
    // TZ is set and tzset called before any test body formats a time; TearDown removes TZ again
    // afterwards.
    void SetUp() override {
        ::setenv("TZ", "CST-8", 1);
        ::tzset();
        // The pointers stay valid because entries_ is const and is never resized after
        // construction.
        for (const HistoryEntry& entry : entries_)
            pointers_.push_back(&entry);
    }
    void TearDown() override {
        ::unsetenv("TZ");
        ::tzset();
    }
    const std::vector<HistoryEntry> entries_ = {ThrowEntry(), NoSolutionEntry()};
    std::vector<const HistoryEntry*> pointers_;
};

TEST_F(HistoryTable, TabSeparatedForTheClipboard) {
    EXPECT_EQ(
        HistoryTableText(pointers_, TableStyle::Tsv, TextLanguage::English),
        "Time\tSolve\tGiven\tUnits\tS0\tV0\tVt\tA\tT\tS\tSt\tV0 (2)\tVt (2)\tA (2)\tT (2)\tS (2)\t"
        "St (2)\tNote\n"
        "2025-12-13 22:08:32\tAll\tV0 A S\t\t5\t12\t15.556349186104\t-9.8\t"
        "-0.36289277409225\t-5\t0\t12\t-15.556349186104\t-9.8\t2.81187236592898\t-5\t0\t\n"
        "2025-12-13 22:10:32\tAll\tV0 A S\t\t0\t1\t\t-1\t\t10\t10\t\t\t\t\t\t\t"
        "no real solution\n");
}

TEST_F(HistoryTable, CsvAsTheTableExportWritesIt) {
    // With a comma as the decimal separator, cells are split by semicolons and -9.8 comes out as
    // -9,8. Rows end in CR LF, and the note follows the chosen language while the header stays
    // English.
    const SeparatorScope comma(',');
    const std::string csv = HistoryTableText(pointers_, TableStyle::Csv, TextLanguage::Chinese);
    EXPECT_EQ(csv,
              "\xEF\xBB\xBF"
              "Time;Solve;Given;Units;S0;V0;Vt;A;T;S;St;V0 (2);Vt (2);A (2);T (2);S (2);St (2);"
              "Note\r\n"
              "2025-12-13 22:08:32;All;V0 A S;;5;12;15,556349186104;-9,8;-0,36289277409225;"
              "-5;0;12;-15,556349186104;-9,8;2,81187236592898;-5;0;\r\n"
              "2025-12-13 22:10:32;All;V0 A S;;0;1;;-1;;10;10;;;;;;;无实数解\r\n");
}

TEST_F(HistoryTable, ValuesInTheirUnitsAndTheCheck) {
    const HistoryEntry checked = FourGivenEntry();
    const std::vector<const HistoryEntry*> one = {&checked};
    const std::string tsv = HistoryTableText(one, TableStyle::Tsv, TextLanguage::English);
    // The header line is cut off so only the one row is compared; V0 is shown as 36 in its km/h
    // unit, and the note carries the result of the check.
    EXPECT_EQ(tsv.substr(tsv.find('\n') + 1),
              "2025-12-13 22:11:32\tAll\tV0 A T S\tV0=km/h\t0\t36\t-9.6\t-9.8\t2\t"
              "0.399999999999999\t0.399999999999999\t\t\t\t\t\t\t"
              "checked: agrees with every value given\n");
}

TEST_F(HistoryTable, HtmlWithTheSameCells) {
    const std::vector<const HistoryEntry*> one = {pointers_[1]};
    const std::string html = HistoryTableHtml(one, TextLanguage::English);
    // The first 72 characters cover exactly the document head and the first header cell.
    EXPECT_EQ(html.substr(0, 72),
              "<html><head><meta charset=\"utf-8\"></head><body><table>\n<tr><th>Time</th>");
    EXPECT_NE(
        html.find("<tr><td>2025-12-13 22:10:32</td><td>All</td><td>V0 A S</td><td></td><td>0</td>"
                  "<td>1</td><td></td><td>-1</td>"),
        std::string::npos);
    EXPECT_NE(html.find("<td>no real solution</td></tr>\n</table></body></html>\n"),
              std::string::npos);
}

} // namespace
} // namespace velomat
