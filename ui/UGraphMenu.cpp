#include "ui/UGraphMenu.h"

#include "app/EventGuard.h"
#include "results/AreaTable.h"
#include "ui/MemoTableMenu.h"
#include "ui/RememberingFileDialog.h"
#include "ui/UGraph.h"
#include "ui/UGraphExport.h"

#include <QAction>

namespace velomat {

GraphMenuItem::GraphMenuItem(MemoTableMenu& menu, ResultArea& area, QWidget* mainWindow)
    : QObject(mainWindow), menu_(menu), area_(area), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("GraphMenuItem"));
    MnuGraph = new QAction(QStringLiteral("绘图Graph…"), mainWindow);
    MnuGraph->setObjectName(QStringLiteral("MnuGraph"));
    MnuGraph->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(MnuGraph, &QAction::triggered, this, [this] { Guarded([this] { MnuGraphClick(); }); });
    menu.AddTableItem(MnuGraph);

    const QStringList filters = GraphFileFilters();
    GraphDlg =
        new RememberingFileDialog(mainWindow, QStringLiteral("GraphDlg"), QFileDialog::AcceptSave,
                                  filters, GraphFileSuffix(filters.front()));
    // A name typed without a suffix gets the one of the type chosen.
    connect(GraphDlg, &QFileDialog::filterSelected, GraphDlg,
            [this](const QString& filter) { GraphDlg->setDefaultSuffix(GraphFileSuffix(filter)); });
}

TFrmGraph* GraphMenuItem::MnuGraphClick() {
    BatchTable table = ReadAreaTable(area_);
    if (table.rows.empty()) {
        menu_.Say(QStringLiteral("没有批计算结果行 / No batch lines found"));
        return nullptr;
    }
    auto* graph = new TFrmGraph(std::move(table), GraphDlg, mainWindow_);
    graph->show();
    return graph;
}

} // namespace velomat
