#pragma once
// The result area's "绘图Graph…" item: each use opens a new graph window (ui/UGraph.h) on the
// batch table of the area as it is then (the selection's whole lines, or every line).
//
// MnuGraph is one of the area's table items (ui/MemoTableMenu.h): greyed in the menu when the
// area holds no batch line, its shortcut Ctrl+G working while the area has the focus, and
// saying "没有批计算结果行 / No batch lines found" in the status bar when used without one.
// The graph windows share one export dialog, GraphDlg, so that it offers the folder and type
// of the last export whichever window made it.

#include "motion/TextLanguage.h"

#include <QObject>
#include <functional>

class QAction;

namespace velomat {

class MemoTableMenu;
class RememberingFileDialog;
class ResultArea;
class TFrmGraph;

class GraphMenuItem : public QObject {
    Q_OBJECT
public:
    /// Adds the item to `menu`; the action, the dialog and the windows belong to `mainWindow`;
    /// each window opens in the language `language` gives then.
    GraphMenuItem(MemoTableMenu& menu, ResultArea& area, QWidget* mainWindow,
                  std::function<TextLanguage()> language);

    QAction* MnuGraph = nullptr;
    RememberingFileDialog* GraphDlg = nullptr;

    /// Opens and shows a graph window on the area's table, with a busy cursor while it is
    /// built; nullptr when it has no batch line.
    TFrmGraph* MnuGraphClick();

private:
    MemoTableMenu& menu_;
    ResultArea& area_;
    QWidget* mainWindow_;
    std::function<TextLanguage()> language_;
};

} // namespace velomat
