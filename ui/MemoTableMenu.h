#pragma once
// The context menu of the result area (Memo) and its table items.
//
// The menu holds Qt's standard items of a text area, then a separator and the table items,
// whose texts are fixed and bilingual (they do not switch with the language):
//   MnuCopyTable  "复制表格Copy Table" (Ctrl+Shift+C): the batch table to the clipboard, as
//                 tab-separated text and as an HTML table;
//   MnuExportCsv  "导出CSV文件Export CSV…": the batch table to a CSV file chosen in ExportDlg;
// and any item added with AddTableItem(). The table is that of the selection, or of the whole
// area (results/AreaTable.h); the table items are greyed in the menu when it holds no batch
// line. The shortcuts work while the area has the focus. What an item did is said for a few
// seconds in the status bar; errors (a failed export) are reported through ErrorBox.

#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QMenu;
class QPoint;
class QStatusBar;
class QPlainTextEdit;

namespace velomat {

class RememberingFileDialog;
class ResultArea;
struct BatchTable;

class MemoTableMenu : public QObject {
    Q_OBJECT
public:
    /// Attaches the menu to the area's widget; the actions and ExportDlg are children of
    /// `dialogParent` (the main window), so they are found by their object names.
    MemoTableMenu(ResultArea& area, QStatusBar* status, QWidget* dialogParent);

    QAction* MnuCopyTable = nullptr;
    QAction* MnuExportCsv = nullptr;
    RememberingFileDialog* ExportDlg = nullptr;

    /// Adds an item below the others, greyed like them when there is no batch line, with its
    /// shortcut working while the area has the focus.
    void AddTableItem(QAction* item);

    /// The menu as it shows at `position` (the area's viewport coordinates); the caller
    /// owns it. Public for tests and tools.
    QMenu* BuildMenu(const QPoint& position);

    /// Says `text` in the status bar for a few seconds.
    void Say(const QString& text);

    void MnuCopyTableClick();
    void MnuExportCsvClick();

private:
    void ShowMenu(const QPoint& position);
    /// The area's table; says so and gives false when it has no batch line.
    bool TakeTable(BatchTable& table);

    ResultArea& area_;
    QPlainTextEdit* memo_;
    QStatusBar* status_;
    std::vector<QAction*> items_;
};

/// The status text after `verb` (e.g. "已复制"/"Copied") took `rows` rows and skipped
/// `skipped` other lines: "已复制 3 行 / Copied 3 rows", with ", 2 other lines skipped" and
/// its Chinese when lines were skipped.
QString TableStatusText(const QString& chineseVerb, const QString& englishVerb, qsizetype rows,
                        qsizetype skipped);

} // namespace velomat
