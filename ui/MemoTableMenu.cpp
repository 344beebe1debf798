/*
 * Builds the result area's context menu from Qt's standard text items plus the table actions, and
 * runs those actions on the area's batch table. Both actions and the menu request run through
 * Guarded. Copy and export each read the table through TakeTable, which reports an empty table
 * itself. Export then gets a path from ExportDlg. Each outcome is shown through Say for
 * kStatusMilliseconds.
 */
#include "ui/MemoTableMenu.h"

#include "app/EventGuard.h"
#include "results/AreaTable.h"
#include "results/ResultArea.h"
#include "results/TableExport.h"
#include "ui/RememberingFileDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>

namespace velomat {
namespace {

constexpr int kStatusMilliseconds = 5000;

// Picks the noun by n: Count(1, "row", "rows") gives "1 row", and Count(0, ...) gives "0 rows".
QString Count(qsizetype n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

} // namespace

QString TableStatusText(const QString& chineseVerb, const QString& englishVerb, qsizetype rows,
                        qsizetype skipped) {
    QString chinese = QStringLiteral("%1 %2 行").arg(chineseVerb).arg(rows);
    QString english = englishVerb + QLatin1Char(' ') + Count(rows, "row", "rows");
    // A skipped count of zero or less adds nothing to either language.
    if (skipped > 0) {
        chinese += QStringLiteral("，跳过其他 %1 行").arg(skipped);
        english += QStringLiteral(", ") + Count(skipped, "other line", "other lines") +
                   QStringLiteral(" skipped");
    }
    // Example: rows 3 and skipped 1 give "已复制 3 行，跳过其他 1 行 / Copied 3 rows, 1 other line skipped".
    return chinese + QStringLiteral(" / ") + english;
}

MemoTableMenu::MemoTableMenu(ResultArea& area, QStatusBar* status, QWidget* dialogParent)
    : QObject(dialogParent), area_(area), memo_(area.Widget()), status_(status) {
    setObjectName(QStringLiteral("MemoTableMenu"));
    MnuCopyTable = new QAction(QStringLiteral("复制表格Copy Table"), dialogParent);
    MnuCopyTable->setObjectName(QStringLiteral("MnuCopyTable"));
    MnuCopyTable->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(MnuCopyTable, &QAction::triggered, this,
            [this] { Guarded([this] { MnuCopyTableClick(); }); });
    AddTableItem(MnuCopyTable);

    MnuExportCsv = new QAction(QStringLiteral("导出CSV文件Export CSV…"), dialogParent);
    MnuExportCsv->setObjectName(QStringLiteral("MnuExportCsv"));
    connect(MnuExportCsv, &QAction::triggered, this,
            [this] { Guarded([this] { MnuExportCsvClick(); }); });
    AddTableItem(MnuExportCsv);

    ExportDlg = new RememberingFileDialog(dialogParent, QStringLiteral("ExportDlg"),
                                          QFileDialog::AcceptSave, {QStringLiteral("CSV (*.csv)")},
                                          QStringLiteral("csv"));
    // Turns overwrite confirmation on and suggests a file name for the first export.
    ExportDlg->AskBeforeReplacing(QStringLiteral("导出CSV文件Export CSV"),
                                  QStringLiteral("velomat-table.csv"));

    // With CustomContextMenu the widget emits customContextMenuRequested instead of showing its
    // own menu, so ShowMenu can add the table items.
    memo_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { Guarded([&] { ShowMenu(position); }); });
}

void MemoTableMenu::AddTableItem(QAction* item) {
    // WidgetShortcut makes the key work only while the memo has the focus, which depends on the
    // action being added to the memo next.
    item->setShortcutContext(Qt::WidgetShortcut);
    memo_->addAction(item);
    items_.push_back(item);
}

QMenu* MemoTableMenu::BuildMenu(const QPoint& position) {
    QMenu* menu = memo_->createStandardContextMenu(position);
    menu->setObjectName(QStringLiteral("MemoMenu"));
    menu->addSeparator();
    // Read once per opening, so the greying reflects the area's content when the menu appears.
    const bool hasTable = AreaHasBatchLine(area_);
    for (QAction* item : items_) {
        item->setEnabled(hasTable);
        menu->addAction(item);
    }
    // Greyed only in the menu: the shortcuts stay live and say when there is no table.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        for (QAction* item : items_)
            item->setEnabled(true);
    });
    return menu;
}

void MemoTableMenu::ShowMenu(const QPoint& position) {
    QMenu* menu = BuildMenu(position);
    // popup() does not block and nothing else keeps the menu, so Qt deletes it when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(memo_->viewport()->mapToGlobal(position));
}

void MemoTableMenu::Say(const QString& text) {
    status_->showMessage(text, kStatusMilliseconds);
}

bool MemoTableMenu::TakeTable(BatchTable& table) {
    table = ReadAreaTable(area_);
    if (!table.rows.empty())
        return true;
    Say(QStringLiteral("没有批计算结果行 / No batch lines found"));
    return false;
}

void MemoTableMenu::MnuCopyTableClick() {
    BatchTable table;
    if (!TakeTable(table))
        return;
    // The clipboard takes ownership of the mime data.
    QApplication::clipboard()->setMimeData(TableMimeData(table));
    Say(TableStatusText(QStringLiteral("已复制"), QStringLiteral("Copied"),
                        static_cast<qsizetype>(table.rows.size()),
                        static_cast<qsizetype>(table.skippedLines)));
}

void MemoTableMenu::MnuExportCsvClick() {
    BatchTable table;
    if (!TakeTable(table))
        return;
    // Blocks in the modal dialog; an empty path means the user cancelled, so nothing is written or
    // said.
    const QString path = ExportDlg->ConfirmedPath();
    if (path.isEmpty())
        return;
    // If ExportCsv throws, the status message below is not shown.
    ExportCsv(table, path);
    Say(TableStatusText(QStringLiteral("已导出"), QStringLiteral("Exported"),
                        static_cast<qsizetype>(table.rows.size()),
                        static_cast<qsizetype>(table.skippedLines)));
}

} // namespace velomat
