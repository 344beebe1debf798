// Takes the pictures of the README, saved as PNG files into the folder given: the main window
// as it opens, once with each tab page in front, the result area's context menu after a sample
// run, the graph window of a sample run (in each language), the progress window of a long load,
// then the Solve All window with the solutions of a worked example and the history window of a
// few solves, once in each interface language, and three of those solves compared in one graph.
// With a suffix (for a second run at another scale, e.g. QT_SCALE_FACTOR=2 and "@2x"), only the
// batch page, the graph window, the progress window, the Solve All, history and compare pictures
// are taken, their names ending in the suffix. With --dark the windows get a dark palette, to
// look at how they read on a dark desktop.
//   velomat_screenshots <folder> [suffix] [--dark]
#include "app/VelomatApplication.h"
#include "history/HistoryEntry.h"
#include "motion/FloatEnvironment.h"
#include "motion/SolveMotion.h"
#include "motion/Solvers.h"
#include "settings/ExecutablePath.h"
#include "ui/MemoTableMenu.h"
#include "ui/UGraph.h"
#include "ui/UHistory.h"
#include "ui/UHistoryStore.h"
#include "ui/ULoadProgress.h"
#include "ui/UMain.h"
#include "ui/USolve.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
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

/// The graph window that the area's "Graph…" item opens after a run of the sample values, in
/// the interface language given.
bool ShootGraph(velomat::TFrmMain& window, velomat::TextLanguage language, const QString& path) {
    if (language == velomat::TextLanguage::English)
        window.MnuEnglishClick();
    else
        window.MnuChineseClick();
    window.BitBtnSample->click();
    window.PageControl1->setCurrentWidget(window.TabSheet2);
    window.BtnComputeResult->click();
    window.findChild<QAction*>(QStringLiteral("MnuGraph"))->trigger();
    auto* graph = window.findChild<velomat::TFrmGraph*>();
    if (graph == nullptr || !QTest::qWaitForWindowExposed(graph))
        return false;
    QTest::qWait(300);
    const bool saved = graph->grab().save(path, "PNG");
    delete graph;
    return saved;
}

/// The progress window of a long load, as it shows part-way through.
bool ShootLoadProgress(velomat::TFrmMain& window, const QString& path) {
    velomat::TFrmLoadProgress progress(QStringLiteral("motion-results.rtf"), &window);
    progress.setValue(420);
    progress.show();
    if (!QTest::qWaitForWindowExposed(&progress))
        return false;
    QTest::qWait(200);
    return progress.grab().save(path, "PNG");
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

// Thrown up at 12 m/s from 5 m above the ground: when does it land? Two solutions, one of
// them before the start.
bool ShootSolveAll(velomat::TFrmMain& window, velomat::TextLanguage language, const QString& path) {
    window.PageControl1->setCurrentWidget(window.TabSheet1);
    const std::pair<QLineEdit*, const char*> texts[] = {
        {window.EditS0, "5"}, {window.EditV0, "12"}, {window.EditA, "-9.8"},
        {window.EditT, "0"},  {window.EditVt, "0"},  {window.EditSt, "0"}};
    for (const auto& [box, text] : texts)
        box->setText(QString::fromLatin1(text));
    velomat::TFrmSolve solve(&window);
    solve.Load(
        {window.EditS0, window.EditV0, window.EditA, window.EditT, window.EditVt, window.EditSt},
        language);
    for (QCheckBox* known : {solve.ChkKnownV0, solve.ChkKnownA, solve.ChkKnownS})
        known->setChecked(true);
    solve.show();
    if (!QTest::qWaitForWindowExposed(&solve))
        return false;
    solve.BtnSolveClick();
    QTest::qWait(200);
    const bool saved = solve.grab().save(path, "PNG");
    solve.hide();
    return saved;
}

/// A few problems solved one after the other, a minute apart from 2025-12-13 14:07 UTC: thrown
/// up at 12, 15 and 20 m/s on the page, the throw from 5 m solved in Solve All, a height it
/// never reaches, and four values given in km/h, m/s², s and m that agree.
void SolveAFew(velomat::TFrmMain& window) {
    using namespace velomat;
    std::int64_t time = 1765634820;
    for (const double v0 : {12.0, 15.0, 20.0}) {
        MotionRecord record{0, v0, 0, 0, v0 / 9.8 * 2, -9.8, 0, 1, 0.01};
        SolveVtSt(record);
        window.History().Add(PageEntry(HistorySolve::VtSt, record, time += 60));
    }
    MotionKnowns knowns;
    knowns.S0 = 5;
    knowns.V0 = 12;
    knowns.A = -9.8;
    knowns.St = 0;
    knowns.S = -5;
    window.History().Add(SolveAllEntry(knowns, SolveMotion(knowns), kSiUnits, time += 60));
    knowns.St = 20;
    knowns.S = 15;
    window.History().Add(SolveAllEntry(knowns, SolveMotion(knowns), kSiUnits, time += 60));
    // 36.0 km/h, A -9.80, T 2.00 and S 0.4: four values that agree.
    MotionKnowns four;
    four.S0 = 0;
    four.V0 = 10;
    four.A = -9.8;
    four.T = 2;
    four.S = 0.4;
    four.tolerance = {0.05 * 5.0 / 18.0, 0, 0.005, 0.005, 0.05};
    std::array<Unit, 5> units = kSiUnits;
    units[0] = Unit::KilometrePerHour;
    window.History().Add(SolveAllEntry(four, SolveMotion(four), units, time += 60));
}

bool ShootHistory(velomat::TFrmMain& window, velomat::TextLanguage language, const QString& path) {
    language == velomat::TextLanguage::Chinese ? window.MnuChineseClick()
                                               : window.MnuEnglishClick();
    window.MnuHistoryClick();
    velomat::TFrmHistory* history = window.HistoryWindow();
    if (history == nullptr || !QTest::qWaitForWindowExposed(history))
        return false;
    history->GridHistory->setFocus();
    history->GridHistory->selectRow(2);
    QTest::qWait(200);
    const bool saved = history->grab().save(path, "PNG");
    history->hide();
    return saved;
}

/// The three throws of the page compared, each to its own T.
bool ShootCompare(velomat::TFrmMain& window, velomat::TextLanguage language, const QString& path) {
    language == velomat::TextLanguage::Chinese ? window.MnuChineseClick()
                                               : window.MnuEnglishClick();
    window.MnuHistoryClick();
    velomat::TFrmHistory* history = window.HistoryWindow();
    if (history == nullptr)
        return false;
    history->GridHistory->clearSelection();
    for (const int row : {3, 4, 5})
        history->GridHistory->selectionModel()->select(history->GridHistory->model()->index(row, 0),
                                                       QItemSelectionModel::Select |
                                                           QItemSelectionModel::Rows);
    velomat::TFrmGraph* graph = history->BtnGraphClick();
    if (graph == nullptr || !QTest::qWaitForWindowExposed(graph))
        return false;
    QTest::qWait(300);
    const bool saved = graph->grab().save(path, "PNG");
    delete graph;
    history->hide();
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    bool dark = false;
    bool usage = argc < 2;
    QString suffix;
    for (int i = 2; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--dark")
            dark = true;
        else if (suffix.isEmpty())
            suffix = QString::fromLocal8Bit(argv[i]);
        else
            usage = true; // one suffix at most
    }
    if (usage) {
        std::fprintf(stderr, "usage: velomat_screenshots <folder> [suffix] [--dark]\n");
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

    qputenv("TZ", "UTC0"); // the same times in the pictures wherever they are taken
    velomat::TFrmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const auto file = [&](const char* name) {
        return folder.filePath(QString::fromLatin1(name) + suffix + QStringLiteral(".png"));
    };
    bool ok = true;
    if (suffix.isEmpty()) {
        ok = Shoot(window, window.TabSheet1, file("single-page")) &&
             Shoot(window, window.TabSheet2, file("batch-page")) &&
             ShootMemoMenu(window, file("memo-context-menu"));
    } else {
        ok = Shoot(window, window.TabSheet2, file("batch-page")); // the glyphs at that scale
    }
    // English first: the pictures after it are taken in Chinese, as the program starts.
    ok = ok && ShootGraph(window, velomat::TextLanguage::English, file("graph-window-en")) &&
         ShootGraph(window, velomat::TextLanguage::Chinese, file("graph-window")) &&
         ShootLoadProgress(window, file("load-progress")) &&
         ShootSolveAll(window, velomat::TextLanguage::Chinese, file("solve-all-zh")) &&
         ShootSolveAll(window, velomat::TextLanguage::English, file("solve-all-en"));
    SolveAFew(window);
    ok = ok && ShootHistory(window, velomat::TextLanguage::Chinese, file("history-zh")) &&
         ShootHistory(window, velomat::TextLanguage::English, file("history-en")) &&
         ShootCompare(window, velomat::TextLanguage::Chinese, file("history-graph-zh")) &&
         ShootCompare(window, velomat::TextLanguage::English, file("history-graph-en"));
    return ok ? 0 : 1;
}
