#pragma once
// Pictures of the graph window's charts as files: PNG, SVG and PDF.
//
// The picture is drawn by a caller's function in logical pixels on a canvas of a given size;
// a PNG holds it at a device pixel ratio (the screen's, or 2 when asked), SVG (QSvgGenerator,
// its font families rewritten as the names of the faces drawn with and "sans-serif", which
// every renderer knows) and PDF (QPdfWriter, one page of the canvas's size at 96 logical
// pixels per inch) hold it as vector drawing. The file is made in memory, then written beside
// the target with every write checked, and replaces the target only when complete
// (results/ResultFile.h): a failure throws CannotCreateFileError ("Cannot create file <path>")
// when the file cannot be made at all, SaveStreamError ("Failed to Save Stream") when writing
// it failed, and leaves the file that was there as it was.

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;

namespace velomat {

enum class GraphFileType { Png, Png2x, Svg, Pdf };

/// The export dialog's filters, in the order of GraphFileType:
/// "PNG (*.png)", "PNG 2× (*.png)", "SVG (*.svg)", "PDF (*.pdf)".
QStringList GraphFileFilters();

/// The type a file is written as: by the name's suffix (.png, .svg, .pdf, any case), a PNG
/// twice as fine when `filter` is the 2× one; by `filter` for any other name.
GraphFileType GraphFileTypeOf(const QString& path, const QString& filter);

/// The suffix the dialog adds to a name without one, for a filter: "png", "svg" or "pdf".
QString GraphFileSuffix(const QString& filter);

/// Device pixels per logical pixel a file of `type` holds the picture at: the screen's ratio
/// for PNG, 2 for PNG 2×, and 4 for the vector types, so that curves reduced for that detail
/// stay exact when a viewer enlarges them.
double GraphFileDetail(GraphFileType type, double screenRatio);

/// Writes the picture `paint` draws on a canvas of `size` logical pixels as a file of `type`
/// at `path`; `background` fills the canvas of a PNG first.
void WriteGraphFile(const QString& path, GraphFileType type, QSize size, double screenRatio,
                    const QColor& background, const std::function<void(QPainter&)>& paint);

} // namespace velomat
