#include "cli/TableCommand.h"

#include "cli/JsonText.h"
#include "cli/ReadRecord.h"
#include "cli/ReplacementFile.h"
#include "motion/Batch.h"
#include "motion/NumberText.h"
#include "motion/TableText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace velomat::cli {

namespace {

/// Rows are handed to the output in pieces of about this size: one write per piece, and a
/// buffer that stays this size however many rows a run has.
constexpr std::size_t kPieceBytes = 64 * 1024;

struct LinesFormat {
    static void Begin(std::string&, bool) {}
    static void Row(std::string& out, const BatchRow& row) {
        AppendBatchLine(out, row.id, row.t, row.vt, row.st);
        out += '\n';
    }
    static void End(std::string&) {}
};

template <TableStyle Style> struct ColumnsFormat {
    static void Begin(std::string& out, bool toFile) {
        // The mark tells spreadsheets the file is UTF-8; in a pipe it would be a stray
        // character at the start of the first field for the next tool.
        if (Style == TableStyle::Csv && toFile) {
            out += "\xEF\xBB\xBF";
        }
        AppendTableHeader(out, Style, false);
    }
    static void Row(std::string& out, const BatchRow& row) {
        AppendTableRow(out, Style, false, 0, row.id, row.t, row.vt, row.st);
    }
    static void End(std::string&) {}
};

template <bool Numbers> struct JsonFormat {
    static void Begin(std::string& out, bool) { out += '['; }
    static void Row(std::string& out, const BatchRow& row) {
        out += row.id == 0 ? "\n{\"ID\":" : ",\n{\"ID\":";
        char text[kMaxWholeTextLength];
        out.append(text, FormatWholeTo(text, row.id));
        out += ",\"T\":";
        Value(out, row.t);
        out += ",\"Vt\":";
        Value(out, row.vt);
        out += ",\"St\":";
        Value(out, row.st);
        out += '}';
    }
    static void End(std::string& out) { out += "\n]\n"; }

private:
    static void Value(std::string& out, double value) {
        if constexpr (Numbers) {
            AppendJsonNumber(out, value);
        } else {
            char text[kMaxNumberTextLength];
            AppendJsonString(out, std::string_view(text, FormatNumberTo(text, value)));
        }
    }
};

template <class Format>
void WriteRows(const MotionRecord& record, std::int32_t rows, OutputChannel& output, bool toFile) {
    std::string piece;
    piece.reserve(kPieceBytes + 256);
    Format::Begin(piece, toFile);
    for (std::int32_t i = 0; i < rows; ++i) {
        try {
            Format::Row(piece, ComputeBatchRow(record, i));
        } catch (const Exception&) {
            // As in the window, the rows before the failing one stay written; what they stand
            // in is closed, so that a json reader gets them too.
            Format::End(piece);
            try {
                output.Write(piece);
            } catch (...) {
                // The row's error is the one to report.
            }
            throw;
        }
        if (piece.size() >= kPieceBytes) {
            output.Write(piece);
            piece.clear();
        }
    }
    Format::End(piece);
    output.Write(piece);
}

void WriteTable(const TableRequest& request, const MotionRecord& record, std::int32_t rows,
                OutputChannel& output, bool toFile) {
    switch (request.format) {
    case TableFormat::Lines:
        return WriteRows<LinesFormat>(record, rows, output, toFile);
    case TableFormat::Tsv:
        return WriteRows<ColumnsFormat<TableStyle::Tsv>>(record, rows, output, toFile);
    case TableFormat::Csv:
        return WriteRows<ColumnsFormat<TableStyle::Csv>>(record, rows, output, toFile);
    case TableFormat::Json:
        if (request.jsonNumbers) {
            return WriteRows<JsonFormat<true>>(record, rows, output, toFile);
        }
        return WriteRows<JsonFormat<false>>(record, rows, output, toFile);
    }
}

} // namespace

std::int32_t RunTable(const TableRequest& request, OutputChannel& standardOutput) {
    const MotionRecord record = ReadRecord(request.texts);
    // A count of zero or less is a run without rows, as in the window.
    const std::int32_t rows = std::max<std::int32_t>(ComputeStepCount(record), 0);
    if (!request.output) {
        WriteTable(request, record, rows, standardOutput, false);
        return rows;
    }
    ReplacementFile file(*request.output);
    WriteTable(request, record, rows, file.Channel(), true);
    file.Commit();
    return rows;
}

} // namespace velomat::cli
