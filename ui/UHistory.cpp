/*
 * Builds the history window over a HistoryKeeper: a table fed by HistoryModel, a row of buttons
 * that act on the selected rows, a note label, a notice label and a status bar. The keeper's
 * Changed signal reloads the model and its Said signal rereads the notice, so handlers that change
 * entries (Delete, Clear all) only call the keeper and let the signal redraw the table. Each
 * button handler runs inside Guarded, so an exception such as a failed CSV write goes to the error
 * guard. Selected rows become indices into the keeper's entries through the model, because the
 * table shows newest first while the keeper holds oldest first.
 */
#include "ui/UHistory.h"

#include "app/EventGuard.h"
#include "history/CompareGraph.h"
#include "history/HistoryTable.h"
#include "results/ResultErrors.h"
#include "results/ResultFile.h"
#include "ui/RememberingFileDialog.h"
#include "ui/UGraph.h"
#include "ui/UHistoryModel.h"
#include "ui/UHistoryStore.h"
#include "ui/WindowCaptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <set>

namespace velomat {
namespace {

// How long a status-bar message stays up, passed to showMessage in Say.
constexpr int kStatusMilliseconds = 5000;
// Fewest entries a comparison graph takes; with kMaxGraphRuns it bounds both BtnGraph's enabled
// state and the check in BtnGraphClick.
constexpr std::size_t kLeastCompared = 2;

// The captions that follow the interface language, by objectName().
constexpr CaptionText kCaptions[] = {
    {"BtnRestore", "恢复", "Restore"},
    {"BtnCopy", "复制", "Copy"},
    {"BtnExportCsv", "导出CSV…", "Export CSV…"},
    {"BtnDelete", "删除", "Delete"},
    {"BtnClearAll", "全部清除…", "Clear all…"},
    {"BtnGraph", "绘图比较…", "Graph…"},
    {"ChkLongestT", "画到最长的T", "To the longest T"},
    {"BtnClose", "关闭", "Close"},
};

// Number and noun: Count(1, "entry", "entries") gives "1 entry", Count(3, ...) gives "3 entries";
// zero takes the plural form.
QString Count(std::size_t n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

// One status text in both languages: EntriesText("已复制", "Copied", 2) gives "已复制 2 条记录 / Copied 2
// entries".
QString EntriesText(const QString& chineseVerb, const QString& englishVerb, std::size_t n) {
    return QStringLiteral("%1 %2 条记录 / %3 ").arg(chineseVerb).arg(n).arg(englishVerb) +
           Count(n, "entry", "entries");
}

// Commits only after every byte was written: a short write throws SaveStreamError, so Commit is
// never reached, and Guarded in the caller reports the error.
void WriteCsvFile(const QString& path, const std::string& bytes) {
    ResultFileWriter writer(path);
    const auto size = static_cast<qint64>(bytes.size());
    if (writer.Device().write(bytes.data(), size) != size)
        throw SaveStreamError();
    writer.Commit();
}

} // namespace

// Entries() may load the file and call Say before the connections below exist; ShowNotice reads
// the whole Notice(), so nothing said during loading is lost. model_ must exist (BuildLayout)
// before Show, and the buttons' state is set only after the model holds the rows.
TFrmHistory::TFrmHistory(HistoryKeeper& keeper, RememberingFileDialog* graphDialog, QWidget* owner)
    : QWidget(owner, Qt::Window), keeper_(keeper), graphDialog_(graphDialog) {
    setObjectName(QStringLiteral("FrmHistory"));
    setWindowTitle(QStringLiteral("历史记录History"));
    resize(1280, 480);
    BuildLayout();
    model_->Show(keeper_.Entries(), language_);
    ApplyCaptions();
    ShowNotice();
    UpdateButtons();
    connect(&keeper_, &HistoryKeeper::Changed, this, [this] { Refresh(); });
    connect(&keeper_, &HistoryKeeper::Said, this, [this] { ShowNotice(); });
}

TFrmHistory::~TFrmHistory() = default;

void TFrmHistory::BuildLayout() {
    // Each button gets its objectName before ApplyCaptions, which finds its caption by that name
    // in kCaptions.
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    LblNotice = new QLabel(this);
    LblNotice->setObjectName(QStringLiteral("LblNotice"));
    LblNotice->setWordWrap(true);
    LblDetail = new QLabel(this);
    LblDetail->setObjectName(QStringLiteral("LblDetail"));
    LblDetail->setWordWrap(true);
    LblDetail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    GridHistory = new QTableView(this);
    GridHistory->setObjectName(QStringLiteral("GridHistory"));
    model_ = new HistoryModel(this);
    GridHistory->setModel(model_);
    GridHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridHistory->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GridHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridHistory->setWordWrap(false);
    GridHistory->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GridHistory->horizontalHeader()->setStretchLastSection(true);
    // Wide enough for the texts the columns hold, measured once rather than row by row.
    const QFontMetrics metrics = GridHistory->fontMetrics();
    // Room for the cell's margins, which grow with the style's scale.
    const int padding = 2 * metrics.averageCharWidth();
    // Time column: a sample time text plus padding on both sides.
    GridHistory->setColumnWidth(
        0, metrics.horizontalAdvance(QStringLiteral("2025-12-13 14:07:32")) + 2 * padding);
    // Solve column: the longest solve text, a Solve All with every given.
    GridHistory->setColumnWidth(1, metrics.horizontalAdvance(QStringLiteral("求解全部 V0 Vt A T")) +
                                       padding);
    // Value columns: a long negative number in the number text the model produces.
    const int number = metrics.horizontalAdvance(QStringLiteral("-0.362892774092258")) + padding;
    // Columns 2 to 8 are the seven value quantities; column 9, the note, is the last section and
    // stretches.
    for (int column = 2; column < 9; ++column)
        GridHistory->setColumnWidth(column, number);

    BtnRestore = button("BtnRestore");
    BtnCopy = button("BtnCopy");
    BtnCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    BtnExportCsv = button("BtnExportCsv");
    BtnDelete = button("BtnDelete");
    BtnDelete->setShortcut(QKeySequence::Delete);
    BtnClearAll = button("BtnClearAll");
    BtnGraph = button("BtnGraph");
    ChkLongestT = new QCheckBox(this);
    ChkLongestT->setObjectName(QStringLiteral("ChkLongestT"));
    BtnClose = button("BtnClose");
    // Escape reaches Close, which only hides the window, so its selection and state survive the
    // next opening.
    BtnClose->setShortcut(QKeySequence(Qt::Key_Escape));
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    auto* buttons = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{
             BtnRestore, BtnCopy, BtnExportCsv, BtnDelete, BtnClearAll, BtnGraph, ChkLongestT})
        buttons->addWidget(control);
    buttons->addStretch(1);
    buttons->addWidget(BtnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 0);
    layout->addWidget(LblNotice);
    // Stretch factor 1: the table takes all spare height; the labels, buttons and status bar keep
    // their natural size.
    layout->addWidget(GridHistory, 1);
    layout->addWidget(LblDetail);
    layout->addLayout(buttons);
    layout->addWidget(StatusBar1);

    // Connects a button to a member handler with no arguments and no result, run inside Guarded.
    const auto wire = [this](QPushButton* b, void (TFrmHistory::*handler)()) {
        connect(b, &QPushButton::clicked, this,
                [this, handler] { Guarded([&] { (this->*handler)(); }); });
    };
    wire(BtnRestore, &TFrmHistory::BtnRestoreClick);
    wire(BtnCopy, &TFrmHistory::BtnCopyClick);
    wire(BtnExportCsv, &TFrmHistory::BtnExportCsvClick);
    wire(BtnDelete, &TFrmHistory::BtnDeleteClick);
    wire(BtnClearAll, &TFrmHistory::BtnClearAllClick);
    // Connected by hand because BtnGraphClick returns a TFrmGraph*, which does not fit wire's
    // handler type.
    connect(BtnGraph, &QPushButton::clicked, this,
            [this] { Guarded([this] { BtnGraphClick(); }); });
    // QWidget::hide is a member of the base, so it converts to wire's handler type.
    wire(BtnClose, &QWidget::hide);
    // An activated row restores it; BtnRestoreClick ignores it unless exactly one row is selected.
    connect(GridHistory, &QAbstractItemView::activated, this,
            [this] { Guarded([this] { BtnRestoreClick(); }); });
    connect(GridHistory->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateButtons(); });
    // The note of the row in focus in full: the table's last column may cut it short.
    connect(GridHistory->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { ShowDetail(); });
    // Tab moves from the table straight to Restore.
    setTabOrder(GridHistory, BtnRestore);
    GridHistory->installEventFilter(this);
}

// The table keeps Delete for itself: there it deletes the entries selected.
bool TFrmHistory::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the key so the table's own handling never sees Delete; every other
    // event goes on to the base class.
    if (watched == GridHistory && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Delete)) {
        Guarded([this] { BtnDeleteClick(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Show rather than Reset, because the model formats its texts in the new language; ShowDetail
// follows because the note text depends on the language too.
void TFrmHistory::SetLanguage(TextLanguage language) {
    language_ = language;
    model_->Show(keeper_.Entries(), language_);
    ApplyCaptions();
    UpdateButtons();
    ShowDetail();
}

// Tooltips are built after ApplyWindowCaptions so they carry the caption just set, for example
// "Copy (Ctrl+Shift+C)".
void TFrmHistory::ApplyCaptions() {
    ApplyWindowCaptions(this, kCaptions, language_);
    const bool chinese = language_ == TextLanguage::Chinese;
    GridHistory->setAccessibleName(chinese ? QStringLiteral("历史记录")
                                           : QStringLiteral("History"));
    LblNotice->setAccessibleName(chinese ? QStringLiteral("提示") : QStringLiteral("Notice"));
    LblDetail->setAccessibleName(chinese ? QStringLiteral("备注") : QStringLiteral("Note"));
    StatusBar1->setAccessibleName(chinese ? QStringLiteral("状态栏") : QStringLiteral("Status"));
    BtnCopy->setToolTip(BtnCopy->text() + QStringLiteral(" (Ctrl+Shift+C)"));
    BtnDelete->setToolTip(BtnDelete->text() + QStringLiteral(" (Del)"));
}

// Hidden when the keeper has said nothing, so the label takes no room above the table.
void TFrmHistory::ShowNotice() {
    LblNotice->setText(keeper_.Notice());
    LblNotice->setVisible(!keeper_.Notice().isEmpty());
}

// Runs on every Changed from the keeper. Reset keeps the model's language; the detail is reread
// because the current row may now hold another entry.
void TFrmHistory::Refresh() {
    model_->Reset(keeper_.Entries());
    UpdateButtons();
    ShowDetail();
}

// The note is the model's last column, read at the current row whichever column has focus; with no
// current index the label is cleared.
void TFrmHistory::ShowDetail() {
    const QModelIndex current = GridHistory->currentIndex();
    LblDetail->setText(
        current.isValid()
            ? model_->index(current.row(), model_->columnCount() - 1).data().toString()
            : QString());
}

// Restore needs exactly one row, Copy, Export and Delete at least one, Graph between
// kLeastCompared and kMaxGraphRuns; Clear all depends only on the keeper having entries, not on
// the selection.
void TFrmHistory::UpdateButtons() {
    const std::size_t selected = SelectedEntries().size();
    BtnRestore->setEnabled(selected == 1);
    BtnCopy->setEnabled(selected > 0);
    BtnExportCsv->setEnabled(selected > 0);
    BtnDelete->setEnabled(selected > 0);
    BtnClearAll->setEnabled(!keeper_.Entries().empty());
    BtnGraph->setEnabled(selected >= kLeastCompared && selected <= kMaxGraphRuns);
}

// selectedIndexes yields one index per cell, so a selected row appears once per column; the set
// drops the repeats and orders rows top first. With 5 entries and rows 0 and 2 selected, the
// result is {4, 2}: keeper indices, newest first.
std::vector<std::size_t> TFrmHistory::SelectedEntries() const {
    std::set<int> rows;
    for (const QModelIndex& index : GridHistory->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    std::vector<std::size_t> entries;
    for (const int row : rows)
        entries.push_back(model_->EntryIndex(row));
    return entries;
}

// Pointers into the keeper's vector: they hold only until the keeper next adds, removes or clears
// entries.
std::vector<const HistoryEntry*> TFrmHistory::SelectedPointers() const {
    std::vector<const HistoryEntry*> pointers;
    const std::span<const HistoryEntry> entries = keeper_.Entries();
    for (const std::size_t index : SelectedEntries())
        pointers.push_back(&entries[index]);
    return pointers;
}

void TFrmHistory::Say(const QString& text) {
    StatusBar1->showMessage(text, kStatusMilliseconds);
}

// Does nothing without a callback or unless exactly one row is selected. The entry is copied, so
// it stays valid even if OnRestore changes the keeper's entries.
void TFrmHistory::BtnRestoreClick() {
    const std::vector<std::size_t> selected = SelectedEntries();
    if (selected.size() != 1 || !OnRestore)
        return;
    const HistoryEntry entry = keeper_.Entries()[selected.front()];
    OnRestore(entry);
    Say(language_ == TextLanguage::Chinese ? QStringLiteral("已恢复") : QStringLiteral("Restored"));
}

// Puts both forms on the clipboard, tab-separated text and an HTML table, so the paste target
// picks the one it takes; the clipboard takes ownership of the QMimeData.
void TFrmHistory::BtnCopyClick() {
    const std::vector<const HistoryEntry*> entries = SelectedPointers();
    if (entries.empty())
        return;
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(HistoryTableText(entries, TableStyle::Tsv, language_)));
    data->setHtml(QString::fromStdString(HistoryTableHtml(entries, language_)));
    QApplication::clipboard()->setMimeData(data);
    Say(EntriesText(QStringLiteral("已复制"), QStringLiteral("Copied"), entries.size()));
}

void TFrmHistory::BtnExportCsvClick() {
    const std::vector<const HistoryEntry*> entries = SelectedPointers();
    if (entries.empty())
        return;
    if (ExportDlg == nullptr) // made at its first use: a file dialog takes long to make
        ExportDlg = new RememberingFileDialog(
            this, QStringLiteral("HistoryExportDlg"), QFileDialog::AcceptSave,
            {QStringLiteral("CSV (*.csv)")}, QStringLiteral("csv"));
    // An empty path ends the export with nothing written and nothing said.
    const QString path = ExportDlg->ConfirmedPath();
    if (path.isEmpty())
        return;
    // A write error throws out of here to Guarded, and the status message below is skipped.
    WriteCsvFile(path, HistoryTableText(entries, TableStyle::Csv, language_));
    Say(EntriesText(QStringLiteral("已导出"), QStringLiteral("Exported"), entries.size()));
}

void TFrmHistory::BtnDeleteClick() {
    const std::vector<std::size_t> selected = SelectedEntries();
    if (selected.empty())
        return;
    // The table is not touched here: Remove emits Changed, and Refresh redraws the rows and the
    // buttons.
    keeper_.Remove(selected);
    Say(EntriesText(QStringLiteral("已删除"), QStringLiteral("Deleted"), selected.size()));
}

// Asks with the current count; only Yes clears, and Changed again redraws the table.
void TFrmHistory::BtnClearAllClick() {
    const bool chinese = language_ == TextLanguage::Chinese;
    const auto answer = QMessageBox::question(
        this, QStringLiteral("历史记录History"),
        chinese ? QStringLiteral("清除全部 %1 条历史记录？").arg(keeper_.Entries().size())
                : QStringLiteral("Clear all %1 of the history?")
                      .arg(Count(keeper_.Entries().size(), "entry", "entries")));
    if (answer != QMessageBox::Yes)
        return;
    keeper_.Clear();
}

// The count is checked again because the method is public and may be called while the button is
// disabled. Entries without a solution are left out of the graph; when none remain, no window
// opens.
TFrmGraph* TFrmHistory::BtnGraphClick() {
    const std::vector<const HistoryEntry*> entries = SelectedPointers();
    const bool chinese = language_ == TextLanguage::Chinese;
    if (entries.size() < kLeastCompared || entries.size() > kMaxGraphRuns) {
        Say(chinese ? QStringLiteral("请选择 2 到 12 条记录")
                    : QStringLiteral("Select 2 to 12 entries"));
        return nullptr;
    }
    // With the box checked every run is drawn to the longest T of the selection, otherwise each to
    // its own T.
    CompareGraph graph = MakeCompareGraph(entries, ChkLongestT->isChecked() ? CompareEnd::LongestT
                                                                            : CompareEnd::OwnT);
    if (graph.table.rows.empty()) {
        Say(chinese ? QStringLiteral("所选记录都没有解")
                    : QStringLiteral("None of these entries has a solution"));
        return nullptr;
    }
    // The window has this form as parent; graphDialog_.data() is null if that dialog has been
    // destroyed.
    auto* window = new TFrmGraph(std::move(graph.table), graphDialog_.data(), this, language_,
                                 std::move(graph.names));
    window->show();
    // The window is shown first, then the status bar says how many entries were left out, for
    // example "3 entries without a solution not drawn".
    if (graph.leftOut > 0)
        Say(chinese ? QStringLiteral("%1 条记录没有解，未画").arg(graph.leftOut)
                    : Count(graph.leftOut, "entry", "entries") +
                          QStringLiteral(" without a solution not drawn"));
    return window;
}

} // namespace velomat
