/*
 * Turns a batch table into clipboard text and HTML and into a CSV file, using the text builders of
 * motion/TableDocuments.h. ExportCsv hands the CSV to a ResultFileWriter in pieces of about
 * kCsvChunkBytes, and commits only after every piece has been written.
 */
#include "results/TableExport.h"

#include "motion/NumberText.h"
#include "motion/TableDocuments.h"
#include "results/ResultErrors.h"
#include "results/ResultFile.h"

#include <QMimeData>
#include <string>

namespace velomat {
namespace {

/// Rows written to memory between two writes of a CSV file.
constexpr std::size_t kCsvChunkBytes = 256 * 1024;

// A short or failed write throws SaveStreamError, which leaves ExportCsv before writer.Commit().
void Write(QIODevice& device, const std::string& bytes) {
    if (device.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size()))
        throw SaveStreamError();
}

} // namespace

QString TableTsv(const BatchTable& table) {
    return QString::fromStdString(TableTsvText(table));
}

QString TableHtml(const BatchTable& table) {
    return QString::fromStdString(TableHtmlText(table));
}

QMimeData* TableMimeData(const BatchTable& table) {
    // The data is returned unowned; whoever receives it, such as the clipboard, takes ownership.
    auto* data = new QMimeData;
    data->setText(TableTsv(table));
    data->setHtml(TableHtml(table));
    return data;
}

void ExportCsv(const BatchTable& table, const QString& path) {
    ResultFileWriter writer(path);
    QIODevice& device = writer.Device();
    WriteTableCsv(table, kCsvChunkBytes, [&](const std::string& piece) { Write(device, piece); });
    writer.Commit();
}

} // namespace velomat
