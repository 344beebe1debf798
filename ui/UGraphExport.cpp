#include "ui/UGraphExport.h"

#include "results/ResultErrors.h"
#include "results/ResultFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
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

/// A font family list for a renderer that knows neither Qt's names nor its fallbacks: the
/// face Qt draws `family` with, a sans face with the Chinese characters, then the generic
/// family. Example: "Sans Serif" gives "'DejaVu Sans', 'Noto Sans CJK SC', sans-serif".
QString SvgFontFamilies(const QString& family) {
    QStringList names{QFontInfo(QFont(family)).family()};
    for (const QString& chinese : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
        if (chinese.contains(QLatin1String("Sans")) && !chinese.contains(QLatin1String("Mono"))) {
            names.append(chinese);
            break;
        }
    }
    names.removeDuplicates();
    names.removeAll(QString());
    QString list;
    for (const QString& name : names)
        list += QLatin1Char('\'') + QString(name).remove(QLatin1Char('\'')) + QStringLiteral("', ");
    return list + QStringLiteral("sans-serif");
}

/// The SVG with every font-family naming real families and a generic one: Qt writes the
/// family asked for ("Sans Serif"), a name only Qt knows.
QByteArray WithRealFontFamilies(const QByteArray& svg) {
    static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    QString text = QString::fromUtf8(svg);
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : family.globalMatch(text)) {
        out += QStringView(text).mid(from, match.capturedStart() - from);
        out += QStringLiteral("font-family=\"%1\"").arg(SvgFontFamilies(match.captured(1)));
        from = match.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out.toUtf8();
}

void WriteSvg(QIODevice& file, QSize size, const std::function<void(QPainter&)>& paint) {
    QBuffer drawn;
    drawn.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&drawn);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(kPdfResolution);
    svg.setTitle(kTitle);
    PaintOn(svg, paint);
    const QByteArray bytes = WithRealFontFamilies(drawn.data());
    if (file.write(bytes) != bytes.size())
        throw SaveStreamError();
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
