/*
 * A QChartView that draws one field (vt or st) of every drawn run against time. Both axes are
 * QCategoryAxis objects running from 0 to 1, and every series holds shares of the current time and
 * value ranges rather than raw values; ticks sit at shares and carry round-number labels.
 * SetTimeRange sets the time ticks. Reduce then picks, for each run, the rows worth drawing across
 * the plot's pixel columns and collects the value span. FitValueAxis fits the value axis and
 * rewrites every series, and PlaceMarks and PlaceLabels position the turning-point marks and their
 * labels. Input never changes the range directly: it emits ZoomRequested, PanRequested or
 * ResetRequested, and the owner answers with SetTimeRange.
 */
#include "ui/UGraphChart.h"

#include "motion/AxisScale.h"
#include "motion/AxisTicks.h"
#include "motion/GraphReduction.h"
#include "motion/LabelPlacement.h"
#include "motion/NumberText.h"

#include <QCategoryAxis>
#include <QGestureEvent>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QScatterSeries>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace velomat {
namespace {

constexpr int kBaseMargin = 6;
/// Room above and below the values, as a share of their spread.
constexpr double kValueMargin = 0.05;
/// Wanted tick spacing in logical pixels; time labels are wider than they are tall.
constexpr int kPixelsPerTimeTick = 110;
constexpr int kPixelsPerValueTick = 45;
/// Plot width assumed before the first layout has measured it.
constexpr qreal kGuessedPlotWidth = 700;
/// Wheel notches: one notch (120) shows 80 % of the time before it.
constexpr double kZoomPerNotch = 0.8;
// One notch forward (120) gives factor 0.8, two give 0.64 and one back gives 1.25; through pow,
// half notches from fine wheels zoom by 0.8^0.5.
constexpr double kNotch = 120;
/// Pixels a horizontal wheel notch pans.
constexpr double kPanPerNotch = 40;
/// Pixels between a turning label and its mark and line.
constexpr double kLabelGap = 4;
/// How far beyond the plot a far row is drawn, in plot sizes: far enough that its line
/// leaves the plot as the true one does, near enough for whole pixels.
constexpr double kFarPlots = 1e5;
/// A tooltip that stays while the pointer does (a day, in milliseconds).
constexpr int kTipMilliseconds = 24 * 60 * 60 * 1000;

// Curve colours by run, one set for light backgrounds and one, brighter, for dark ones; red is
// kept for the turning points.
const QRgb kLightCurves[] = {0x1f77b4, 0x2ca02c, 0x9467bd, 0xff7f0e, 0x8c564b, 0x17becf,
                             0xe377c2, 0x7f7f7f, 0xbcbd22, 0x393b79, 0x637939, 0x843c39};
// Both tables have 12 entries, as many as kMaxGraphRuns; ApplyPalette wraps around by the light
// table's size.
const QRgb kDarkCurves[] = {0x6cb6ff, 0x7ee07e, 0xc9a3ff, 0xffb25c, 0xd9a07a, 0x6ee6f0,
                            0xff9de0, 0xc8c8c8, 0xe6e673, 0x9ea3ff, 0xb5d96b, 0xff9d8a};
constexpr QRgb kLightMark = 0xd62728;
constexpr QRgb kDarkMark = 0xff6b6b;

// A palette counts as dark when its Base colour's lightness is below the middle of Qt's 0–255
// scale.
bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Base).lightness() < 128;
}

// Linear blend per channel, truncated. Example: share 0.55 from white (255) to black (0) gives 114
// per channel, the axis grey; share 0.15 gives 216, the grid grey.
QColor Mix(const QColor& a, const QColor& b, double share) {
    const auto mix = [share](int x, int y) { return static_cast<int>(x + (y - x) * share); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// Example: a 700-pixel plot at 110 pixels per tick wants 6 time ticks; 150 pixels would give 1,
// raised to 2; 2000 would give 18, cut to 12.
int Wanted(qreal pixels, int perTick, int most) {
    return std::clamp(static_cast<int>(pixels / perTick), 2, most);
}

QString NumberText(double value) {
    return QString::fromStdString(FormatNumber(value));
}

/// Ticks at round numbers labelled with the program's number texts, placed as shares of the
/// axis, which runs from 0 to 1.
void SetTicks(QCategoryAxis* axis, ValueRange range, int wanted) {
    // Old categories are removed first; otherwise labels from the previous range would stay.
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    // A start value of 0, with labels placed on their end values, puts each label at its tick's
    // share.
    axis->setStartValue(0);
    for (const double tick : NiceTicks(range.lo, range.hi, wanted).values)
        axis->append(QString::fromStdString(TickText(tick)), ShareOf(range, tick));
    // Set last so the axis runs from 0 to 1 after its categories change, matching the shares the
    // series hold.
    axis->setRange(0, 1);
}

QCategoryAxis* NewAxis() {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setMinorGridLineVisible(false);
    axis->setRange(0, 1);
    return axis;
}

void HideFromLegend(QChart* chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart->legend()->markers(series))
        marker->setVisible(false);
}

/// The name given to run `run` of `data`, else "第1段" / "Run 1" by its number in the table.
QString RunName(const GraphTable& data, TextLanguage language, std::size_t run) {
    // runNumbers holds each run's number in the table, counted from 1.
    const std::size_t number = data.runNumbers[run];
    // Unsigned arithmetic: a number of 0 wraps to the largest value and fails the test. Example:
    // two names and run number 3 give "Run 3" / "第3段".
    if (number - 1 < data.runNames.size())
        return QString::fromStdString(data.runNames[number - 1]);
    return language == TextLanguage::Chinese ? QStringLiteral("第%1段").arg(number)
                                             : QStringLiteral("Run %1").arg(number);
}

} // namespace

// The order below matters: the axes exist before BuildSeries attaches series to them, the vectors
// are sized before it fills them, and the curves exist before SetLanguage names them. Colours come
// only from ApplyPalette, and the series stay empty until the owner calls SetTimeRange.
GraphChart::GraphChart(const GraphTable& data, std::size_t runs, double BatchRow::*field,
                       QWidget* parent)
    // The chart given to the view's constructor: a view made without one makes a chart of its
    // own, which setChart() would then leave to nobody.
    : QChartView(new QChart, parent), data_(data), field_(field), chart_(chart()) {
    chart_->setBackgroundRoundness(0);
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    UpdateMargins();
    chart_->legend()->setAlignment(Qt::AlignRight);
    // The legend stays hidden until ShowLegend turns it on.
    chart_->legend()->hide();
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Mouse tracking is on for both the view and the viewport, so moves without a button reach
    // mouseMoveEvent and show the row tip.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // The pinch is grabbed on the viewport, so touch pinches arrive in viewportEvent as Gesture
    // events.
    viewport()->grabGesture(Qt::PinchGesture);
    viewport()->setCursor(Qt::OpenHandCursor);

    BuildAxes();
    // Never more curves than the table has runs, whatever runs asks for.
    curves_.resize(std::min(runs, data_.RunCount()));
    dots_.resize(curves_.size());
    kept_.resize(curves_.size());
    BuildSeries();
    SetLanguage(language_);
    // Connected after every series exists, since the handler touches all of them.
    connect(chart_, &QChart::plotAreaChanged, this, &GraphChart::OnPlotAreaChanged);
}

void GraphChart::BuildAxes() {
    timeAxis_ = NewAxis();
    valueAxis_ = NewAxis();
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(valueAxis_, Qt::AlignLeft);
}

void GraphChart::SetLanguage(TextLanguage language) {
    language_ = language;
    timeAxis_->setTitleText(language == TextLanguage::Chinese ? QStringLiteral("时间T(s)")
                                                              : QStringLiteral("Time T(s)"));
    // Only the curves are named; the other series are hidden from the legend.
    for (std::size_t run = 0; run < curves_.size(); ++run)
        curves_[run]->setName(RunName(data_, language, run));
}

// Series are drawn in the order they are added: zero line and turning lines under the curves,
// turning marks and the hovered row over them.
void GraphChart::BuildSeries() {
    zeroLine_ = new QLineSeries;
    Add(zeroLine_, false);
    for (std::size_t run = 0; run < curves_.size(); ++run) {
        // turningPoints[run] is empty for runs without a turning point. Only runs with one get a
        // mark line, so markLines_, marks_ and markLabels_ are indexed like markedRuns_, not by
        // run.
        if (data_.turningPoints[run]) {
            markedRuns_.push_back(run);
            markLines_.push_back(new QLineSeries);
            Add(markLines_.back(), false);
        }
    }
    for (std::size_t run = 0; run < curves_.size(); ++run) {
        curves_[run] = new QLineSeries;
        Add(curves_[run], true);
        // Each run also gets a dot series, which receives points only when the run has fewer than
        // two rows.
        dots_[run] = new QScatterSeries;
        dots_[run]->setMarkerSize(8);
        Add(dots_[run], false);
    }
    QStringList labels;
    for (const std::size_t run : markedRuns_) {
        auto* mark = new QScatterSeries;
        mark->setMarkerSize(9);
        const QString label = QStringLiteral("T=") + NumberText(data_.turningPoints[run]->t);
        marks_.push_back(mark);
        Add(mark, false);
        // Runs turning at the same time share one label rather than print it over itself.
        auto* text = new QGraphicsSimpleTextItem(label, chart_);
        // The label is a graphics item on the chart, not a series, so PlaceLabels positions it in
        // chart pixels; its z value keeps it above the curves.
        text->setZValue(chart_->zValue() + 20);
        text->setVisible(!labels.contains(label));
        labels.append(label);
        markLabels_.push_back(text);
    }
    // The hover ring is added last, so it draws over everything else.
    hoverMark_ = new QScatterSeries;
    hoverMark_->setMarkerSize(11);
    Add(hoverMark_, false);
}

// Every series is attached to both axes, so all of them are drawn on the 0–1 axes; legend markers
// show for curves only.
void GraphChart::Add(QXYSeries* series, bool inLegend) {
    chart_->addSeries(series);
    series->attachAxis(timeAxis_);
    series->attachAxis(valueAxis_);
    if (!inLegend)
        HideFromLegend(chart_, series);
}

void GraphChart::ShowTimeLabels(bool show) {
    // Hiding the time labels and title on the upper chart also changes its bottom margin in
    // UpdateMargins.
    timeAxis_->setLabelsVisible(show);
    timeAxis_->setTitleVisible(show);
    timeLabels_ = show;
    UpdateMargins();
}

void GraphChart::ShowLegend(bool show) {
    chart_->legend()->setVisible(show);
}

bool GraphChart::LegendShown() const {
    return chart_->legend()->isVisible();
}

void GraphChart::ApplyPalette(const QPalette& palette) {
    // The axis and grid greys are mixed from the palette's own base and text colours, so they
    // follow any theme.
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor axisLine = Mix(base, text, 0.55);
    const QColor grid = Mix(base, text, 0.15);
    setBackgroundBrush(base);
    chart_->setBackgroundBrush(base);
    chart_->setBackgroundPen(Qt::NoPen);
    chart_->setPlotAreaBackgroundVisible(false);
    chart_->legend()->setLabelColor(text);
    QFont titleFont = font();
    titleFont.setBold(true);
    for (QCategoryAxis* axis : {timeAxis_, valueAxis_}) {
        axis->setLabelsFont(font());
        axis->setTitleFont(titleFont);
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        // Widths in logical pixels, not cosmetic ones: a picture written twice as fine draws
        // them twice as wide, as the screen at a ratio of 2 does.
        axis->setLinePen(QPen(axisLine, 1));
        axis->setGridLinePen(QPen(grid, 1));
    }
    chart_->legend()->setFont(font());
    // The margins depend on font metrics, so they are redone here.
    UpdateMargins();

    const bool dark = IsDark(palette);
    const auto& colours = dark ? kDarkCurves : kLightCurves;
    // The count comes from the light table, which has the same length as the dark one; a
    // thirteenth run would reuse colour 0.
    const std::size_t count = std::size(kLightCurves);
    for (std::size_t run = 0; run < curves_.size(); ++run) {
        const QColor colour(colours[run % count]);
        curves_[run]->setPen(QPen(colour, 2));
        dots_[run]->setColor(colour);
        dots_[run]->setBorderColor(colour);
    }
    zeroLine_->setPen(QPen(axisLine, 1));
    const QColor markColour(dark ? kDarkMark : kLightMark);
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        marks_[i]->setColor(markColour);
        // Marks are ringed in the background colour, so they stand out on a curve of any colour.
        marks_[i]->setBorderColor(base);
        markLines_[i]->setPen(QPen(markColour, 1, Qt::DashLine));
        markLabels_[i]->setBrush(text);
        markLabels_[i]->setFont(font());
    }
    // The hover mark is a hollow ring in the text colour, which leaves the row under it visible.
    hoverMark_->setColor(Qt::transparent);
    hoverMark_->setBorderColor(text);
    // Label fonts may have changed size, so the labels are placed again.
    PlaceLabels();
}

void GraphChart::SetExtraMargins(qreal left, qreal right) {
    // Rounded to whole pixels: 12.4 becomes 12, and 12.5 becomes 13.
    extraLeft_ = qRound(left);
    extraRight_ = qRound(right);
    UpdateMargins();
}

void GraphChart::UpdateMargins() {
    // The labels at the ends of an axis stand half beyond the plot: without room for that
    // half, Qt Charts leaves them out.
    const int half = fontMetrics().height() / 2 + 1;
    // "0.0000" stands for a wide number text, and half its width is kept on the right for the last
    // time label. The top gets half a line for the top value label; the bottom gets one only when
    // time labels are hidden, since the lowest value label otherwise has no room below.
    const int halfLabel = fontMetrics().horizontalAdvance(QStringLiteral("0.0000")) / 2;
    chart_->setMargins(QMargins(kBaseMargin + static_cast<int>(extraLeft_), kBaseMargin + half,
                                kBaseMargin + halfLabel + static_cast<int>(extraRight_),
                                kBaseMargin + (timeLabels_ ? 0 : half)));
}

// The plot in viewport pixels, which pointer positions are tested against; PlotArea stays in chart
// coordinates, which the margins and AlignPlots use.
QRectF GraphChart::PlotRect() const {
    return mapFromScene(chart_->mapToScene(chart_->plotArea())).boundingRect();
}

QRectF GraphChart::PlotArea() const {
    return chart_->plotArea();
}

qreal GraphChart::ChartWidth() const {
    return chart_->size().width();
}

// Shares fall outside 0..1 for points outside the ranges.
QPointF GraphChart::Shares(double t, double value) const {
    return QPointF(ShareOf(timeRange_, t), ShareOf(valueRange_, value));
}

void GraphChart::SetTimeRange(double lo, double hi) {
    // Before the first layout measures the plot, 700 pixels is assumed; OnPlotAreaChanged calls
    // this again once the real width is known.
    timeRange_ = {lo, hi};
    const qreal width = plotArea_.width() > 0 ? plotArea_.width() : kGuessedPlotWidth;
    SetTicks(timeAxis_, timeRange_, Wanted(width, kPixelsPerTimeTick, 12));
    Reduce();
}

void GraphChart::Reduce() {
    const qreal width = plotArea_.width() > 0 ? plotArea_.width() : kGuessedPlotWidth;
    // A detail_ of 0 means the screen's pixel ratio. Example: a 700-pixel plot at ratio 2 gives
    // 1400 columns for ReduceCurve.
    const qreal detail = detail_ > 0 ? detail_ : devicePixelRatioF();
    const int columns = std::max(1, static_cast<int>(std::ceil(width * detail)));
    ValueRange visible;
    ValueRange drawn; // what is drawn when no row lies inside the time range
    for (std::size_t run = 0; run < curves_.size(); ++run) {
        const auto rows = data_.Run(run);
        CurveReduction reduced = ReduceCurve(rows, field_, timeRange_.lo, timeRange_.hi, columns);
        // drawn takes the value of every kept row, for the case where no row lies inside the time
        // range.
        for (const std::size_t i : reduced.kept)
            drawn.Take(rows[i].*field_);
        kept_[run] = std::move(reduced.kept);
        // visible is the span that ReduceCurve reports for rows inside the time range.
        visible.Take(reduced.visible);
    }
    for (const std::size_t run : markedRuns_) {
        const TurningPoint& turn = *data_.turningPoints[run];
        // A turning point in view counts too: at velocity 0 on the Vt chart and at its position on
        // the St chart, so its mark is never left off the value axis.
        if (turn.t >= timeRange_.lo && turn.t <= timeRange_.hi)
            visible.Take(field_ == &BatchRow::vt ? 0.0 : turn.st);
    }
    // With no row in view, the axis falls back to the values of the kept rows.
    FitValueAxis(visible.Empty() ? drawn : visible);
}

void GraphChart::FitValueAxis(ValueRange visible) {
    // Before layout the height is guessed at a third of the guessed width: about 233 pixels, which
    // gives 5 value ticks.
    const qreal height = plotArea_.height() > 0 ? plotArea_.height() : kGuessedPlotWidth / 3;
    const int wanted = Wanted(height, kPixelsPerValueTick, 10);
    valueRange_ = velomat::ValueAxisRange(visible, kValueMargin);
    SetTicks(valueAxis_, valueRange_, wanted);
    // The series hold shares of both axes: drawn anew whenever either changes.
    for (std::size_t run = 0; run < curves_.size(); ++run) {
        const auto rows = data_.Run(run);
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(kept_[run].size()));
        for (const std::size_t i : kept_[run])
            points.append(Shares(rows[i].t, rows[i].*field_));
        // A run too short for a line is a dot.
        dots_[run]->replace(rows.size() < 2 ? points : QList<QPointF>());
        curves_[run]->replace(points);
    }
    const double zero = ShareOf(valueRange_, 0);
    zeroLine_->replace({QPointF(0, zero), QPointF(1, zero)});
    // The ring keeps its row's data in hovered_ and is moved to the new shares; a hidden ring
    // stays hidden.
    if (!hoverMark_->points().isEmpty())
        hoverMark_->replace({Shares(hovered_.x(), hovered_.y())});
    PlaceMarks();
}

void GraphChart::PlaceMarks() {
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        // Mark i belongs to run markedRuns_[i].
        const TurningPoint& turn = *data_.turningPoints[markedRuns_[i]];
        const double value = field_ == &BatchRow::vt ? 0.0 : turn.st;
        const QPointF at = Shares(turn.t, value);
        marks_[i]->replace({at});
        // A vertical line across the full plot height at the turning time.
        markLines_[i]->replace({QPointF(at.x(), 0), QPointF(at.x(), 1)});
    }
    PlaceLabels();
}

QPointF GraphChart::ChartPositionOf(double t, double value) const {
    const QRectF plot = chart_->plotArea();
    const QPointF share = Shares(t, value);
    // Example: a share of 3e7 is clamped to 1e5, so x becomes left + 1e5 × width.
    const double x = std::clamp(share.x(), -kFarPlots, kFarPlots);
    const double y = std::clamp(share.y(), -kFarPlots, kFarPlots);
    return QPointF(plot.left() + x * plot.width(), plot.bottom() - y * plot.height());
}

void GraphChart::PlaceLabels() {
    const QRectF plot = chart_->plotArea();
    // Nothing is placed before the first layout produces a plot.
    if (plot.isEmpty())
        return;
    // Each curve's kept rows in chart pixels, so PlaceLabel can keep labels off the lines.
    std::vector<std::vector<PixelPoint>> curves(curves_.size());
    for (std::size_t run = 0; run < curves_.size(); ++run) {
        const auto rows = data_.Run(run);
        for (const std::size_t i : kept_[run]) {
            const QPointF at = ChartPositionOf(rows[i].t, rows[i].*field_);
            curves[run].push_back({at.x(), at.y()});
        }
    }
    const PixelBox area{plot.left(), plot.top(), plot.width(), plot.height()};
    // Labels are placed one after another, each avoiding the boxes of those before it, hidden
    // duplicates included.
    std::vector<PixelBox> placed;
    for (std::size_t i = 0; i < markLabels_.size(); ++i) {
        const TurningPoint& turn = *data_.turningPoints[markedRuns_[i]];
        const QPointF at = ChartPositionOf(turn.t, field_ == &BatchRow::vt ? 0.0 : turn.st);
        const QRectF size = markLabels_[i]->boundingRect();
        const PixelBox box = PlaceLabel({at.x(), at.y()}, size.width(), size.height(), kLabelGap,
                                        area, curves, placed);
        markLabels_[i]->setPos(box.left, box.top);
        placed.push_back(box);
    }
}

void GraphChart::OnPlotAreaChanged(const QRectF& area) {
    // The half-pixel threshold ignores sub-pixel changes.
    const bool wider = std::abs(area.width() - plotArea_.width()) >= 0.5;
    const bool taller = std::abs(area.height() - plotArea_.height()) >= 0.5;
    plotArea_ = area;
    if (wider)
        SetTimeRange(timeRange_.lo, timeRange_.hi); // ticks and curves for the new width
    else if (taller)
        Reduce(); // value ticks for the new height
    else
        PlaceLabels();
    // PlotChanged is emitted after every change, whether the plot moved or resized, so the owner
    // can realign both plots.
    emit PlotChanged();
}

// Data coordinates of the rows drawn, not shares; at() throws for a curve index out of range.
QList<QPointF> GraphChart::CurvePoints(int curve) const {
    const auto run = static_cast<std::size_t>(curve);
    const auto rows = data_.Run(run);
    QList<QPointF> points;
    for (const std::size_t i : kept_.at(run))
        points.append(QPointF(rows[i].t, rows[i].*field_));
    return points;
}

QString GraphChart::CurveName(int curve) const {
    return curves_.at(static_cast<std::size_t>(curve))->name();
}

QStringList GraphChart::TimeTickLabels() const {
    return timeAxis_->categoriesLabels();
}

QStringList GraphChart::ValueTickLabels() const {
    return valueAxis_->categoriesLabels();
}

// Each category's end value is its tick's share of the axis.
QList<double> GraphChart::TimeTickShares() const {
    QList<double> shares;
    for (const QString& label : timeAxis_->categoriesLabels())
        shares.append(timeAxis_->endValue(label));
    return shares;
}

QList<QPointF> GraphChart::TurningMarks() const {
    QList<QPointF> points;
    for (const std::size_t run : markedRuns_) {
        const TurningPoint& turn = *data_.turningPoints[run];
        points.append(QPointF(turn.t, field_ == &BatchRow::vt ? 0.0 : turn.st));
    }
    return points;
}

QStringList GraphChart::TurningLabels() const {
    QStringList labels;
    for (const QGraphicsSimpleTextItem* label : markLabels_)
        labels.append(label->text());
    return labels;
}

QList<QRectF> GraphChart::TurningLabelRects() const {
    QList<QRectF> rects;
    for (const QGraphicsSimpleTextItem* label : markLabels_) {
        if (label->isVisible())
            rects.append(mapFromScene(label->sceneBoundingRect()).boundingRect());
    }
    return rects;
}

// Rows of the runs shown as dots, in data coordinates.
QList<QPointF> GraphChart::DotPoints() const {
    QList<QPointF> points;
    for (std::size_t run = 0; run < dots_.size(); ++run) {
        if (dots_[run]->count() > 0)
            points += CurvePoints(static_cast<int>(run));
    }
    return points;
}

// The hovered row in data coordinates, or nothing while no ring is shown.
QList<QPointF> GraphChart::HoverMark() const {
    if (hoverMark_->points().isEmpty())
        return {};
    return {hovered_};
}

// From chart pixels through the scene to viewport pixels.
QPoint GraphChart::PositionOf(double t, double value) const {
    return mapFromScene(chart_->mapToScene(ChartPositionOf(t, value)));
}

double GraphChart::TimeShareAt(const QPoint& position) const {
    const QRectF plot = PlotRect();
    // Example: with the plot's left edge at 50 and a width of 600, a pointer at x 350 gives 0.5.
    // Outside the plot the share falls below 0 or above 1; with no width it is the middle.
    return plot.width() > 0 ? (position.x() - plot.left()) / plot.width() : 0.5;
}

bool GraphChart::NearestRow(const QPoint& position, std::size_t& bestRun,
                            std::size_t& bestRow) const {
    // Returns false outside the plot or when there are no curves, and the caller hides the tip.
    if (!PlotRect().contains(position) || curves_.empty())
        return false;
    const double t = ValueAt(timeRange_, TimeShareAt(position));
    qint64 bestDistance = -1;
    for (std::size_t run = 0; run < curves_.size(); ++run) {
        const auto rows = data_.Run(run);
        // In each run the row nearest in time is found from all its rows via timeOrders; the runs
        // then compete by pixel distance, so the curve nearest on screen wins.
        const std::size_t i = NearestRowByTime(rows, data_.timeOrders[run], t);
        const QPoint offset = PositionOf(rows[i].t, rows[i].*field_) - position;
        // Squared in 64 bits, because far rows can sit up to 1e5 plot sizes away, beyond what an
        // int can square.
        const qint64 distance = qint64(offset.x()) * offset.x() + qint64(offset.y()) * offset.y();
        // Strictly less-than, so on a tie the earlier run wins.
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            bestRun = run;
            bestRow = i;
        }
    }
    return true;
}

QString GraphChart::TipAt(const QPoint& position) const {
    std::size_t run = 0;
    std::size_t i = 0;
    if (!NearestRow(position, run, i))
        return {};
    const BatchRow& row = data_.Run(run)[i];
    QString tip;
    // The run name line appears only when there is more than one curve to tell apart.
    if (curves_.size() > 1)
        tip = RunName(data_, language_, run) + QLatin1Char('\n');
    tip += QStringLiteral("ID:%1\nT=%2\nVt=%3\nSt=%4")
               .arg(row.id)
               .arg(NumberText(row.t), NumberText(row.vt), NumberText(row.st));
    return tip;
}

void GraphChart::ShowTip(const QPoint& position, const QPoint& global) {
    std::size_t run = 0;
    std::size_t i = 0;
    if (!NearestRow(position, run, i)) {
        HideTip();
        return;
    }
    const BatchRow& row = data_.Run(run)[i];
    // hovered_ holds data coordinates, so the ring can follow when the axes change.
    hovered_ = QPointF(row.t, row.*field_);
    hoverMark_->replace({Shares(row.t, row.*field_)});
    // Shown until the pointer leaves the plot, not for the few seconds Qt gives a tooltip.
    QToolTip::showText(global, TipAt(position), viewport(), PlotRect().toRect(), kTipMilliseconds);
}

void GraphChart::HideTip() {
    QToolTip::hideText();
    // Clearing empties the ring series, which HoverMark and FitValueAxis read as "no ring".
    hoverMark_->clear();
}

void GraphChart::wheelEvent(QWheelEvent* event) {
    const QPoint steps = event->angleDelta();
    // A vertical turn zooms about the pointer's time. A horizontal turn pans 40 pixels per notch
    // as a share of the plot width: x 120 on a 400-pixel plot gives -0.1. Both can arrive in one
    // event.
    if (steps.y() != 0)
        emit ZoomRequested(std::pow(kZoomPerNotch, steps.y() / kNotch),
                           TimeShareAt(event->position().toPoint()));
    const qreal width = PlotRect().width();
    if (steps.x() != 0 && width > 0)
        emit PanRequested(-steps.x() / kNotch * kPanPerNotch / width);
    event->accept();
}

void GraphChart::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: // + without Shift on most keyboards
        // Keys zoom about the middle of the time shown.
        emit ZoomRequested(kZoomPerKey, 0.5);
        break;
    case Qt::Key_Minus:
        emit ZoomRequested(1 / kZoomPerKey, 0.5);
        break;
    case Qt::Key_Left:
        emit PanRequested(-kPanPerKey);
        break;
    case Qt::Key_Right:
        emit PanRequested(kPanPerKey);
        break;
    case Qt::Key_0:
        if (event->modifiers() & Qt::ControlModifier) {
            QChartView::keyPressEvent(event); // the window's Reset shortcut
            return;
        }
        // A plain 0 resets to the full range.
        emit ResetRequested();
        break;
    default:
        // Any other key goes on to the view.
        QChartView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void GraphChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QChartView::mousePressEvent(event);
        return;
    }
    // A left press begins a drag and hides the tip; other buttons go to the view.
    dragging_ = true;
    dragFrom_ = event->position().toPoint();
    viewport()->setCursor(Qt::ClosedHandCursor);
    HideTip();
    event->accept();
}

void GraphChart::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (dragging_) {
        const int moved = at.x() - dragFrom_.x();
        // dragFrom_ moves with each event, so each one pans only by the pixels since the last.
        // Example: 60 pixels right on a 600-pixel plot gives -0.1, moving to earlier times so the
        // curves follow the pointer.
        dragFrom_ = at;
        const qreal width = PlotRect().width();
        if (moved != 0 && width > 0)
            emit PanRequested(-moved / width);
        event->accept();
        return;
    }
    // Without a drag, the pointer shows the nearest row's tip.
    ShowTip(at, event->globalPosition().toPoint());
    event->accept();
}

void GraphChart::leaveEvent(QEvent* event) {
    // Leaving the view hides both the tip and the ring.
    HideTip();
    QChartView::leaveEvent(event);
}

void GraphChart::mouseReleaseEvent(QMouseEvent* event) {
    // Only the release of a left drag begun here is taken; other releases go to the view.
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        viewport()->setCursor(Qt::OpenHandCursor);
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void GraphChart::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only a left double click resets, but every double click is accepted, so none reaches the
    // view.
    if (event->button() == Qt::LeftButton)
        emit ResetRequested();
    event->accept();
}

bool GraphChart::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The scene would hide the tip for want of an item with one of its own: the row's
        // tip stays instead.
        const auto* help = static_cast<QHelpEvent*>(event);
        // No tip is shown during a drag, and the event is taken either way.
        if (!dragging_)
            ShowTip(help->pos(), help->globalPos());
        return true;
    }
    if (event->type() == QEvent::NativeGesture) {
        // A touchpad pinch: value() is how much bigger the picture gets.
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        // Example: a value of 0.25 gives factor 0.8. Values at or below -1 would make the factor
        // infinite or negative, so they go on to the view.
        if (gesture->gestureType() == Qt::ZoomNativeGesture && gesture->value() > -1) {
            emit ZoomRequested(1 / (1 + gesture->value()),
                               TimeShareAt(gesture->position().toPoint()));
            return true;
        }
    } else if (event->type() == QEvent::Gesture) {
        // A pinch on a touch screen.
        auto* gestures = static_cast<QGestureEvent*>(event);
        // Example: a scaleFactor of 2 gives factor 0.5. centerPoint is global and is mapped into
        // the viewport. The pinch is accepted and taken even when its scale did not change.
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            if ((pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) &&
                pinch->scaleFactor() > 0) {
                const QPoint centre = viewport()->mapFromGlobal(pinch->centerPoint().toPoint());
                emit ZoomRequested(1 / pinch->scaleFactor(), TimeShareAt(centre));
            }
            gestures->accept(pinch);
            return true;
        }
    }
    return QChartView::viewportEvent(event);
}

} // namespace velomat
