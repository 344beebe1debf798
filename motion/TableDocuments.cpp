/*
 * Turns a batch table into whole documents by walking it run by run and, within a run, from
 * RunBegin to RunEnd. TSV and CSV reuse the TableText appenders, while the HTML cells are
 * assembled here from the same number texts. TableStatusText builds the bilingual status line.
 */
#include "motion/TableDocuments.h"

#include "motion/NumberText.h"

namespace velomat {
namespace {

const char* const kHeaders[] = {"ID", "T(s)", "Vt(m/s)", "St(m)"};

// Chooses the singular only for exactly one: 1 gives "1 row", while 0 and 2 give "0 rows" and "2
// rows".
std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

} // namespace

std::string TableTsvText(const BatchTable& table) {
    std::string text;
    AppendTableHeader(text, TableStyle::Tsv, false);
    for (std::size_t run = 0; run < table.RunCount(); ++run) {
        // The blank line goes before every run but the first, so the text never ends with one. The
        // header has no Run column, so runs are told apart only by these gaps.
        if (run > 0)
            text += TableLineEnd(TableStyle::Tsv);
        for (std::size_t i = table.RunBegin(run); i < table.RunEnd(run); ++i) {
            const BatchRow& row = table.rows[i];
            AppendTableRow(text, TableStyle::Tsv, false, 0, row.id, row.t, row.vt, row.st);
        }
    }
    return text;
}

std::string TableHtmlText(const BatchTable& table) {
    // Number texts hold no character that HTML would need escaped.
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body><table>\n<tr>";
    for (const char* header : kHeaders)
        html.append("<th>").append(header).append("</th>");
    html += "</tr>\n";
    for (std::size_t run = 0; run < table.RunCount(); ++run) {
        if (run > 0)
            html += "<tr><td></td></tr>\n";
        for (std::size_t i = table.RunBegin(run); i < table.RunEnd(run); ++i) {
            const BatchRow& row = table.rows[i];
            html += "<tr><td>";
            html += FormatWhole(row.id);
            for (const double value : {row.t, row.vt, row.st}) {
                html += "</td><td>";
                AppendNumber(html, value);
            }
            html += "</td></tr>\n";
        }
    }
    html += "</table></body></html>\n";
    return html;
}

std::string TableCsvText(const BatchTable& table) {
    std::string text;
    // The piece size only sets how often the lambda runs; joining the pieces gives the same bytes.
    WriteTableCsv(table, std::size_t(1) << 20, [&](const std::string& piece) { text += piece; });
    return text;
}

std::string TableStatusText(std::string_view chineseVerb, std::string_view englishVerb,
                            std::size_t rows, std::size_t skipped) {
    std::string chinese = std::string(chineseVerb) + ' ' + std::to_string(rows) + " 行";
    std::string english = std::string(englishVerb) + ' ' + Count(rows, "row", "rows");
    if (skipped > 0) {
        chinese += "，跳过其他 " + std::to_string(skipped) + " 行";
        english += ", " + Count(skipped, "other line", "other lines") + " skipped";
    }
    return chinese + " / " + english;
}

} // namespace velomat
