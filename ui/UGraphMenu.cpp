/*
 * Adds the graph item to the result area's menu and builds the one save dialog all graph windows
 * share, its default suffix following the chosen filter. Each use reads the area's batch table
 * under a wait cursor, says so in the status bar when it has no rows, and otherwise hands the
 * table and the shared dialog to a new window shown at once.
 */
#include "ui/UGraphMenu.h"

#include "app/EventGuard.h"
#include "results/AreaTable.h"
#include "ui/MemoTableMenu.h"
#include "ui/RememberingFileDialog.h"
#include "ui/UGraph.h"
#include "ui/UGraphExport.h"

#include <QAction>
#include <QApplication>
#include <QScopeGuard>

namespace velomat {

GraphMenuItem::GraphMenuItem(MemoTableMenu& menu, ResultArea& area, QWidget* mainWindow,
                             std::function<TextLanguage()> language)
    : QObject(mainWindow), menu_(menu), area_(area), mainWindow_(mainWindow),
      language_(std::move(language)) {
    setObjectName(QStringLiteral("GraphMenuItem"));
    MnuGraph = new QAction(QStringLiteral("绘图Graph…"), mainWindow);
    MnuGraph->setObjectName(QStringLiteral("MnuGraph"));
    MnuGraph->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(MnuGraph, &QAction::triggered, this, [this] { Guarded([this] { MnuGraphClick(); }); });
    menu.AddTableItem(MnuGraph);

    const QStringList filters = GraphFileFilters();
    // The first filter is plain PNG, so a name typed without a suffix gets "png" until another
    // filter is chosen.
    GraphDlg =
        new RememberingFileDialog(mainWindow, QStringLiteral("GraphDlg"), QFileDialog::AcceptSave,
                                  filters, GraphFileSuffix(filters.front()));
    GraphDlg->AskBeforeReplacing(QStringLiteral("导出图像Export Graph"),
                                 QStringLiteral("motion-graph.png"));
    // A name typed without a suffix gets the one of the type chosen.
    connect(GraphDlg, &QFileDialog::filterSelected, GraphDlg,
            [this](const QString& filter) { GraphDlg->setDefaultSuffix(GraphFileSuffix(filter)); });
}

TFrmGraph* GraphMenuItem::MnuGraphClick() {
    // A big table takes a while to read and draw.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every exit: the early return, a throw while reading or
    // building, or the normal one.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    BatchTable table = ReadAreaTable(area_);
    if (table.rows.empty()) {
        menu_.Say(QStringLiteral("没有批计算结果行 / No batch lines found"));
        // nullptr tells callers that no window was made.
        return nullptr;
    }
    // The table is moved into the window, and the language is read at this moment.
    auto* graph = new TFrmGraph(std::move(table), GraphDlg, mainWindow_, language_());
    graph->show();
    return graph;
}

} // namespace velomat
