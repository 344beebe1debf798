#pragma once
// One chart of the graph window: one quantity (Vt or St) of every run against T.
//
// Each run is one curve, of the rows that look the same as all of them at the chart's width
// (motion/GraphReduction.h), reduced anew whenever the time range or the plot's width changes.
// The value axis fits the rows inside the time range. A line marks zero, and each run's
// turning point (motion/TurningPoint.h) is marked with its T ("T=1.5"). Tick labels and the
// tooltip are the program's number texts.
//
// The user's gestures are passed on as requests, so that the window can move both charts'
// time axes together: the wheel and a pinch zoom the time axis about the pointer, a drag pans
// it, a double click asks for everything. Hovering shows the nearest row in a tooltip:
//   "Run 2\nID:57\nT=0.57\nVt=1.57\nSt=1.73245" (the run line only with several runs).
//
// Qt Charts stays inside this file and the graph window's files (ui/UGraph*).

#include "motion/GraphTable.h"

#include <QChartView>
#include <QList>
#include <QPointF>
#include <QString>
#include <vector>

class QCategoryAxis;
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
    /// The turning points marked: their (T, value) points, with their labels.
    QList<QPointF> TurningMarks() const;
    QStringList TurningLabels() const;
    /// Where (t, value) is drawn, in the viewport's coordinates.
    QPoint PositionOf(double t, double value) const;
    /// The tooltip text for the pointer at `position` (viewport coordinates), empty outside
    /// the plot.
    QString TipAt(const QPoint& position) const;

signals:
    /// Zoom the time axis by `factor` (below 1 shows less time) keeping `anchor` in place.
    void ZoomRequested(double factor, double anchor);
    /// Move the time axis by `delta` seconds.
    void PanRequested(double delta);
    void ResetRequested();
    /// The plot area moved or changed its size.
    void PlotChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void BuildAxes();
    void BuildSeries();
    void Add(QXYSeries* series, bool inLegend);
    void UpdateMargins();
    void Reduce();
    void FitValueAxis(ValueRange visible);
    void PlaceMarks();
    void OnPlotAreaChanged(const QRectF& area);
    /// Seconds per logical pixel of the plot.
    double SecondsPerPixel() const;
    double TimeAt(const QPoint& position) const;

    const GraphTable& data_;
    double BatchRow::*field_;
    QChart* chart_;
    QCategoryAxis* timeAxis_ = nullptr;
    QCategoryAxis* valueAxis_ = nullptr;
    std::vector<QLineSeries*> curves_;
    QLineSeries* zeroLine_ = nullptr;
    std::vector<std::size_t> markedRuns_;
    std::vector<QScatterSeries*> marks_;
    std::vector<QLineSeries*> markLines_;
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
