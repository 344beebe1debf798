#pragma once
// One chart of the graph window: one quantity (Vt or St) of every run against T.
//
// Each run is one curve, of the rows that look the same as all of them at the chart's width
// (motion/GraphReduction.h), reduced anew whenever the time range or the plot's width changes;
// a run of one row is drawn as a dot. The value axis fits the rows inside the time range
// (motion/AxisTicks.h). A line marks zero, and each run's turning point
// (motion/TurningPoint.h) is marked with its T ("T=1.5"), the label clear of its dashed line
// and of the curves (motion/LabelPlacement.h). Tick labels and the tooltip are the program's
// number texts. Qt Charts is given shares of the axes (motion/AxisScale.h), never the values:
// axes spanning more than the largest double, or less than 1E-300, are drawn like any other.
//
// The user's gestures are passed on as requests, so that the window can move both charts'
// time axes together: the wheel and a pinch zoom the time axis about the pointer, a drag pans
// it, a double click asks for everything; with the chart focused, + and - zoom about the
// middle, the arrow keys pan and 0 shows everything. Hovering marks the nearest row and shows
// it in a tooltip that stays while the pointer is over the plot:
//   "Run 2\nID:57\nT=0.57\nVt=1.57\nSt=1.73245" (the run line only with several runs).
//
// Qt Charts stays inside this file and the graph window's files (ui/UGraph*).

#include "motion/GraphTable.h"
#include "motion/TextLanguage.h"

#include <QChartView>
#include <QList>
#include <QPointF>
#include <QString>
#include <vector>

class QCategoryAxis;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QScatterSeries;
class QXYSeries;

namespace velomat {

class GraphChart : public QChartView {
    Q_OBJECT
public:
    /// A chart of `field` (&BatchRow::vt or &BatchRow::st) of the first `runs` runs of
    /// `data`, which must outlive it. The value axis has no title of its own: the window sets
    /// one beside the chart (ui/UGraphAxisTitle.h).
    GraphChart(const GraphTable& data, std::size_t runs, double BatchRow::*field, QWidget* parent);

    /// Shows T from lo to hi (lo < hi).
    void SetTimeRange(double lo, double hi);
    /// The time axis's title and the runs' names in `language`.
    void SetLanguage(TextLanguage language);
    /// Device pixels per logical pixel the curves are reduced for: 0 (at first) for the
    /// screen's ratio, or that of a picture being written. Takes effect at the next
    /// SetTimeRange or resize.
    void SetDetail(qreal ratio) { detail_ = ratio; }
    /// Whether the time axis shows its tick labels and title (the lower chart) or only its
    /// grid (the upper one, which shares the lower one's time axis).
    void ShowTimeLabels(bool show);
    /// Shows the legend (one entry per run) at the right of the chart.
    void ShowLegend(bool show);
    /// Colours from `palette`: the background, texts and grid, and curves bright enough for it.
    void ApplyPalette(const QPalette& palette);
    /// Room added left and right of the plot, so that the plots of two charts line up (whole
    /// pixels: the values are rounded).
    void SetExtraMargins(qreal left, qreal right);
    qreal ExtraLeft() const { return extraLeft_; }
    qreal ExtraRight() const { return extraRight_; }
    /// The plot area in the view's coordinates.
    QRectF PlotRect() const;
    /// The plot area and the width of the chart, in the chart's own coordinates.
    QRectF PlotArea() const;
    qreal ChartWidth() const;

    // What the chart shows, for tests and tools.
    int CurveCount() const { return static_cast<int>(curves_.size()); }
    QList<QPointF> CurvePoints(int curve) const;
    QString CurveName(int curve) const;
    bool LegendShown() const;
    ValueRange TimeAxisRange() const { return timeRange_; }
    ValueRange ValueAxisRange() const { return valueRange_; }
    QStringList TimeTickLabels() const;
    QStringList ValueTickLabels() const;
    /// Where the ticks stand, as shares of their axis (0 at its start, 1 at its end).
    QList<double> TimeTickShares() const;
    /// The turning points marked: their (T, value) points, with their labels and where the
    /// labels shown stand (viewport coordinates).
    QList<QPointF> TurningMarks() const;
    QStringList TurningLabels() const;
    QList<QRectF> TurningLabelRects() const;
    /// The rows drawn as dots (runs too short for a line), as (T, value).
    QList<QPointF> DotPoints() const;
    /// The row the pointer marks, as (T, value); empty when none is marked.
    QList<QPointF> HoverMark() const;
    /// Where (t, value) is drawn, in the viewport's coordinates.
    QPoint PositionOf(double t, double value) const;
    /// The tooltip text for the pointer at `position` (viewport coordinates), empty outside
    /// the plot.
    QString TipAt(const QPoint& position) const;

signals:
    /// Zoom the time axis by `factor` (below 1 shows less time) keeping the place at `anchor`,
    /// a share of the time shown (0 its start, 1 its end), in place.
    void ZoomRequested(double factor, double anchor);
    /// Move the time axis by `share` of the time shown (negative: to earlier times).
    void PanRequested(double share);
    void ResetRequested();
    /// The plot area moved or changed its size.
    void PlotChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void BuildAxes();
    void BuildSeries();
    void Add(QXYSeries* series, bool inLegend);
    void UpdateMargins();
    void Reduce();
    void FitValueAxis(ValueRange visible);
    void PlaceMarks();
    void PlaceLabels();
    void OnPlotAreaChanged(const QRectF& area);
    /// (t, value) as shares of the axes shown, as the series hold them.
    QPointF Shares(double t, double value) const;
    /// Where (t, value) is drawn in the chart's own coordinates, kept within a few plots of
    /// the plot so that far rows stay whole pixels.
    QPointF ChartPositionOf(double t, double value) const;
    /// The share of the time shown at a viewport position.
    double TimeShareAt(const QPoint& position) const;
    /// The run and row nearest to `position`, if the pointer is over the plot.
    bool NearestRow(const QPoint& position, std::size_t& run, std::size_t& row) const;
    void ShowTip(const QPoint& position, const QPoint& global);
    void HideTip();

    const GraphTable& data_;
    double BatchRow::*field_;
    QChart* chart_;
    QCategoryAxis* timeAxis_ = nullptr;
    QCategoryAxis* valueAxis_ = nullptr;
    std::vector<QLineSeries*> curves_;
    std::vector<QScatterSeries*> dots_;          ///< per run: its row when it has only one
    std::vector<std::vector<std::size_t>> kept_; ///< per run: the rows drawn
    QLineSeries* zeroLine_ = nullptr;
    std::vector<std::size_t> markedRuns_;
    std::vector<QScatterSeries*> marks_;
    std::vector<QLineSeries*> markLines_;
    std::vector<QGraphicsSimpleTextItem*> markLabels_;
    QScatterSeries* hoverMark_ = nullptr;
    QPointF hovered_; ///< (T, value) of the row marked
    TextLanguage language_ = TextLanguage::Chinese;
    ValueRange timeRange_{0, 1};
    ValueRange valueRange_{0, 1};
    QRectF plotArea_;
    qreal detail_ = 0;
    qreal extraLeft_ = 0;
    qreal extraRight_ = 0;
    bool timeLabels_ = true;
    bool dragging_ = false;
    QPoint dragFrom_;
};

} // namespace velomat
