#pragma once
// Fixture of the graph-window tests: the batch page of the main window, graph windows opened
// as the user opens them (the result area's context menu, then "绘图Graph…"), and tables put
// into the area as text.

#include "motion/Batch.h"
#include "test_BatchFixture.h"
#include "ui/UGraph.h"
#include "ui/UGraphChart.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <functional>
#include <string>

namespace velomat::testing {

/// Batch lines of `count` rows of a motion given per row, written as a run writes them.
inline QString BatchText(int count, const std::function<BatchRow(int i)>& row) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const BatchRow r = row(i);
        AppendBatchLine(text, r.id, r.t, r.vt, r.st);
        text += '\n';
    }
    return QString::fromStdString(text);
}

class GraphWindows : public BatchWindow {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BatchWindow::SetUp());
        SelectPage(1);
    }

    void TearDown() override {
        for (TFrmGraph* graph : Graphs())
            delete graph;
        BatchWindow::TearDown();
    }

    QPlainTextEdit* Memo() { return Window().Memo; }

    /// Replaces the area's text, as a loaded file would.
    void SetArea(const QString& text) {
        Click(QStringLiteral("BtnClear"));
        Memo()->setPlainText(text);
    }

    /// The graph windows open, oldest first.
    QList<TFrmGraph*> Graphs() { return Window().findChildren<TFrmGraph*>(); }

    /// "绘图Graph…" from the area's context menu; the window it opened, laid out and drawn.
    TFrmGraph* OpenGraph() {
        const QList<TFrmGraph*> before = Graphs();
        QMenu* menu = OpenMemoMenu();
        if (menu == nullptr)
            return nullptr;
        QAction* item = MenuItem(menu, QStringLiteral("MnuGraph"));
        if (item == nullptr || !item->isEnabled()) {
            menu->close();
            ADD_FAILURE() << "the Graph item cannot be used";
            return nullptr;
        }
        menu->close();
        item->trigger();
        for (TFrmGraph* graph : Graphs())
            if (!before.contains(graph)) {
                Settle(graph);
                return graph;
            }
        ADD_FAILURE() << "no graph window opened";
        return nullptr;
    }

    /// Lets the window lay its charts out (a few turns of the event loop) and draw.
    static void Settle(TFrmGraph* graph) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(graph));
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }

    QString Status() { return Window().StatusBar1->currentMessage(); }
};

} // namespace velomat::testing
