// Table text: the exact bytes of headers and rows as TSV and CSV with both decimal separators,
// and the CSV quoting of fields.

#include "SeparatorScope.h"
#include "motion/TableText.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace velomat {
namespace {

using testing::SeparatorScope;

// Each case sets the style, the decimal separator that SeparatorScope puts in force for that case
// alone, and whether the run column comes first, with the exact bytes the header must add.
struct HeaderCase {
    const char* name;
    TableStyle style;
    char decimal;
    bool withRun;
    const char* bytes;
};

// The CSV field separator follows the decimal separator: with ',' as the decimal mark the CSV
// fields are split by ';' so numbers like 0,01 stay one field, while TSV keeps tabs either way;
// CSV lines end in CR LF and TSV lines in LF.
TEST(TableText, HeaderRows) {
    const HeaderCase cases[] = {
        {"csv", TableStyle::Csv, '.', false, "ID,T(s),Vt(m/s),St(m)\r\n"},
        {"csv with run", TableStyle::Csv, '.', true, "Run,ID,T(s),Vt(m/s),St(m)\r\n"},
        {"csv, comma decimals", TableStyle::Csv, ',', false, "ID;T(s);Vt(m/s);St(m)\r\n"},
        {"csv with run, comma decimals", TableStyle::Csv, ',', true,
         "Run;ID;T(s);Vt(m/s);St(m)\r\n"},
        {"tsv", TableStyle::Tsv, '.', false, "ID\tT(s)\tVt(m/s)\tSt(m)\n"},
        {"tsv with run, comma decimals", TableStyle::Tsv, ',', true,
         "Run\tID\tT(s)\tVt(m/s)\tSt(m)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SeparatorScope separator(c.decimal);
        // Starting from "kept|" checks that the header is appended and the text already there is
        // left as it was.
        std::string out = "kept|";
        AppendTableHeader(out, c.style, c.withRun);
        EXPECT_EQ(out, std::string("kept|") + c.bytes);
    }
}

// run is written only when withRun is set; the "run ignored" case holds 12 in run but expects no
// run column.
struct RowCase {
    const char* name;
    TableStyle style;
    char decimal;
    bool withRun;
    std::int64_t run;
    std::int32_t id;
    double t, vt, st;
    const char* bytes;
};

// The minimum values give the longest texts of the run and ID columns, the minus sign plus every
// digit, as in -9223372036854775808.
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// Numbers take the decimal separator in force, and small ones take exponent form with a capital E
// and no padding, as 1E-5 or 1,5E-7.
TEST(TableText, Rows) {
    const RowCase cases[] = {
        {"sample row 1, csv", TableStyle::Csv, '.', false, 0, 1, 0.01, 1.01, 1.01005,
         "1,0.01,1.01,1.01005\r\n"},
        {"sample row 1, csv, comma decimals", TableStyle::Csv, ',', false, 0, 1, 0.01, 1.01,
         1.01005, "1;0,01;1,01;1,01005\r\n"},
        {"sample row 1, tsv", TableStyle::Tsv, '.', false, 0, 1, 0.01, 1.01, 1.01005,
         "1\t0.01\t1.01\t1.01005\n"},
        {"sample row 1, tsv, comma decimals", TableStyle::Tsv, ',', false, 0, 1, 0.01, 1.01,
         1.01005, "1\t0,01\t1,01\t1,01005\n"},
        {"sign and exponent form", TableStyle::Csv, '.', false, 0, 7, 0.75, -1.5, 1e-5,
         "7,0.75,-1.5,1E-5\r\n"},
        {"sign and exponent form, comma decimals", TableStyle::Csv, ',', false, 0, 7, 0.75, -1.5,
         1.5e-7, "7;0,75;-1,5;1,5E-7\r\n"},
        {"run first, csv", TableStyle::Csv, '.', true, 3, 0, 0, 1, 1, "3,0,0,1,1\r\n"},
        {"run first, tsv, comma decimals", TableStyle::Tsv, ',', true, 12, 98, 0.98, 1.98, 2.4602,
         "12\t98\t0,98\t1,98\t2,4602\n"},
        {"run ignored without the run column", TableStyle::Tsv, '.', false, 12, 98, 0.98, 1.98,
         2.4602, "98\t0.98\t1.98\t2.4602\n"},
        {"the longest texts of every field", TableStyle::Csv, '.', true, kInt64Min, kInt32Min,
         -1.23456789012345e-300, -std::numeric_limits<double>::max(), -2.2250738585072e-308,
         "-9223372036854775808,-2147483648,-1.23456789012345E-300,-1.79769313486232E308,"
         "-2.2250738585072E-308\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SeparatorScope separator(c.decimal);
        std::string out = "kept|";
        // The run value is passed even when withRun is false, so the row builder must drop it
        // rather than rely on a zero.
        AppendTableRow(out, c.style, c.withRun, c.run, c.id, c.t, c.vt, c.st);
        EXPECT_EQ(out, std::string("kept|") + c.bytes);
    }
}

// Only the CSV field separator depends on the decimal separator; the line ends take no separator
// and are checked outside both scopes.
TEST(TableText, SeparatorsAndLineEnds) {
    {
        const SeparatorScope separator('.');
        EXPECT_EQ(TableFieldSeparator(TableStyle::Csv), ',');
        EXPECT_EQ(TableFieldSeparator(TableStyle::Tsv), '\t');
    }
    {
        const SeparatorScope separator(',');
        EXPECT_EQ(TableFieldSeparator(TableStyle::Csv), ';');
        EXPECT_EQ(TableFieldSeparator(TableStyle::Tsv), '\t');
    }
    EXPECT_STREQ(TableLineEnd(TableStyle::Csv), "\r\n");
    EXPECT_STREQ(TableLineEnd(TableStyle::Tsv), "\n");
}

// separator is the field separator handed to AppendCsvField, not the decimal mark.
struct FieldCase {
    const char* name;
    std::string field;
    char separator;
    std::string bytes;
};

// A field is quoted when it holds the given separator, a quote, CR or LF, and each inner quote is
// doubled: "say \"hi\"" becomes "\"say \"\"hi\"\"\"". The other separator and a tab stay plain,
// and an empty field stays empty.
TEST(TableText, CsvFieldQuoting) {
    const FieldCase cases[] = {
        {"plain", "T(s)", ',', "T(s)"},
        {"empty", "", ',', ""},
        {"separator", "a,b", ',', "\"a,b\""},
        {"the other separator is plain", "a,b", ';', "a,b"},
        {"semicolon separator", "a;b", ';', "\"a;b\""},
        {"quote doubled", "say \"hi\"", ',', "\"say \"\"hi\"\"\""},
        {"separator and quote", "a,\"b", ',', "\"a,\"\"b\""},
        {"carriage return", "a\rb", ',', "\"a\rb\""},
        {"line feed", "a\nb", ',', "\"a\nb\""},
        {"lone quote", "\"", ',', "\"\"\"\""},
        {"tab is plain in csv", "a\tb", ',', "a\tb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out = "kept|";
        AppendCsvField(out, c.field, c.separator);
        EXPECT_EQ(out, "kept|" + c.bytes);
    }
}

// With '"' as the decimal mark, 0.5 is written 0"5, which holds a quote, so it is quoted with the
// quote doubled; -3, the run and the ID have no decimal mark and stay plain, and the field
// separator stays ','.
TEST(TableText, NumbersAreQuotedWhenTheDecimalSeparatorNeedsIt) {
    // Not a separator the program sets, but the rows stay well-formed CSV with any.
    const SeparatorScope separator('"');
    std::string out;
    AppendTableRow(out, TableStyle::Csv, true, 2, 5, 0.5, -3, 1.25);
    EXPECT_EQ(out, "2,5,\"0\"\"5\",-3,\"1\"\"25\"\r\n");
}

} // namespace
} // namespace velomat
