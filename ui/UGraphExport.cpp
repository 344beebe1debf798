#include "ui/UGraphExport.h"

#include "results/ResultErrors.h"
#include "results/ResultFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace velomat {
namespace {

const QString kTitle = QStringLiteral("运动图像Motion Graph");
/// Logical pixels per inch of a PDF page: what the screen shows at a ratio of 1.
constexpr int kPdfResolution = 96;
constexpr double kVectorDetail = 4;

void PaintOn(QPaintDevice& device, const std::function<void(QPainter&)>& paint) {
    QPainter painter;
    if (!painter.begin(&device))
        throw SaveStreamError();
    paint(painter);
    if (!painter.end())
        throw SaveStreamError();
}

void WritePng(QIODevice& file, QSize size, double ratio, const QColor& background,
              const std::function<void(QPainter&)>& paint) {
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) // too big for the memory
        throw SaveStreamError();
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    PaintOn(image, paint);
    if (!image.save(&file, "PNG"))
        throw SaveStreamError();
}

void WriteSvg(QIODevice& file, QSize size, const std::function<void(QPainter&)>& paint) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(kPdfResolution);
    svg.setTitle(kTitle);
    PaintOn(svg, paint);
}

void WritePdf(QIODevice& file, QSize size, const std::function<void(QPainter&)>& paint) {
    QPdfWriter pdf(&file);
    pdf.setTitle(kTitle);
    pdf.setCreator(QStringLiteral("Velomat"));
    pdf.setResolution(kPdfResolution);
    const QSizeF points = QSizeF(size) * 72.0 / kPdfResolution;
    pdf.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    PaintOn(pdf, paint);
}

} // namespace

QStringList GraphFileFilters() {
    return {QStringLiteral("PNG (*.png)"), QStringLiteral("PNG 2× (*.png)"),
            QStringLiteral("SVG (*.svg)"), QStringLiteral("PDF (*.pdf)")};
}

GraphFileType GraphFileTypeOf(const QString& path, const QString& filter) {
    const QStringList filters = GraphFileFilters();
    const qsizetype chosen = filters.indexOf(filter);
    const auto byFilter = chosen < 0 ? GraphFileType::Png : static_cast<GraphFileType>(chosen);
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return byFilter == GraphFileType::Png2x ? GraphFileType::Png2x : GraphFileType::Png;
    if (suffix == QLatin1String("svg"))
        return GraphFileType::Svg;
    if (suffix == QLatin1String("pdf"))
        return GraphFileType::Pdf;
    return byFilter;
}

QString GraphFileSuffix(const QString& filter) {
    switch (GraphFileTypeOf(QString(), filter)) {
    case GraphFileType::Svg:
        return QStringLiteral("svg");
    case GraphFileType::Pdf:
        return QStringLiteral("pdf");
    case GraphFileType::Png:
    case GraphFileType::Png2x:
        break;
    }
    return QStringLiteral("png");
}

double GraphFileDetail(GraphFileType type, double screenRatio) {
    switch (type) {
    case GraphFileType::Png:
        return screenRatio;
    case GraphFileType::Png2x:
        return 2;
    case GraphFileType::Svg:
    case GraphFileType::Pdf:
        break;
    }
    return kVectorDetail;
}

void WriteGraphFile(const QString& path, GraphFileType type, QSize size, double screenRatio,
                    const QColor& background, const std::function<void(QPainter&)>& paint) {
    ResultFileWriter writer(path); // first: a file that cannot be made is told before drawing
    // The picture is made in memory and written with one checked write: the writers of the
    // formats take a short write (a full disk) for a whole one.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    switch (type) {
    case GraphFileType::Png:
    case GraphFileType::Png2x:
        WritePng(file, size, GraphFileDetail(type, screenRatio), background, paint);
        break;
    case GraphFileType::Svg:
        WriteSvg(file, size, paint);
        break;
    case GraphFileType::Pdf:
        WritePdf(file, size, paint);
        break;
    }
    const QByteArray& bytes = file.data();
    if (writer.Device().write(bytes) != bytes.size())
        throw SaveStreamError();
    writer.Commit();
}

} // namespace velomat
