/*
 * Turns history entries into one table string: a header row of column names, then one row of
 * copy-form cells per entry in the order given. The text form sends every row through AppendRow,
 * which uses the style's separator and line end and runs cells through AppendCsvField only for
 * CSV. The HTML form wraps each row in tr and each cell in th or td after escaping it. Each entry
 * pointer is dereferenced.
 */
#include "history/HistoryTable.h"

#include "history/HistoryColumns.h"

namespace velomat {
namespace {

void AppendRow(std::string& out, const auto& cells, TableStyle style) {
    const char separator = TableFieldSeparator(style);
    // `first` puts separators only between cells, so three cells give two separators and none
    // before the line end.
    bool first = true;
    for (const auto& cell : cells) {
        if (!first)
            out += separator;
        first = false;
        if (style == TableStyle::Csv)
            AppendCsvField(out, cell, separator);
        else
            out.append(cell);
    }
    out += TableLineEnd(style);
}

// Escapes the four characters that could end a cell or an attribute early: "a<b&c" becomes
// "a&lt;b&amp;c". A single quote passes through unchanged.
void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

void AppendHtmlRow(std::string& out, const auto& cells, const char* tag) {
    out += "<tr>";
    for (const auto& cell : cells) {
        out.append("<").append(tag).append(">");
        AppendEscaped(out, cell);
        out.append("</").append(tag).append(">");
    }
    out += "</tr>\n";
}

} // namespace

std::string HistoryTableText(std::span<const HistoryEntry* const> entries, TableStyle style,
                             TextLanguage language) {
    // Only CSV starts with these bytes ahead of the header row; TSV starts empty.
    std::string text = style == TableStyle::Csv ? "\xEF\xBB\xBF" : "";
    AppendRow(text, HistoryColumnNames(), style);
    for (const HistoryEntry* entry : entries)
        AppendRow(text, HistoryCells(*entry, HistoryForm::Copy, language), style);
    return text;
}

std::string HistoryTableHtml(std::span<const HistoryEntry* const> entries, TextLanguage language) {
    // The page declares utf-8 so that the cell bytes, appended unchanged apart from escaping, are
    // read as UTF-8.
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
    AppendHtmlRow(html, HistoryColumnNames(), "th");
    for (const HistoryEntry* entry : entries)
        AppendHtmlRow(html, HistoryCells(*entry, HistoryForm::Copy, language), "td");
    html += "</table></body></html>\n";
    return html;
}

} // namespace velomat
