// What the graph window draws, read from its pixels and items: tables whose times or values
// span beyond the double range or a hair, runs of one row, turning labels clear of lines and
// curves, value axes that fit the data, and short tick labels.

#include "test_GraphFixture.h"

#include <QImage>
#include <QPixmap>
#include <cfloat>
#include <cmath>

namespace velomat::testing {
namespace {

/// The colour of the first run's curve on a light background.
const QColor kFirstCurve(0x1f, 0x77, 0xb4);

bool Near(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
               std::abs(qBlue(pixel) - colour.blue()) <
           60;
}

bool Dark(QRgb pixel) {
    return qGray(pixel) < 110;
}

/// Pixels in `area` of the chart's picture for which `test` holds.
template <class Test> int Count(GraphChart* chart, QRect area, Test test) {
    const QImage picture = chart->grab().toImage();
    area &= picture.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(picture.pixel(x, y));
    return count;
}

int CurvePixels(GraphChart* chart, QRect area) {
    return Count(chart, area, [](QRgb pixel) { return Near(pixel, kFirstCurve); });
}

class GraphDrawing : public GraphWindows {};

struct SpanCase {
    const char* name;
    double t0, dt; ///< rows i = 0 .. 9 at T = t0 + i dt
    double v0, dv; ///< Vt and St both v0 + i dv
};

void PrintTo(const SpanCase& c, std::ostream* out) {
    *out << c.name;
}

const SpanCase kSpans[] = {
    {"TimesBeyondTheDoubleRange", -1e308, 2e307, -1e308, 2e307},
    {"TimesAndValuesAHairWide", 0, 8e-14, 1e-300, 1e-301},
    {"HugeValuesAHairApart", 0, 1, 1e300, 1e288},
};

class GraphOfSpan : public GraphDrawing, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(GraphOfSpan, IsDrawnAcrossThePlotWithLabelledAxes) {
    const SpanCase& c = GetParam();
    SetArea(BatchText(10, [&](int i) {
        const double value = c.v0 + i * c.dv;
        return BatchRow{i, c.t0 + i * c.dt, value, value};
    }));
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    GraphChart* chart = graph->ChartSt;
    const QRect plot = chart->PlotRect().toRect();
    ASSERT_GT(plot.width(), 100);
    // The curve runs from the left quarter of the plot to the right quarter.
    const int quarter = plot.width() / 4;
    EXPECT_GT(CurvePixels(chart, QRect(plot.left(), plot.top(), quarter, plot.height())), 20);
    EXPECT_GT(CurvePixels(chart, QRect(plot.right() - quarter, plot.top(), quarter, plot.height())),
              20);
    // Tick labels under the plot, spread along it, and beside it.
    const QList<double> shares = chart->TimeTickShares();
    ASSERT_GE(shares.size(), 3) << chart->TimeTickLabels().join(' ').toStdString();
    EXPECT_GT(shares.back() - shares.front(), 0.5) << "not piled at one end";
    EXPECT_GE(chart->ValueTickLabels().size(), 3);
    EXPECT_GT(Count(chart, QRect(0, plot.top(), plot.left() - 3, plot.height()), Dark), 30)
        << "value labels drawn";
    EXPECT_GT(Count(chart,
                    QRect(plot.left(), plot.bottom() + 3, plot.width(),
                          chart->height() - plot.bottom() - 3),
                    Dark),
              100)
        << "time labels and title drawn";
    for (const QString& label : chart->TimeTickLabels() + chart->ValueTickLabels())
        EXPECT_LE(label.size(), 22) << label.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tables, GraphOfSpan, ::testing::ValuesIn(kSpans),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphDrawing, ARunOfOneRowIsADot) {
    // Two runs: the first of one row, the second of three.
    SetArea(QStringLiteral("ID:0,T=5,Vt=1,St=2\nID:0,T=4,Vt=3,St=3\nID:1,T=6,Vt=4,St=4\n"
                           "ID:2,T=8,Vt=5,St=5\n"));
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    GraphChart* chart = graph->ChartVt;
    EXPECT_EQ(chart->DotPoints(), (QList<QPointF>{{5, 1}}));
    const QPoint at = chart->PositionOf(5, 1);
    EXPECT_GT(CurvePixels(chart, QRect(at - QPoint(6, 6), QSize(13, 13))), 15);

    SetArea(QStringLiteral("ID:0,T=5,Vt=1,St=2\n"));
    TFrmGraph* single = OpenGraph();
    ASSERT_NE(single, nullptr);
    const QPoint alone = single->ChartSt->PositionOf(5, 2);
    EXPECT_GT(CurvePixels(single->ChartSt, QRect(alone - QPoint(6, 6), QSize(13, 13))), 15);
}

/// Whether the line through `points` passes through `box`, sampled finely.
bool LinePasses(const QList<QPoint>& points, const QRectF& box) {
    for (qsizetype i = 1; i < points.size(); ++i) {
        for (int k = 0; k <= 200; ++k) {
            const QPointF at = points[i - 1] + (points[i] - points[i - 1]) * (k / 200.0);
            if (box.contains(at))
                return true;
        }
    }
    return false;
}

TEST_F(GraphDrawing, TurningLabelsStandClearOfTheirLineAndTheCurves) {
    // V0 2, A -1: the body turns at T 2; rows every 0.25 from T 0 to 4.
    SetArea(BatchText(17, [](int i) {
        const double t = i * 0.25;
        return BatchRow{i, t, 2 - t, 2 * t - t * t / 2};
    }));
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    for (GraphChart* chart : {graph->ChartVt, graph->ChartSt}) {
        SCOPED_TRACE(chart->objectName().toStdString());
        ASSERT_EQ(chart->TurningLabels(), QStringList{QStringLiteral("T=2")});
        const QList<QRectF> boxes = chart->TurningLabelRects();
        ASSERT_EQ(boxes.size(), 1);
        const QRectF box = boxes[0];
        const QPointF mark = chart->PositionOf(2, chart->TurningMarks()[0].y());
        EXPECT_TRUE(box.right() < mark.x() || box.left() > mark.x()) << "beside the dashed line";
        EXPECT_TRUE(chart->PlotRect().contains(box));
        QList<QPoint> curve;
        for (const QPointF& row : chart->CurvePoints(0))
            curve.append(chart->PositionOf(row.x(), row.y()));
        EXPECT_FALSE(LinePasses(curve, box)) << "clear of the curve";
    }
}

TEST_F(GraphDrawing, ValueAxesFitTheDataAndReachZeroOnlyWhenItIsNear) {
    // The sample motion from T 0 to 10 in steps of 0.5: Vt 1 .. 10.5, St 1 .. 55.625.
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("0.5")));
    Run();
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    const ValueRange st = graph->ChartSt->ValueAxisRange();
    EXPECT_EQ(st.lo, 0) << "the data come near zero";
    EXPECT_GE(st.hi, 55.625);
    EXPECT_LE(st.hi, 55.625 + 0.1 * 54.625);
    const ValueRange vt = graph->ChartVt->ValueAxisRange();
    EXPECT_EQ(vt.lo, 0);
    EXPECT_LE(vt.hi, 10.5 + 0.1 * 9.5);

    // Far from zero: a small margin, no zero.
    SetArea(BatchText(11, [](int i) { return BatchRow{i, double(i), 100.0 + i, 1000 + 6.0 * i}; }));
    TFrmGraph* far = OpenGraph();
    ASSERT_NE(far, nullptr);
    const ValueRange away = far->ChartSt->ValueAxisRange();
    EXPECT_GE(away.lo, 1000 - 0.1 * 60);
    EXPECT_LE(away.lo, 1000);
    EXPECT_GE(away.hi, 1060);
    EXPECT_LE(away.hi, 1060 + 0.1 * 60);
}

TEST_F(GraphDrawing, LargeTicksAreWrittenWithAnExponent) {
    SetArea(BatchText(11, [](int i) { return BatchRow{i, double(i), 3e10 * i, 1e6 + i}; }));
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    const QStringList labels = graph->ChartVt->ValueTickLabels();
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_TRUE(labels.contains(QStringLiteral("1E11")) || labels.contains(QStringLiteral("2E11")))
        << labels.join(' ').toStdString();
    for (const QString& label : labels)
        EXPECT_LE(label.size(), 6) << label.toStdString();
    // Ticks a little apart at a million stay plain where that is shorter.
    const QStringList near = graph->ChartSt->ValueTickLabels();
    EXPECT_TRUE(near.contains(QStringLiteral("1000005")) ||
                near.contains(QStringLiteral("1000004")))
        << near.join(' ').toStdString();
}

} // namespace
} // namespace velomat::testing
