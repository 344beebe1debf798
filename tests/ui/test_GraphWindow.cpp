// The graph window opened from the result area's context menu: what it draws of the area's
// batch table, how it behaves beside the main window, and what it makes of bad tables.

#include "../motion/SeparatorScope.h"
#include "test_GraphFixture.h"
#include "ui/UGraphMenu.h"

#include <QLabel>
#include <QRegularExpression>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

namespace velomat::testing {
namespace {

using Points = QList<QPointF>;

// Fixture for the graph tests. It fills the result area with the two runs or with the turning run,
// then checks that an axis range holds the data.
class GraphWindow : public GraphWindows {
protected:
    /// Two runs without clearing between them: T 0 .. 2 and T 0 .. 4 in steps of 1 of the
    /// sample motion (Vt = 1 + T, St = 1 + T + T^2 / 2).
    void RunTwoRuns() {
        // With auto-clear off the second run appends below the first. The clear button then
        // empties whatever an earlier test left behind, so the 8 lines asserted below are exactly
        // the 3 rows of the first run plus the 5 of the second.
        SetAutoClear(false);
        Click(QStringLiteral("BtnClear"));
        SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("1")));
        Run();
        SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("1")));
        Run();
        ASSERT_EQ(Lines().size(), 8);
    }

    /// V0 2, A -1, S0 0 from T 0 in steps of 0.75: Vt 2, 1.25, 0.5, -0.25, -1, so the body
    /// turns at T = V0 / |A| = 2, where St = V0^2 / (2 |A|) = 2.
    void RunATurn() {
        SetBoxes({{QStringLiteral("EditS0"), QStringLiteral("0")},
                  {QStringLiteral("EditV0"), QStringLiteral("2")},
                  {QStringLiteral("EditA"), QStringLiteral("-1")},
                  {QStringLiteral("EditT1"), QStringLiteral("0")},
                  {QStringLiteral("EditT2"), QStringLiteral("3.75")},
                  {QStringLiteral("EditDeltaT"), QStringLiteral("0.75")}});
        Run();
        // Rows fall at T 0, 0.75, 1.5, 2.25 and 3, so the last one is ID 4. There Vt = 2 - 3 = -1
        // and St = 2·3 - 9/2 = 1.5.
        ASSERT_EQ(LastLine(), QStringLiteral("ID:4,T=3,Vt=-1,St=1.5"));
    }

    // An axis may be padded beyond the data but must still contain [lo, hi]. It must also have a
    // positive width.
    static void ExpectCovers(ValueRange axis, double lo, double hi) {
        EXPECT_LE(axis.lo, lo);
        EXPECT_GE(axis.hi, hi);
        EXPECT_LT(axis.lo, axis.hi);
    }
};

TEST_F(GraphWindow, TheItemComesAfterTheTableItems) {
    ASSERT_NO_FATAL_FAILURE(RunTwoRuns());
    QMenu* menu = OpenMemoMenu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    // The graph item has to sit directly after the CSV export item. This test finds the export
    // item first and then looks at its neighbour.
    const qsizetype exportAt = items.indexOf(MenuItem(menu, QStringLiteral("MnuExportCsv")));
    ASSERT_GE(exportAt, 0);
    ASSERT_LT(exportAt + 1, items.size());
    QAction* graph = items[exportAt + 1];
    EXPECT_EQ(graph->objectName(), QStringLiteral("MnuGraph"));
    EXPECT_EQ(graph->text(), QStringLiteral("绘图Graph…"));
    EXPECT_EQ(graph->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    EXPECT_TRUE(graph->isEnabled());
    menu->close();
}

TEST_F(GraphWindow, OpensWithOneCurvePerRunAndAxesCoveringTheData) {
    ASSERT_NO_FATAL_FAILURE(RunTwoRuns());
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->windowTitle(), QStringLiteral("运动图像Motion Graph"));
    EXPECT_TRUE(graph->isVisible());
    EXPECT_TRUE(graph->isWindow());
    EXPECT_EQ(graph->windowModality(), Qt::NonModal);

    // Both charts are checked identically. Each holds one curve per run, and both curves are named
    // by the run's position.
    for (GraphChart* chart : {graph->ChartVt, graph->ChartSt}) {
        SCOPED_TRACE(chart->objectName().toStdString());
        ASSERT_EQ(chart->CurveCount(), 2);
        EXPECT_EQ(chart->CurveName(0), QStringLiteral("第1段"));
        EXPECT_EQ(chart->CurveName(1), QStringLiteral("第2段"));
        ExpectCovers(chart->TimeAxisRange(), 0, 4);
    }
    EXPECT_TRUE(graph->ChartVt->LegendShown());
    EXPECT_FALSE(graph->ChartSt->LegendShown()) << "one legend for both charts";
    // First run Vt = 1 + T at T 0, 1, 2. Second run St = 1 + T + T²/2 gives, for example, 1 + 3 +
    // 4.5 = 8.5 at T 3 and 1 + 4 + 8 = 13 at T 4.
    EXPECT_EQ(graph->ChartVt->CurvePoints(0), (Points{{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(graph->ChartSt->CurvePoints(1),
              (Points{{0, 1}, {1, 2.5}, {2, 5}, {3, 8.5}, {4, 13}}));
    // Over both runs Vt runs from 1 at T 0 to 5 at T 4 of the second run.
    ExpectCovers(graph->ChartVt->ValueAxisRange(), 1, 5);
    ExpectCovers(graph->ChartSt->ValueAxisRange(), 1, 13);
    EXPECT_EQ(graph->LblStatus->text(), QStringLiteral("8 行，2 段"));
}

TEST_F(GraphWindow, TickLabelsAreShortNumberTexts) {
    ASSERT_NO_FATAL_FAILURE(RunTwoRuns());
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    // Optional minus, digits and at most three decimals. This rules out exponent forms and long
    // fractions in any tick label.
    const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]{1,3})?$"));
    for (GraphChart* chart : {graph->ChartVt, graph->ChartSt}) {
        const QStringList labels = chart->TimeTickLabels() + chart->ValueTickLabels();
        EXPECT_GE(chart->ValueTickLabels().size(), 2);
        for (const QString& label : labels)
            EXPECT_TRUE(plain.match(label).hasMatch()) << label.toStdString();
    }
    // The largest T of the data, 4, must be one of the time ticks.
    EXPECT_TRUE(graph->ChartSt->TimeTickLabels().contains(QStringLiteral("4")));
}

TEST_F(GraphWindow, TheTurningPointIsMarkedOnBothChartsWithItsTime) {
    ASSERT_NO_FATAL_FAILURE(RunATurn());
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    // No row has Vt 0. Vt goes from 0.5 at T 1.5 to -0.25 at T 2.25, and the crossing at T 2 lies
    // between the rows. So the mark sits at a computed time, with St 2 there, not at a row.
    EXPECT_EQ(graph->ChartVt->TurningMarks(), (Points{{2, 0}}));
    EXPECT_EQ(graph->ChartSt->TurningMarks(), (Points{{2, 2}}));
    EXPECT_EQ(graph->ChartVt->TurningLabels(), QStringList{QStringLiteral("T=2")});
    EXPECT_EQ(graph->ChartSt->TurningLabels(), QStringList{QStringLiteral("T=2")});
    // The lowest row has Vt -1, so the Vt axis must reach below zero.
    EXPECT_LT(graph->ChartVt->ValueAxisRange().lo, 0) << "Vt below zero is shown";
    EXPECT_FALSE(graph->ChartVt->LegendShown()) << "one run, no legend";
}

TEST_F(GraphWindow, WithoutTurnNothingIsMarked) {
    ASSERT_NO_FATAL_FAILURE(RunTwoRuns());
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    // In both runs Vt = 1 + T stays positive, so there is no sign change to mark.
    EXPECT_TRUE(graph->ChartVt->TurningMarks().isEmpty());
    EXPECT_TRUE(graph->ChartSt->TurningMarks().isEmpty());
}

TEST_F(GraphWindow, TheMainWindowStaysUsableAndASecondGraphIsASecondSnapshot) {
    ASSERT_NO_FATAL_FAILURE(RunTwoRuns());
    const QPointer<TFrmGraph> first = OpenGraph();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // No modal window is up and the main window is enabled, so the run below can use the real
    // button.
    EXPECT_TRUE(Window().isEnabled());

    // Another run, started with the real button while the graph is open, clearing the area.
    SetAutoClear(true);
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0.5")));
    Run();
    // Here the run covers T 0, 0.5, 1, 1.5. At ID 3 that gives Vt 1 + 1.5 = 2.5 and St 1 + 1.5 +
    // 1.125 = 3.625.
    ASSERT_EQ(LastLine(), QStringLiteral("ID:3,T=1.5,Vt=2.5,St=3.625"));
    EXPECT_EQ(first->ChartVt->CurveCount(), 2) << "the first graph keeps its snapshot";

    const QPointer<TFrmGraph> second = OpenGraph();
    ASSERT_FALSE(second.isNull());
    // Opening again makes a new window rather than reusing the open one.
    EXPECT_NE(first.data(), second.data());
    ASSERT_EQ(second->ChartVt->CurveCount(), 1);
    EXPECT_EQ(second->ChartVt->CurvePoints(0), (Points{{0, 1}, {0.5, 1.5}, {1, 2}, {1.5, 2.5}}));

    first->close();
    // Delivering the queued deferred deletions at once lets the QPointer show whether closing
    // deleted the window, without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "a closed graph frees its table";
    EXPECT_FALSE(second.isNull());
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QPointer<TFrmGraph> again = OpenGraph();
    ASSERT_FALSE(again.isNull());
    EXPECT_EQ(again->ChartSt->CurveCount(), 1);
    // Both earlier windows were deleted, so only the newly opened one is listed.
    EXPECT_EQ(Graphs().size(), 1);
}

TEST_F(GraphWindow, TheShortcutOpensAGraphWhileTheAreaHasTheFocus) {
    ASSERT_NO_FATAL_FAILURE(RunTwoRuns());
    ASSERT_NO_FATAL_FAILURE(Activate());
    Memo()->setFocus();
    // Ctrl+G is sent to the area itself, not to a menu, so the shortcut must work from the focused
    // area.
    QTest::keyClick(Memo(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(Graphs().size(), 1);
    EXPECT_EQ(Graphs().front()->ChartSt->CurveCount(), 2);
}

TEST_F(GraphWindow, WithoutBatchLinesTheItemIsGreyedAndTheShortcutSaysSo) {
    // Neither line is a full batch row: the first is free text and the second has no St field.
    SetArea(QStringLiteral("notes\nID:1,T=1,Vt=2"));
    QMenu* menu = OpenMemoMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(MenuItem(menu, QStringLiteral("MnuGraph"))->isEnabled());
    menu->close();
    ASSERT_NO_FATAL_FAILURE(Activate());
    Memo()->setFocus();
    QTest::keyClick(Memo(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(Graphs().isEmpty());
    EXPECT_EQ(Status(), QStringLiteral("没有批计算结果行 / No batch lines found"));
}

TEST_F(GraphWindow, TheSelectionGivesTheRowsOfTheLinesItTouches) {
    ASSERT_NO_FATAL_FAILURE(RunTwoRuns());
    // From the middle of row 1's line of the second run to the middle of row 2's.
    QTextCursor cursor(Memo()->document()->findBlockByNumber(4));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 5);
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
    Memo()->setTextCursor(cursor);
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(graph->ChartSt->CurveCount(), 1);
    EXPECT_EQ(graph->ChartSt->CurvePoints(0), (Points{{1, 2.5}, {2, 5}}));
}

// One malformed or degenerate area text. It holds the Vt points expected from it, the spans the
// axes must include, and the exact status text.
struct BadTable {
    const char* name;
    const char16_t* text;
    Points vt;           ///< the Vt curve drawn
    ValueRange vtCovers; ///< what the Vt axis must cover
    ValueRange tCovers;  ///< what the time axis must cover
    const char16_t* status;
};

// Makes gtest print only the case name instead of the struct's bytes.
void PrintTo(const BadTable& c, std::ostream* out) {
    *out << c.name;
}

// In the INF/NAN case rows 1, 2 and 3 each hold a non-finite field, so only rows 0 and 4 are
// drawn. The status counts those three as left out. The equal-time case has a zero time span, and
// NothingFinite leaves nothing to draw.
const BadTable kBadTables[] = {
    {"OneRow", u"ID:0,T=5,Vt=1,St=2\n", {{5, 1}}, {1, 1}, {5, 5}, u"1 行，1 段"},
    {"InfAndNanAreLeftOutAndCounted",
     u"ID:0,T=0,Vt=1,St=1\nID:1,T=1,Vt=INF,St=2.5\nID:2,T=2,Vt=3,St=NAN\n"
     u"ID:3,T=-INF,Vt=4,St=8.5\nID:4,T=4,Vt=5,St=13\n",
     {{0, 1}, {4, 5}},
     {1, 5},
     {0, 4},
     u"2 行，1 段；3 行含 INF 或 NAN，未画"},
    {"EqualTimes",
     u"ID:0,T=1,Vt=1,St=1\nID:1,T=1,Vt=2,St=1\nID:2,T=1,Vt=3,St=1\n",
     {{1, 1}, {1, 2}, {1, 3}},
     {1, 3},
     {1, 1},
     u"3 行，1 段"},
    {"DecreasingTimes",
     u"ID:0,T=3,Vt=-1,St=0\nID:1,T=2,Vt=0,St=0.5\nID:2,T=1,Vt=1,St=0\nID:3,T=0,Vt=2,St=-1.5\n",
     {{3, -1}, {2, 0}, {1, 1}, {0, 2}},
     {-1, 2},
     {0, 3},
     u"4 行，1 段"},
    {"NothingFinite",
     u"ID:0,T=NAN,Vt=1,St=1\n",
     {},
     {},
     {},
     u"0 行，0 段；1 行含 INF 或 NAN，未画"},
};

// Same window setup as the other tests, run once per entry of kBadTables.
class GraphOfBadTable : public GraphWindows, public ::testing::WithParamInterface<BadTable> {};

TEST_P(GraphOfBadTable, DrawsWhatCanBeDrawnOnSaneAxes) {
    const BadTable& c = GetParam();
    SetArea(QString::fromUtf16(c.text));
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->LblStatus->text(), QString::fromUtf16(c.status));
    // An empty expected curve means the window must open with no curve at all. Axes are not
    // checked then.
    if (c.vt.isEmpty()) {
        EXPECT_EQ(graph->ChartVt->CurveCount(), 0);
        return;
    }
    ASSERT_EQ(graph->ChartVt->CurveCount(), 1);
    EXPECT_EQ(graph->ChartVt->CurvePoints(0), c.vt);
    for (const ValueRange axis :
         {graph->ChartVt->ValueAxisRange(), graph->ChartVt->TimeAxisRange()}) {
        // Even with a zero-width span of data, or infinite values in the text, each axis must have
        // finite ends and positive width.
        EXPECT_TRUE(std::isfinite(axis.lo) && std::isfinite(axis.hi));
        EXPECT_LT(axis.lo, axis.hi);
    }
    const ValueRange vt = graph->ChartVt->ValueAxisRange();
    EXPECT_LE(vt.lo, c.vtCovers.lo);
    EXPECT_GE(vt.hi, c.vtCovers.hi);
    // Not wider than a few times the data (or than a unit around a single value).
    EXPECT_LE(vt.hi - vt.lo, std::max(4 * (c.vtCovers.hi - c.vtCovers.lo), 2.0));
    const ValueRange t = graph->ChartVt->TimeAxisRange();
    EXPECT_LE(t.lo, c.tCovers.lo);
    EXPECT_GE(t.hi, c.tCovers.hi);
    EXPECT_LE(t.hi - t.lo, std::max(4 * (c.tCovers.hi - c.tCovers.lo), 2.0));
}

INSTANTIATE_TEST_SUITE_P(Tables, GraphOfBadTable, ::testing::ValuesIn(kBadTables),
                         [](const auto& info) { return std::string(info.param.name); });

// Each row has ID 0, so each starts a new run. Only 12 of the 13 runs may become curves, and the
// status line reports the total.
TEST_F(GraphWindow, OfManyRunsTheFirstTwelveAreDrawnAndTheStatusLineSaysSo) {
    // 13 runs of one row each: every row number 0 starts a run.
    SetArea(BatchText(13, [](int i) { return BatchRow{0, double(i), 1, double(i)}; }));
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->ChartVt->CurveCount(), 12);
    EXPECT_EQ(graph->ChartVt->CurveName(11), QStringLiteral("第12段"));
    EXPECT_EQ(graph->LblStatus->text(), QStringLiteral("12 行，12 段（共 13 段，只画前 12 段）"));
}

/// 20,001 rows of V0 10, A -1 over T 0 .. 20 in steps of 0.001: Vt = 10 - T turns at T 10.
QString LongRun() {
    // i / 1000 for i = 0 .. 20000 gives T 0 .. 20 inclusive. St = 10T - T²/2 is 0 at both ends and
    // peaks at 100 - 50 = 50 at T 10.
    return BatchText(20001, [](int i) {
        const double t = i / 1000.0;
        return BatchRow{i, t, 10 - t, 10 * t - t * t / 2};
    });
}

TEST_F(GraphWindow, ALongRunIsDrawnWithAFewPointsPerPixelColumn) {
    SetArea(LongRun());
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    const Points points = graph->ChartSt->CurvePoints(0);
    // Plot width in device pixels, since a high-density screen has more columns per logical pixel.
    const double columns = graph->ChartSt->PlotRect().width() * graph->devicePixelRatioF();
    // At most four points per pixel column, with three columns of slack, while every column still
    // gets at least one.
    EXPECT_LE(points.size(), 4 * (columns + 3));
    EXPECT_GE(points.size(), columns) << "every column has its rows";
    // Thinning must keep the first row, the last row and the peak, or the curve's ends and top
    // would shift.
    EXPECT_EQ(points.front(), QPointF(0, 0));
    EXPECT_EQ(points.back(), QPointF(20, 0));
    EXPECT_TRUE(points.contains(QPointF(10, 50))) << "the highest row";
    // Only the drawing is thinned. The window's data keeps all 20,001 rows.
    EXPECT_EQ(graph->Data().table.rows.size(), 20001u) << "the whole table is kept";
}

TEST_F(GraphWindow, ZoomingDrawsEveryRowOfTheTimeShown) {
    SetArea(LongRun());
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    const ValueRange all = graph->FullTimeRange();
    // A factor of 0.01 of the 20-wide full range shows 0.2. The anchor is the fraction of the
    // range where T 10 lies, so that point keeps its place on screen.
    graph->ZoomTime(0.01, (10 - all.lo) / (all.hi - all.lo));
    // Lets anything the zoom left queued run before the points are read.
    QApplication::processEvents();
    const ValueRange shown = graph->TimeRange();
    EXPECT_NEAR(shown.hi - shown.lo, 0.2, 1e-9);
    EXPECT_NEAR((10 - shown.lo) / (shown.hi - shown.lo), 0.5, 1e-6) << "T 10 stays in place";
    const Points points = graph->ChartVt->CurvePoints(0);
    int inside = 0;
    for (const QPointF& point : points)
        inside += point.x() >= shown.lo && point.x() <= shown.hi;
    // 0.2 at steps of 0.001 is about 200 rows. One is allowed to fall off where an edge cuts
    // between rows.
    EXPECT_GE(inside, 199) << "each of the 200 or so rows shown";
    // Over T 9.9 .. 10.1, Vt = 10 - T spans only 0.2, so an axis that fit the whole table (0 ..
    // 10) would fail this.
    EXPECT_LE(graph->ChartVt->ValueAxisRange().hi - graph->ChartVt->ValueAxisRange().lo, 1)
        << "the value axis fits the rows shown";
}

TEST_F(GraphWindow, TheWheelZoomsTheDragPansAndDoubleClickOrResetShowAll) {
    SetArea(LongRun());
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    const ValueRange all = graph->FullTimeRange();
    ExpectCovers(all, 0, 20);
    EXPECT_EQ(graph->TimeRange().lo, all.lo);
    EXPECT_EQ(graph->TimeRange().hi, all.hi);

    QWidget* viewport = graph->ChartSt->viewport();
    const QPoint middle = graph->ChartSt->PlotRect().center().toPoint();
    // An angle delta of 240 is two notches of 120. Each notch scales the span by 0.8, giving 0.64
    // below.
    QWheelEvent wheel(middle, viewport->mapToGlobal(middle), {}, QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    const ValueRange zoomed = graph->TimeRange();
    EXPECT_NEAR(zoomed.hi - zoomed.lo, 0.64 * (all.hi - all.lo), 1e-9) << "two notches";
    // The wheel went to the St chart, yet the Vt chart's time axis must follow it.
    EXPECT_EQ(graph->ChartVt->TimeAxisRange().lo, zoomed.lo) << "both charts move together";

    // A 100-pixel drag moves the view without changing its width.
    QTest::mousePress(viewport, Qt::LeftButton, {}, middle);
    QTest::mouseMove(viewport, middle + QPoint(100, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, middle + QPoint(100, 0));
    const ValueRange panned = graph->TimeRange();
    EXPECT_LT(panned.lo, zoomed.lo) << "dragging to the right shows earlier times";
    EXPECT_NEAR(panned.hi - panned.lo, zoomed.hi - zoomed.lo, 1e-9);

    // A double click goes back to the full range set when the window opened.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, middle);
    EXPECT_EQ(graph->TimeRange().lo, all.lo);
    EXPECT_EQ(graph->TimeRange().hi, all.hi);

    // Zoom away first so that the reset has something to undo.
    graph->ZoomTime(0.5, 0.25);
    graph->activateWindow();
    // The shortcut only reaches the window once it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(graph));
    QTest::keyClick(graph, Qt::Key_0, Qt::ControlModifier);
    // A button's shortcut clicks it after showing it pressed for a moment.
    EXPECT_TRUE(QTest::qWaitFor([&] { return graph->TimeRange().hi == all.hi; })) << "Ctrl+0";
    EXPECT_EQ(graph->BtnReset->text(), QStringLiteral("重置"));

    // A huge zoom-out factor and a huge pan are both clamped to the full range, never beyond it.
    graph->ZoomTime(1e6, 0.25);
    EXPECT_EQ(graph->TimeRange().lo, all.lo) << "never beyond all the rows";
    graph->PanTime(-1e9);
    EXPECT_EQ(graph->TimeRange().hi, all.hi);
    EXPECT_EQ(graph->TimeRange().lo, all.lo);
}

TEST_F(GraphWindow, HoveringShowsTheNearestRowAsTheProgramWritesIt) {
    ASSERT_NO_FATAL_FAILURE(RunTwoRuns());
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    GraphChart* chart = graph->ChartSt;
    // A little beside row 3 of the second run (T 3, St 8.5).
    const QPoint near = chart->PositionOf(3, 8.5) + QPoint(3, -2);
    QMouseEvent move(QEvent::MouseMove, near, chart->viewport()->mapToGlobal(near), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart->viewport(), &move);
    // The tip gives the run name and then each field on its own line, in the row's own text form.
    EXPECT_EQ(QToolTip::text(), QStringLiteral("第2段\nID:3\nT=3\nVt=4\nSt=8.5"));
    EXPECT_EQ(chart->TipAt(chart->PositionOf(1, 2.5)),
              QStringLiteral("第1段\nID:1\nT=1\nVt=2\nSt=2.5"));
    // Point (1, 1) in the viewport's corner lies outside the plot rectangle, so no row is chosen.
    EXPECT_TRUE(chart->TipAt(QPoint(1, 1)).isEmpty()) << "outside the plot";
}

TEST_F(GraphWindow, NumbersFollowTheDecimalSeparator) {
    // With ',' as the decimal separator "T=0,5" must read as 0.5, and numbers are written back
    // with a comma. With a single run the tip has no run-name line.
    SeparatorScope comma(',');
    SetArea(QStringLiteral("ID:0,T=0,Vt=1,St=1\nID:1,T=0,5,Vt=1,5,St=1,625\n"));
    TFrmGraph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    GraphChart* chart = graph->ChartVt;
    EXPECT_EQ(chart->TipAt(chart->PositionOf(0.5, 1.5)),
              QStringLiteral("ID:1\nT=0,5\nVt=1,5\nSt=1,625"));
    EXPECT_TRUE(graph->ChartSt->TimeTickLabels().contains(QStringLiteral("0,5")));
}

} // namespace
} // namespace velomat::testing
