#pragma once
// The history window: the problems solved, newest first, kept between runs
// (ui/UHistoryStore.h).
//
// A window of its own ("历史记录History", non-modal), opened from the context menu of the
// single page's boxes, from Solve All and with Ctrl+H on the single page. Its table
// (GridHistory, ui/UHistoryModel.h) selects whole rows, several at a time. On the selection:
//   BtnRestore    the one entry chosen back where it came from (OnRestore; Return or a double
//                 click on a row does the same);
//   BtnCopy       the entries as tab-separated text and an HTML table, as Copy Table does
//                 (history/HistoryTable.h; Ctrl+Shift+C);
//   BtnExportCsv  the entries to a CSV file chosen in ExportDlg, as Export CSV does;
//   BtnDelete     removes the entries (Delete);
//   BtnClearAll   removes every entry, after asking;
//   BtnGraph      2 to 12 entries in one graph window (history/CompareGraph.h), each to its
//                 own T or, with ChkLongestT, to the longest T of them.
// Captions and accessible names follow the interface language (SetLanguage); the window's
// title is fixed. LblDetail shows the note of the row in focus in full (a reason, or the
// second solution). LblNotice shows what the keeper had to say (skipped lines, a file it cannot
// write); the status bar says what a button did. Errors escape to the error guard.

#include "history/HistoryEntry.h"
#include "motion/TextLanguage.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableView;

namespace velomat {

class HistoryKeeper;
class HistoryModel;
class RememberingFileDialog;
class TFrmGraph;

class TFrmHistory : public QWidget {
    Q_OBJECT
public:
    /// The history of `keeper`; graphs are exported through `graphDialog` (GraphMenuItem's).
    TFrmHistory(HistoryKeeper& keeper, RememberingFileDialog* graphDialog, QWidget* owner);
    ~TFrmHistory() override;

    void SetLanguage(TextLanguage language);
    /// Puts an entry back (the main window's).
    std::function<void(const HistoryEntry&)> OnRestore;

    /// The indices (in the keeper's entries) of the rows selected, top row first.
    std::vector<std::size_t> SelectedEntries() const;

    QTableView* GridHistory = nullptr;
    QLabel* LblDetail = nullptr; ///< the note of the row in focus, in full
    QLabel* LblNotice = nullptr;
    QPushButton* BtnRestore = nullptr;
    QPushButton* BtnCopy = nullptr;
    QPushButton* BtnExportCsv = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnClearAll = nullptr;
    QPushButton* BtnGraph = nullptr;
    QCheckBox* ChkLongestT = nullptr;
    QPushButton* BtnClose = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    RememberingFileDialog* ExportDlg = nullptr; ///< made at the first Export CSV…

    void BtnRestoreClick();
    void BtnCopyClick();
    void BtnExportCsvClick();
    void BtnDeleteClick();
    void BtnClearAllClick();
    /// The graph window opened, or nullptr when the selection does not hold 2 to 12 entries.
    TFrmGraph* BtnGraphClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void ApplyCaptions();
    void ShowNotice();
    void Refresh();
    void ShowDetail();
    void UpdateButtons();
    void Say(const QString& text);
    std::vector<const HistoryEntry*> SelectedPointers() const;

    HistoryKeeper& keeper_;
    HistoryModel* model_ = nullptr;
    QPointer<RememberingFileDialog> graphDialog_;
    TextLanguage language_ = TextLanguage::Chinese;
};

} // namespace velomat
