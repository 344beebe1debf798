// The graph window as a user meets it: the tooltip that stays and marks its row, the keys of a
// focused chart, the names screen readers are told, the busy cursor of a big table, the
// interface language, and a window that fits the screen.

#include "test_GraphFixture.h"
#include "ui/UGraphAxisTitle.h"

#include <QAccessible>
#include <QCursor>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>

namespace velomat::testing {
namespace {

// Fixture that opens a graph window over two runs of the sample motion and reads the accessible
// names controls give.
class GraphUse : public GraphWindows {
protected:
    /// Two runs of the sample motion (Vt = 1 + T, St = 1 + T + T^2 / 2): T 0 .. 2 and T 0 .. 4.
    TFrmGraph* OpenTwoRuns() {
        // 3 + 5 = 8 rows in 2 runs, the counts the status label shows; only the second run reaches
        // T = 3, where Vt = 4 and St = 1 + 3 + 9/2 = 8.5.
        SetArea(BatchText(3,
                          [](int i) {
                              const double t = i;
                              return BatchRow{i, t, 1 + t, 1 + t + t * t / 2};
                          }) +
                BatchText(5, [](int i) {
                    const double t = i;
                    return BatchRow{i, t, 1 + t, 1 + t + t * t / 2};
                }));
        return OpenGraph();
    }

    static QString NameOf(QObject* object) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face != nullptr ? face->text(QAccessible::Name) : QStringLiteral("<none>");
    }
};

TEST_F(GraphUse, TheTooltipStaysWhileThePointerStandsAndItsRowIsMarked) {
    TFrmGraph* graph = OpenTwoRuns();
    ASSERT_NE(graph, nullptr);
    GraphChart* chart = graph->ChartSt;
    QWidget* viewport = chart->viewport();
    // A few pixels off the point for T = 3, St = 8.5, so the hover must find the nearest point
    // rather than need an exact hit.
    const QPoint near = chart->PositionOf(3, 8.5) + QPoint(3, -2);
    QMouseEvent move(QEvent::MouseMove, near, viewport->mapToGlobal(near), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so the tooltip and mark can be checked on the next line.
    QApplication::sendEvent(viewport, &move);
    const QString tip = QStringLiteral("第2段\nID:3\nT=3\nVt=4\nSt=8.5");
    EXPECT_EQ(QToolTip::text(), tip);
    EXPECT_EQ(chart->HoverMark(), (QList<QPointF>{{3, 8.5}}));
    // The pointer stands still: Qt asks for a tooltip after its wake-up delay.
    QTest::qWait(1200);
    // Qt sends this help event once the pointer has stood still; the tooltip shown on the move
    // must survive it unchanged, mark included.
    QHelpEvent help(QEvent::ToolTip, near, viewport->mapToGlobal(near));
    QApplication::sendEvent(viewport, &help);
    // Time for the tooltip to have hidden, if it were going to.
    QTest::qWait(800);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), tip);
    EXPECT_EQ(chart->HoverMark(), (QList<QPointF>{{3, 8.5}}));

    // Leave goes to the chart itself, not its viewport; the mark must clear on it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart, &leave);
    EXPECT_TRUE(chart->HoverMark().isEmpty()) << "the pointer has gone";
}

TEST_F(GraphUse, KeysZoomAboutTheMiddlePanAndReset) {
    TFrmGraph* graph = OpenTwoRuns();
    ASSERT_NE(graph, nullptr);
    // For these runs the full time range is 0..4: span 4, middle 2, so "+" shows 3.2 around 2,
    // i.e. 0.4..3.6.
    const ValueRange all = graph->FullTimeRange();
    const double span = all.hi - all.lo;
    const double middle = (all.lo + all.hi) / 2;
    GraphChart* chart = graph->ChartSt;
    chart->setFocus();
    EXPECT_EQ(chart->focusPolicy(), Qt::StrongFocus);

    QTest::keyClick(chart, Qt::Key_Plus);
    ValueRange shown = graph->TimeRange();
    EXPECT_NEAR(shown.hi - shown.lo, 0.8 * span, 1e-12);
    EXPECT_NEAR((shown.lo + shown.hi) / 2, middle, 1e-12) << "about the middle";
    // A second step scales again by 0.8: 0.8 × 0.8 = 0.64 of the span.
    QTest::keyClick(chart, Qt::Key_Equal); // + without Shift
    EXPECT_NEAR(graph->TimeRange().hi - graph->TimeRange().lo, 0.64 * span, 1e-12);
    // "-" undoes one step, taking 0.64 back up to 0.8 of the span.
    QTest::keyClick(chart, Qt::Key_Minus);
    shown = graph->TimeRange();
    EXPECT_NEAR(shown.hi - shown.lo, 0.8 * span, 1e-12);

    // A pan moves by a tenth of the shown span, 0.1 × 3.2 = 0.32.
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_NEAR(graph->TimeRange().lo - shown.lo, 0.08 * span, 1e-12) << "a tenth of it";
    QTest::keyClick(chart, Qt::Key_Left);
    QTest::keyClick(chart, Qt::Key_Left);
    // Two steps back end 0.32 below the start, 0.4 → 0.72 → 0.4 → 0.08, clamped at the full
    // range's start had it gone below.
    EXPECT_NEAR(graph->TimeRange().lo, std::max(all.lo, shown.lo - 0.08 * span), 1e-12);
    EXPECT_EQ(graph->ChartVt->TimeAxisRange().lo, graph->TimeRange().lo) << "both charts";

    // "0" restores the full range exactly, so plain equality is used.
    QTest::keyClick(chart, Qt::Key_0);
    EXPECT_EQ(graph->TimeRange().lo, all.lo);
    EXPECT_EQ(graph->TimeRange().hi, all.hi);
}

TEST_F(GraphUse, EveryControlHasAnAccessibleNameInTheLanguageInForce) {
    // Chinese first, since switching to English inside the loop stays in force for later passes.
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        if (english)
            Window().MnuEnglishClick();
        TFrmGraph* graph = OpenTwoRuns();
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(NameOf(graph->ChartVt),
                  english ? QStringLiteral("Speed Vt(m/s)") : QStringLiteral("速度Vt(m/s)"));
        EXPECT_EQ(NameOf(graph->ChartSt),
                  english ? QStringLiteral("Position St(m)") : QStringLiteral("位置St(m)"));
        EXPECT_EQ(NameOf(graph->TitleVt), graph->TitleVt->Text());
        EXPECT_EQ(NameOf(graph->TitleSt), graph->TitleSt->Text());
        EXPECT_EQ(NameOf(graph->StatusBar1),
                  english ? QStringLiteral("Status") : QStringLiteral("状态"));
        EXPECT_EQ(NameOf(graph->LblStatus), graph->LblStatus->text());
        // Every widget Tab can reach must have a name a screen reader can speak.
        for (QWidget* control : graph->findChildren<QWidget*>()) {
            if (control->focusPolicy() & Qt::TabFocus) {
                EXPECT_FALSE(NameOf(control).isEmpty()) << control->metaObject()->className() << " "
                                                        << control->objectName().toStdString();
            }
        }
        // Closed so the next pass checks a window built in the new language.
        graph->close();
    }
}

TEST_F(GraphUse, TheGraphFollowsTheInterfaceLanguageButItsTitle) {
    Window().MnuEnglishClick();
    TFrmGraph* graph = OpenTwoRuns();
    ASSERT_NE(graph, nullptr);
    // The window title stays the same in both languages.
    EXPECT_EQ(graph->windowTitle(), QStringLiteral("运动图像Motion Graph"));
    EXPECT_EQ(graph->TitleVt->Text(), QStringLiteral("Speed Vt(m/s)"));
    EXPECT_EQ(graph->TitleSt->Text(), QStringLiteral("Position St(m)"));
    EXPECT_EQ(graph->BtnReset->text(), QStringLiteral("Reset"));
    EXPECT_EQ(graph->BtnExport->text(), QStringLiteral("Export…"));
    EXPECT_EQ(graph->ChartSt->CurveName(1), QStringLiteral("Run 2"));
    EXPECT_EQ(graph->LblStatus->text(), QStringLiteral("8 rows, 2 runs"));
    EXPECT_EQ(graph->BtnExport->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(graph->BtnReset->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));

    // A window open when the language changes follows it.
    Window().MnuChineseClick();
    // The already open window changes language without being reopened.
    EXPECT_EQ(graph->TitleVt->Text(), QStringLiteral("速度Vt(m/s)"));
    EXPECT_EQ(graph->BtnReset->text(), QStringLiteral("重置"));
    EXPECT_EQ(graph->ChartSt->CurveName(1), QStringLiteral("第2段"));
    EXPECT_EQ(graph->LblStatus->text(), QStringLiteral("8 行，2 段"));
}

TEST_F(GraphUse, TheWindowOpensNoLargerThanTheScreensAvailableArea) {
    TFrmGraph* graph = OpenTwoRuns();
    ASSERT_NE(graph, nullptr);
    const QSize available = graph->screen()->availableGeometry().size();
    EXPECT_LE(graph->frameGeometry().width(), available.width());
    EXPECT_LE(graph->frameGeometry().height(), available.height());
    // At least 800 wide, or 40 less than the screen allows, e.g. 660 on a 700-wide area.
    EXPECT_GE(graph->width(), std::min(800, available.width() - 40)) << "not needlessly small";
}

TEST_F(GraphUse, TheCursorIsBusyWhileTheWindowIsBuilt) {
    // Three rows of constant motion are enough to build a window.
    SetArea(BatchText(3, [](int i) { return BatchRow{i, double(i), 1, 1}; }));
    // The cursor as the window shows, at the end of its building.
    struct Watch : QObject {
        // Stays empty until the graph window's Show is seen; Arrow is recorded when no override
        // cursor is set.
        std::optional<Qt::CursorShape> shape;
        bool eventFilter(QObject* watched, QEvent* event) override {
            // Only a TFrmGraph's Show counts, taken as the window appears at the end of its
            // building.
            if (event->type() == QEvent::Show && qobject_cast<TFrmGraph*>(watched) != nullptr)
                shape = QApplication::overrideCursor() != nullptr
                            ? QApplication::overrideCursor()->shape()
                            : Qt::ArrowCursor;
            // Returning false lets every event through unchanged.
            return false;
        }
    } watch;
    // The filter watches the whole application, only while OpenGraph runs.
    qApp->installEventFilter(&watch);
    TFrmGraph* graph = OpenGraph();
    qApp->removeEventFilter(&watch);
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(watch.shape.has_value());
    EXPECT_EQ(*watch.shape, Qt::WaitCursor);
    // The override cursor must be gone after OpenGraph returns.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "given back once the window shows";
}

} // namespace
} // namespace velomat::testing
