// Takes the pictures of the README: the main window as it opens, once with each tab page in
// front, the result area's context menu after a sample run, and the graph window of that run,
// saved as PNG files into the folder given as argument. With --dark the windows get a dark
// palette, to look at how they read on a dark desktop.
//   velomat_screenshots <folder> [--dark]
#include "app/VelomatApplication.h"
#include "motion/FloatEnvironment.h"
#include "settings/ExecutablePath.h"
#include "ui/MemoTableMenu.h"
#include "ui/UGraph.h"
#include "ui/UMain.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <cstdio>

namespace {

bool Shoot(velomat::TFrmMain& window, QWidget* page, const QString& path) {
    window.PageControl1->setCurrentWidget(page);
    QTest::qWait(200); // let the page paint
    return window.grab().save(path, "PNG");
}

/// The batch page after a run of the sample values, with the area's context menu open: the
/// screen's picture of the window and the menu (a menu is a window of its own).
bool ShootMemoMenu(velomat::TFrmMain& window, const QString& path) {
    window.BitBtnSample->click();
    window.PageControl1->setCurrentWidget(window.TabSheet2);
    window.BtnComputeResult->click();
    const QPoint at(160, 120);
    QMenu* menu = window.MemoMenu->BuildMenu(at);
    menu->popup(window.Memo->viewport()->mapToGlobal(at));
    QTest::qWait(300);
    const QRect area = window.frameGeometry().united(menu->geometry());
    const QPixmap picture =
        window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    menu->close();
    delete menu;
    return picture.save(path, "PNG");
}

/// The graph window that the area's "Graph…" item opens on the run's table.
bool ShootGraph(velomat::TFrmMain& window, const QString& path) {
    window.findChild<QAction*>(QStringLiteral("MnuGraph"))->trigger();
    auto* graph = window.findChild<velomat::TFrmGraph*>();
    if (graph == nullptr || !QTest::qWaitForWindowExposed(graph))
        return false;
    QTest::qWait(300);
    return graph->grab().save(path, "PNG");
}

/// A dark palette like a dark desktop theme's.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ToolTipText, QColor(0xe6, 0xe6, 0xe6));
    return dark;
}

} // namespace

int main(int argc, char** argv) {
    const bool dark = argc == 3 && QByteArray(argv[2]) == "--dark";
    if (argc != 2 && !dark) {
        std::fprintf(stderr, "usage: velomat_screenshots <folder> [--dark]\n");
        return 2;
    }
    velomat::SetFloatEnvironment();
    int applicationArgc = 1;
    velomat::VelomatApplication application(applicationArgc, argv);
    if (dark) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(DarkPalette());
    }
    // Default settings, whatever a settings file beside this tool says.
    QTemporaryDir home;
    velomat::OverrideExecutablePath(home.filePath(QStringLiteral("velomat")));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    velomat::TFrmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const bool ok =
        Shoot(window, window.TabSheet1, folder.filePath(QStringLiteral("single-page.png"))) &&
        Shoot(window, window.TabSheet2, folder.filePath(QStringLiteral("batch-page.png"))) &&
        ShootMemoMenu(window, folder.filePath(QStringLiteral("memo-context-menu.png"))) &&
        ShootGraph(window, folder.filePath(QStringLiteral("graph-window.png")));
    return ok ? 0 : 1;
}
