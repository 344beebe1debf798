/*
 * Writes table headers and rows as TSV or CSV. The field separator and line end follow the style,
 * and the CSV separator follows the current decimal separator so that number texts do not collide
 * with it. Rows usually take a fast path that formats into a stack buffer sized for the longest
 * possible row and appends it once. Only a decimal separator that CSV would have to quote sends a
 * row field by field through AppendCsvField.
 */
#include "motion/TableText.h"

#include "motion/NumberText.h"

#include <array>
#include <cstddef>

namespace velomat {

namespace {

// "Run" sits at index 0 so that AppendTableHeader can drop it by starting at 1.
constexpr std::array<std::string_view, 5> kHeaderFields = {"Run", "ID", "T(s)", "Vt(m/s)", "St(m)"};

/// Run, id, three numbers, four separators and CR LF.
constexpr std::size_t kLongestRow =
    2 * kMaxWholeTextLength + 3 * static_cast<std::size_t>(kMaxNumberTextLength) + 4 + 2;

bool NeedsQuoting(std::string_view field, char separator) {
    for (const char c : field) {
        if (c == separator || c == '"' || c == '\r' || c == '\n') {
            return true;
        }
    }
    return false;
}

/// True when a number text could need CSV quoting: only a decimal separator outside the
/// digits, signs and letters of the number text can make it so.
bool NumbersNeedQuoting(TableStyle style, char fieldSeparator) {
    // The decimal separator is read on every call, so a change to it takes effect on the next row.
    const char decimal = DecimalSeparator();
    return style == TableStyle::Csv &&
           (decimal == fieldSeparator || decimal == '"' || decimal == '\r' || decimal == '\n');
}

char* PutLineEnd(char* out, TableStyle style) {
    if (style == TableStyle::Csv) {
        *out++ = '\r';
    }
    *out++ = '\n';
    return out;
}

/// The row field by field through AppendCsvField: the rare way, for a decimal separator that
/// needs quotes.
void AppendQuotedRow(std::string& out, TableStyle style, bool withRun, std::int64_t run,
                     std::int32_t id, const double (&numbers)[3]) {
    const char separator = TableFieldSeparator(style);
    // One buffer, sized for the longer of the two formats, is reused for every field.
    char text[kMaxNumberTextLength > kMaxWholeTextLength ? kMaxNumberTextLength
                                                         : kMaxWholeTextLength];
    if (withRun) {
        out.append(text, FormatWholeTo(text, run));
        out += separator;
    }
    out.append(text, FormatWholeTo(text, id));
    for (const double number : numbers) {
        out += separator;
        const char* end = FormatNumberTo(text, number);
        AppendCsvField(out, std::string_view(text, static_cast<std::size_t>(end - text)),
                       separator);
    }
    out += TableLineEnd(style);
}

} // namespace

char TableFieldSeparator(TableStyle style) {
    if (style == TableStyle::Tsv) {
        return '\t';
    }
    // With ',' as the decimal separator, 0.01 reads "0,01", and a ',' field separator would split
    // it, so ';' is used.
    return DecimalSeparator() == ',' ? ';' : ',';
}

const char* TableLineEnd(TableStyle style) {
    return style == TableStyle::Csv ? "\r\n" : "\n";
}

void AppendCsvField(std::string& out, std::string_view field, char separator) {
    if (!NeedsQuoting(field, separator)) {
        out.append(field);
        return;
    }
    out += '"';
    for (const char c : field) {
        // Each quote is doubled: a field a"b is written "a""b".
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

void AppendTableHeader(std::string& out, TableStyle style, bool withRun) {
    const char separator = TableFieldSeparator(style);
    bool first = true;
    for (std::size_t k = withRun ? 0 : 1; k < kHeaderFields.size(); ++k) {
        if (!first) {
            out += separator;
        }
        first = false;
        // Only CSV headers pass through AppendCsvField; TSV has no quoting and appends them as
        // they are.
        if (style == TableStyle::Csv) {
            AppendCsvField(out, kHeaderFields[k], separator);
        } else {
            out.append(kHeaderFields[k]);
        }
    }
    out += TableLineEnd(style);
}

void AppendTableRow(std::string& out, TableStyle style, bool withRun, std::int64_t run,
                    std::int32_t id, double t, double vt, double st) {
    const char separator = TableFieldSeparator(style);
    if (NumbersNeedQuoting(style, separator)) [[unlikely]] {
        AppendQuotedRow(out, style, withRun, run, id, {t, vt, st});
        return;
    }
    // The whole row is built on the stack and appended once.
    char row[kLongestRow];
    // p always points past the last byte written. The buffer holds no terminator, so the append
    // uses the pointer range.
    char* p = row;
    if (withRun) {
        p = FormatWholeTo(p, run);
        *p++ = separator;
    }
    p = FormatWholeTo(p, id);
    *p++ = separator;
    p = FormatNumberTo(p, t);
    *p++ = separator;
    p = FormatNumberTo(p, vt);
    *p++ = separator;
    p = FormatNumberTo(p, st);
    p = PutLineEnd(p, style);
    out.append(row, p);
}

} // namespace velomat
