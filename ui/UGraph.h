#pragma once
// The graph window: velocity and position over time of a batch table, one curve per run.
//
// A window of its own above the main window (non-modal, "运动图像Motion Graph"), opened on a
// snapshot of the result area's batch table (ui/UGraphMenu.h) that it keeps while it lives
// and frees when it is closed. Two charts (ui/UGraphChart.h) share the time axis: Vt against
// T ("速度Vt(m/s)") above, St against T ("位置St(m)") below, with a legend "第1段", "第2段" …
// ("Run 1", "Run 2" …) when there is more than one run; at most kMaxGraphRuns runs are drawn.
// Rows with INF or NAN are not drawn; the status line says how many rows and runs are drawn
// and what was left out. Every text but the title is in the interface language, set at the
// opening and whenever it changes; every control has an accessible name in it. The window
// opens at 800 x 640 logical pixels, or smaller to fit the screen's available area.
//
// The time axis is zoomed and panned by the charts' gestures and keys, never beyond all the
// rows; BtnReset ("重置"/"Reset", Ctrl+0) and a double click show all. BtnExport
// ("导出…"/"Export…", Ctrl+S) writes both charts as a PNG, SVG or PDF file
// (ui/UGraphExport.h) chosen in the export dialog shared by all graph windows; errors escape
// to the error guard, which reports them through ErrorBox. The window follows the palette
// (dark ones too).

#include "motion/GraphTable.h"
#include "motion/TextLanguage.h"
#include "ui/UGraphExport.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QStatusBar;

namespace velomat {

class GraphAxisTitle;
class GraphChart;
class RememberingFileDialog;

/// Runs drawn at most: beyond them a legend could not be read, and thousands of one-row runs
/// would take minutes to draw.
inline constexpr std::size_t kMaxGraphRuns = 12;

class TFrmGraph : public QWidget {
    Q_OBJECT
public:
    /// A graph of `table`, taken over; files are chosen in `exportDialog`, which must be one
    /// of RememberingFileDialog's with GraphFileFilters(). The window belongs to `owner`. The
    /// legend and tooltips name the runs by `runNames` (GraphTable::runNames) when given.
    TFrmGraph(BatchTable table, RememberingFileDialog* exportDialog, QWidget* owner,
              TextLanguage language = TextLanguage::Chinese,
              std::vector<std::string> runNames = {});
    ~TFrmGraph() override;

    QWidget* Charts = nullptr; ///< both charts with their titles: what an export draws
    GraphChart* ChartVt = nullptr;
    GraphChart* ChartSt = nullptr;
    GraphAxisTitle* TitleVt = nullptr; ///< "速度Vt(m/s)"
    GraphAxisTitle* TitleSt = nullptr; ///< "位置St(m)"
    QStatusBar* StatusBar1 = nullptr;
    QLabel* LblStatus = nullptr;
    QPushButton* BtnReset = nullptr;
    QPushButton* BtnExport = nullptr;

    /// The rows drawn from, and the time shown now and in all.
    const GraphTable& Data() const { return data_; }
    ValueRange TimeRange() const { return time_; }
    ValueRange FullTimeRange() const { return full_; }

    /// Every text but the title in `language`.
    void SetLanguage(TextLanguage language);
    TextLanguage Language() const { return language_; }

    /// Shows `factor` times the time shown now (below 1: less), the place at `anchor` (a share
    /// of the time shown: 0 its start, 1 its end) staying in place.
    void ZoomTime(double factor, double anchor);
    /// Moves the time shown by `share` of it (negative: to earlier times).
    void PanTime(double share);
    void BtnResetClick();
    void BtnExportClick();
    /// Writes both charts as a file of `type` at `path`.
    void WriteFile(const QString& path, GraphFileType type);

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildLayout();
    /// The opening size, made smaller where the screen's available area is.
    void FitOnScreen();
    void ConnectChart(GraphChart* chart);
    void ShowTime(ValueRange time);
    /// 0: the screen's pixel ratio.
    void SetDetail(double detail);
    void AlignPlots();
    QString StatusText() const;

    GraphTable data_;
    std::size_t drawnRuns_ = 0;
    ValueRange full_;
    ValueRange time_;
    QPointer<RememberingFileDialog> dialog_;
    TextLanguage language_;
};

} // namespace velomat
