#pragma once
// The main window: both tab pages, the menu, the status bar and every handler.
//
// Each control's member name is also its objectName(). The handlers are spread over files
// by concern: UMain.cpp (construction, showing, closing, record <-> boxes), UMainLayout.cpp
// (layout and wiring), UMainSolvers.cpp, UMainBatch.cpp, UMainResults.cpp, UMainLanguage.cpp,
// UMainHelp.cpp. Handlers let their errors escape: every one is connected through the error
// guard (app/EventGuard.h), which reports an error once through ErrorBox. OpenDlg and SaveDlg
// are RememberingFileDialogs (ui/RememberingFileDialog.h).

#include "history/HistoryEntry.h"
#include "motion/BatchState.h"
#include "motion/MotionRecord.h"
#include "motion/TextLanguage.h"
#include "results/ResultArea.h"
#include "settings/Uinidatas.h"
#include "ui/RememberingFileDialog.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QGroupBox;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QPlainTextEdit;

namespace velomat {

class HistoryKeeper;
class MemoTableMenu;
class TFrmHistory;
class TFrmSolve;

/// The end of the run and batch runs: closing the window (MnuExit, the close button, the
/// system menu, the keyboard) asks nothing and cannot be refused. It does not close or hide
/// the window; it asks the message loop to end (VelomatApplication::RequestEnd), and the loop
/// ends only when the outermost event handler then running has returned. A batch handler
/// that pumps events with QCoreApplication::processEvents() therefore needs nothing special:
/// when the window is closed during the run, the run goes on to its last row or its Stop with
/// the window shown and usable, and the program ends right after the handler returns (after
/// its error report, if it fails). It must not call quit() or exit() itself.
/// VelomatApplication::EndRequested() tells whether an end is pending, should a handler want
/// to know.
class TFrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TFrmMain(QWidget* owner = nullptr);
    ~TFrmMain() override;

    // Controls and components, in layout order.
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel0 = nullptr; ///< "就绪"
    QLabel* StatusPanel1 = nullptr; ///< the notice
    QMenuBar* MainMnu = nullptr;
    QMenu* MnuFile = nullptr;
    QAction* MnuExit = nullptr;
    QMenu* MnuSet = nullptr;
    QAction* MnuChinese = nullptr;
    QAction* MnuEnglish = nullptr;
    QMenu* MnuHelp = nullptr;
    QAction* MnuContent = nullptr;
    QAction* MnuWeb = nullptr;
    QAction* MnuPhone = nullptr;
    QAction* N1 = nullptr;
    QAction* MnuAbout = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* LblS0 = nullptr;
    QLabel* LblV0 = nullptr;
    QLabel* LblA = nullptr;
    QLabel* LblT = nullptr;
    QLabel* LblVt = nullptr;
    QLabel* LblSt = nullptr;
    QLineEdit* EditS0 = nullptr;
    QLineEdit* EditV0 = nullptr;
    QLineEdit* EditA = nullptr;
    QLineEdit* EditT = nullptr;
    QLineEdit* EditVt = nullptr;
    QLineEdit* EditSt = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* LblT1 = nullptr;
    QLineEdit* EditT1 = nullptr;
    QLabel* LblT2 = nullptr;
    QLineEdit* EditT2 = nullptr;
    QLabel* LblDeltaT = nullptr;
    QLineEdit* EditDeltaT = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QLabel* LblResult = nullptr;
    QPushButton* BtnComputerVtSt = nullptr;
    QPushButton* BitBtnSample = nullptr;
    QPushButton* BtnComputerS0 = nullptr;
    QPushButton* BtnComputerV0 = nullptr;
    QPushButton* BtnComputerA = nullptr;
    QPushButton* BtnComputerT = nullptr;
    QCheckBox* ChkAutoClear = nullptr;
    QPushButton* BtnComputeResult = nullptr;
    QProgressBar* Prg = nullptr;
    QPushButton* BtnStop = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* BtnClear = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnLoad = nullptr;
    RememberingFileDialog* OpenDlg = nullptr;
    RememberingFileDialog* SaveDlg = nullptr;
    /// The result area's context menu with its table items (ui/MemoTableMenu.h).
    MemoTableMenu* MemoMenu = nullptr;

    /// Read-only views of the window's data, for tests and tools.
    const MotionRecord& Record() const { return record_; }
    const BatchState& Batch() const { return batch_; }
    const TIniDatas& Settings() const { return *settings_; }
    ResultArea& Results() { return *results_; }
    /// The Solve All window, once it has been opened (ui/USolve.h); nullptr before.
    TFrmSolve* SolveWindow() const { return frmSolve_.get(); }
    /// The history of solved problems (ui/UHistoryStore.h) and its window, once it has been
    /// opened (ui/UHistory.h); nullptr before.
    HistoryKeeper& History() const { return *history_; }
    TFrmHistory* HistoryWindow() const;
    /// Puts an entry of the history back: a page solve into the six boxes, a Solve All into
    /// the Solve All window (its givens into the boxes, its ticks, and solved again).
    void RestoreEntry(const HistoryEntry& entry);
    /// Loads the result file `path` into the result area as the load button does once the
    /// file is chosen, showing the load's progress while it takes longer than a moment.
    void LoadResults(const QString& path);

public slots:
    void MnuExitClick();
    void MnuPhoneClick();
    void MnuAboutClick();
    void MnuContentClick();
    void MnuWebClick();
    void MnuSetClick();
    void MnuEnglishClick();
    void MnuChineseClick();
    void FormShow();
    void BtnComputerVtStClick();
    void BitBtnSampleClick();
    void BtnComputerS0Click();
    void BtnComputerV0Click();
    void BtnComputerAClick();
    void BtnComputerTClick();
    void BtnComputeResultClick();
    void BtnStopClick();
    void BtnClearClick();
    void BtnSaveClick();
    void BtnLoadClick();
    /// Opens the Solve All window on the single page's boxes (their context menu's item
    /// MnuSolveAll, and Ctrl+Shift+S while the single page is in front).
    void MnuSolveAllClick();
    /// Opens the history window (the boxes' context menu item MnuHistory, Ctrl+H while the
    /// single page is in front, and Solve All's BtnHistory).
    void MnuHistoryClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void BuildWindow();
    void BuildMenu();
    void BuildStatusBar(QWidget* client);
    void BuildSinglePage();
    void BuildBatchPage();
    void BuildDialogs();
    void SetTabOrders();
    void SetAccessibleNames();
    void ConnectHandlers();
    void ConnectMenu();
    void ConnectSolveAll();
    void ShowBoxMenu(QLineEdit* box, const QPoint& at);
    /// A shortcut of the window that works only while the single page is in front.
    void AddSinglePageShortcut(const QKeySequence& key, const QString& name,
                               void (TFrmMain::*handler)());
    void ConnectHistory();
    /// The Solve All window, created and connected at its first use.
    void CreateSolveWindow();
    /// The page solve just done, as an entry of the history.
    void RecordPageSolve(HistorySolve solve);
    /// Runs the Solve All window modally, the history window above it meanwhile.
    void ExecSolveAll();
    /// Makes `owner` the history window's owner, keeping it shown where it was.
    void GiveHistoryTo(QWidget* owner);
    TextLanguage Language() const;
    std::function<void()> Guard(void (TFrmMain::*handler)());
    void ApplyChineseTexts();
    void ApplyEnglishTexts();
    void LoadSample();
    void ShowValues();
    void ReadValues();
    /// The nine edit boxes in record order (S0, V0, St, Vt, T, A, T1, T2, DeltaT).
    std::array<QLineEdit*, 9> RecordBoxes() const;
    void CentreOnScreen();

    bool centred_ = false;
    std::unique_ptr<ResultArea> results_;
    MotionRecord record_;
    BatchState batch_;
    // The settings object lives inside the window, constructed once the controls exist and
    // destroyed (which saves it) as the first step of the window's destruction.
    std::optional<TIniDatas> settings_;
    // Created when first opened, kept with its ticks until the window goes.
    std::unique_ptr<TFrmSolve> frmSolve_;
    HistoryKeeper* history_ = nullptr;
    QPointer<TFrmHistory> frmHistory_;
    bool restoring_ = false; ///< a Solve All of a restored entry is not a new entry
};

} // namespace velomat
