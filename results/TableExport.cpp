#include "results/TableExport.h"

#include "motion/NumberText.h"
#include "motion/TableText.h"
#include "results/ResultErrors.h"
#include "results/ResultFile.h"

#include <QMimeData>
#include <string>

namespace velomat {
namespace {

/// Rows written to memory between two writes of a CSV file.
constexpr std::size_t kCsvChunkBytes = 256 * 1024;

void Write(QIODevice& device, const std::string& bytes) {
    if (device.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size()))
        throw SaveStreamError();
}

const char* const kHeaders[] = {"ID", "T(s)", "Vt(m/s)", "St(m)"};

} // namespace

QString TableTsv(const BatchTable& table) {
    std::string text;
    AppendTableHeader(text, TableStyle::Tsv, false);
    for (std::size_t run = 0; run < table.RunCount(); ++run) {
        if (run > 0)
            text += TableLineEnd(TableStyle::Tsv);
        for (std::size_t i = table.RunBegin(run); i < table.RunEnd(run); ++i) {
            const BatchRow& row = table.rows[i];
            AppendTableRow(text, TableStyle::Tsv, false, 0, row.id, row.t, row.vt, row.st);
        }
    }
    return QString::fromStdString(text);
}

QString TableHtml(const BatchTable& table) {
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
    return QString::fromStdString(html);
}

QMimeData* TableMimeData(const BatchTable& table) {
    auto* data = new QMimeData;
    data->setText(TableTsv(table));
    data->setHtml(TableHtml(table));
    return data;
}

void ExportCsv(const BatchTable& table, const QString& path) {
    ResultFileWriter writer(path);
    QIODevice& device = writer.Device();
    const bool withRun = table.RunCount() > 1;
    std::string chunk = "\xEF\xBB\xBF";
    AppendTableHeader(chunk, TableStyle::Csv, withRun);
    for (std::size_t run = 0; run < table.RunCount(); ++run) {
        for (std::size_t i = table.RunBegin(run); i < table.RunEnd(run); ++i) {
            const BatchRow& row = table.rows[i];
            AppendTableRow(chunk, TableStyle::Csv, withRun, static_cast<std::int64_t>(run + 1),
                           row.id, row.t, row.vt, row.st);
            if (chunk.size() >= kCsvChunkBytes) {
                Write(device, chunk);
                chunk.clear();
            }
        }
    }
    Write(device, chunk);
    writer.Commit();
}

} // namespace velomat
