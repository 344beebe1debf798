// The batch table out to spreadsheets: tab-separated text, HTML and CSV files, byte for byte.

#include "../motion/SeparatorScope.h"
#include "motion/BatchTable.h"
#include "results/ResultErrors.h"
#include "results/TableExport.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>
#include <memory>

namespace velomat {
namespace {

using testing::FileSizeLimit;
using testing::ReadTestFile;
using testing::SeparatorScope;
using testing::WriteTestFile;

// Two runs as a run without clearing leaves them, with the ready line before them.
constexpr const char* kTwoRuns = "就绪Ready\n"
                                 "ID:0,T=0,Vt=1,St=1\n"
                                 "ID:1,T=0.01,Vt=1.01,St=1.01005\n"
                                 "ID:0,T=-0.5,Vt=-9.8,St=1.5E-7\n";

// The same two runs as kTwoRuns, written as they read while the decimal separator is a comma, and
// without the ready line. The reader has to tell a decimal comma from the comma that separates
// fields, so "T=0,01" must read as 0,01.
constexpr const char* kTwoRunsComma = "ID:0,T=0,Vt=1,St=1\n"
                                      "ID:1,T=0,01,Vt=1,01,St=1,01005\n"
                                      "ID:0,T=-0,5,Vt=-9,8,St=1,5E-7\n";

// Each test gets its own temporary folder, which QTemporaryDir removes with the fixture. SetUp
// stops the test if the folder could not be made.
class TableExport : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

// The ready line produces no row. The second "ID:0" line starts a new run, shown as one empty
// line. Numbers keep their text exactly as read, as "1.5E-7" shows.
TEST_F(TableExport, TsvHasAHeaderAndAnEmptyLineBetweenRuns) {
    EXPECT_EQ(TableTsv(ReadBatchTable(kTwoRuns)), QStringLiteral("ID\tT(s)\tVt(m/s)\tSt(m)\n"
                                                                 "0\t0\t1\t1\n"
                                                                 "1\t0.01\t1.01\t1.01005\n"
                                                                 "\n"
                                                                 "0\t-0.5\t-9.8\t1.5E-7\n"));
}

TEST_F(TableExport, TsvKeepsTheDecimalComma) {
    // Tabs separate the cells, so a decimal comma needs no quoting and is kept as read.
    SeparatorScope comma(',');
    EXPECT_EQ(TableTsv(ReadBatchTable("ID:3,T=0,03,Vt=1,03,St=1,03045")),
              QStringLiteral("ID\tT(s)\tVt(m/s)\tSt(m)\n3\t0,03\t1,03\t1,03045\n"));
}

/// The cells of the first table of an HTML text, read by Qt's own HTML reader, as rows of
/// tab-separated cells.
QStringList HtmlCells(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    // Walks the blocks until one lies inside a table; that first table is the one read. A document
    // with no table gives an empty list.
    QTextTable* table = nullptr;
    for (QTextBlock b = document.begin(); b.isValid() && table == nullptr; b = b.next())
        table = QTextCursor(b).currentTable();
    QStringList rows;
    if (table == nullptr)
        return rows;
    for (int r = 0; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            QTextCursor from = cell.firstCursorPosition();
            // Selecting from the cell's first cursor position to its last takes exactly that
            // cell's text.
            from.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            cells.append(from.selectedText());
        }
        // Joining the cells with tabs makes each row directly comparable to a TSV line.
        rows.append(cells.join(QLatin1Char('\t')));
    }
    return rows;
}

TEST_F(TableExport, ClipboardDataHoldsTheSameCellsAsTextAndAsHtml) {
    // Both clipboard forms come from one table. The text must be exactly the TSV, and the HTML,
    // read back through Qt, must hold the same cells row by row.
    const std::unique_ptr<QMimeData> data(TableMimeData(ReadBatchTable(kTwoRuns)));
    ASSERT_TRUE(data->hasText());
    ASSERT_TRUE(data->hasHtml());
    EXPECT_EQ(data->text(), TableTsv(ReadBatchTable(kTwoRuns)));
    QStringList tsvRows = data->text().split(QLatin1Char('\n'));
    // Splitting on '\n' leaves an empty last element after the final break. Dropping it leaves one
    // entry per row.
    tsvRows.removeLast(); // after the last line break
    QStringList htmlRows = HtmlCells(data->html());
    // The empty row between the runs has one empty cell in HTML, no cell in the text.
    for (QString& row : htmlRows)
        if (row.count(QLatin1Char('\t')) == row.size())
            row.clear();
    // After the empty row's tabs are cleared, both lists have one entry per row in the same order.
    EXPECT_EQ(htmlRows, tsvRows);
}

// With one run the CSV has no Run column. The file starts with the UTF-8 byte order mark and ends
// every line with "\r\n", the last line included.
TEST_F(TableExport, CsvWithOneRunHasNoRunColumn) {
    const QString path = Path(QStringLiteral("one.csv"));
    ExportCsv(ReadBatchTable("ID:0,T=0,Vt=1,St=1\nID:1,T=0.01,Vt=1.01,St=1.01005\n"), path);
    EXPECT_EQ(ReadTestFile(path), QByteArray("\xEF\xBB\xBF"
                                             "ID,T(s),Vt(m/s),St(m)\r\n"
                                             "0,0,1,1\r\n"
                                             "1,0.01,1.01,1.01005\r\n"));
}

// Runs are numbered from 1 in a leading Run column. Unlike the TSV, no empty line separates the
// runs.
TEST_F(TableExport, CsvWithTwoRunsNumbersThem) {
    const QString path = Path(QStringLiteral("two.csv"));
    ExportCsv(ReadBatchTable(kTwoRuns), path);
    EXPECT_EQ(ReadTestFile(path), QByteArray("\xEF\xBB\xBF"
                                             "Run,ID,T(s),Vt(m/s),St(m)\r\n"
                                             "1,0,0,1,1\r\n"
                                             "1,1,0.01,1.01,1.01005\r\n"
                                             "2,0,-0.5,-9.8,1.5E-7\r\n"));
}

// While the decimal separator is a comma, the comma cannot also separate fields, so semicolons do.
// Numbers such as "0,01" then need no quotes.
TEST_F(TableExport, CsvUsesSemicolonsWhileTheDecimalSeparatorIsAComma) {
    SeparatorScope comma(',');
    const QString path = Path(QStringLiteral("comma.csv"));
    ExportCsv(ReadBatchTable(kTwoRunsComma), path);
    EXPECT_EQ(ReadTestFile(path), QByteArray("\xEF\xBB\xBF"
                                             "Run;ID;T(s);Vt(m/s);St(m)\r\n"
                                             "1;0;0;1;1\r\n"
                                             "1;1;0,01;1,01;1,01005\r\n"
                                             "2;0;-0,5;-9,8;1,5E-7\r\n"));
}

// Checks the CSV against an independent parser: Python's csv module with ';' as delimiter and the
// utf-8-sig encoding, which drops the byte order mark. The test is skipped where python3 is not on
// the path.
TEST_F(TableExport, PythonsCsvReaderReadsTheSameCells) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 not installed";
    const QString path = Path(QStringLiteral("read.csv"));
    {
        SeparatorScope comma(',');
        ExportCsv(ReadBatchTable(kTwoRunsComma), path);
    }
    QProcess process;
    process.start(python,
                  {QStringLiteral("-c"),
                   QStringLiteral("import csv,sys\n"
                                  "with open(sys.argv[1], newline='', encoding='utf-8-sig') "
                                  "as f:\n"
                                  "  for row in csv.reader(f, delimiter=';'):\n"
                                  "    print('|'.join(row))\n"),
                   path});
    // Stops the test if Python does not finish within 30 seconds or never starts.
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
              QStringLiteral("Run|ID|T(s)|Vt(m/s)|St(m)\n"
                             "1|0|0|1|1\n"
                             "1|1|0,01|1,01|1,01005\n"
                             "2|0|-0,5|-9,8|1,5E-7\n"));
}

// 100000 rows plus the header give 100001 "\r\n". A last row with ID 99999 shows that the end of
// the table was not cut off.
TEST_F(TableExport, ALargeTableIsWrittenWhole) {
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "ID:" + std::to_string(i) + ",T=" + std::to_string(i) + ",Vt=1,St=2\n";
    const QString path = Path(QStringLiteral("large.csv"));
    ExportCsv(ReadBatchTable(text), path);
    const QByteArray bytes = ReadTestFile(path);
    EXPECT_EQ(bytes.count("\r\n"), 100001);
    EXPECT_TRUE(bytes.endsWith("\r\n99999,99999,1,2\r\n"));
}

// 5000 rows of long numbers are written under a 4096-byte FileSizeLimit, and the export is
// expected to throw SaveStreamError. The earlier contents must survive, and table.csv must be the
// folder's only file, hidden ones included.
TEST_F(TableExport, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    const QString path = Path(QStringLiteral("table.csv"));
    const QByteArray old = "the table that was there before\r\n";
    WriteTestFile(path, old);
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "ID:" + std::to_string(i) + ",T=1234.56,Vt=1235.56,St=1.23456789012345\n";
    const BatchTable table = ReadBatchTable(text);
    try {
        // The limit exists only inside the try block, so the later reads of the file and folder
        // run without it.
        const FileSizeLimit limit(4096);
        ExportCsv(table, path);
        ADD_FAILURE() << "no error";
    } catch (const SaveStreamError& error) {
        EXPECT_STREQ(error.what(), "Failed to Save Stream");
    }
    EXPECT_EQ(ReadTestFile(path), old);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("table.csv")});
}

// The folder "missing" does not exist and the export does not create it. The error message must
// carry the full path.
TEST_F(TableExport, AMissingFolderCannotBeCreated) {
    const QString path = Path(QStringLiteral("missing/table.csv"));
    try {
        ExportCsv(ReadBatchTable(kTwoRuns), path);
        ADD_FAILURE() << "no error";
    } catch (const CannotCreateFileError& error) {
        EXPECT_EQ(error.what(), "Cannot create file " + path.toStdString());
    }
}

} // namespace
} // namespace velomat
