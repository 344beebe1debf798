// Takes the pictures of the README: the main window as it opens, once with each tab page in
// front, and the result area's context menu after a sample run, saved as PNG files into the
// folder given as the only argument.
//   velomat_screenshots <folder>
#include "app/VelomatApplication.h"
#include "motion/FloatEnvironment.h"
#include "settings/ExecutablePath.h"
#include "ui/MemoTableMenu.h"
#include "ui/UMain.h"

#include <QDir>
#include <QMenu>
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

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velomat_screenshots <folder>\n");
        return 2;
    }
    velomat::SetFloatEnvironment();
    velomat::VelomatApplication application(argc, argv);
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
        ShootMemoMenu(window, folder.filePath(QStringLiteral("memo-context-menu.png")));
    return ok ? 0 : 1;
}
