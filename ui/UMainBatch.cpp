#include "ui/UMain.h"
// The batch run: rows from T1 in steps of DeltaT, one line each into the result area, with
// window messages processed after every row, and the Stop button. The lines reach the area
// through a LineFeed, in one insertion per frame rather than one per row; whatever runs
// between two rows still finds every line appended so far in the area.
//
// Re-entrancy. Every control stays live during a run, so any handler may run between two
// rows; the loop therefore reads StepCount, the record and the series from the window at
// every row. Two of those handlers can take the series away from under it: the Sample button
// (which empties them and sets StepCount to 99) and a second run that fails for lack of
// memory after releasing them. ComputeRow refuses to write a row the series present cannot
// hold, and the run then ends as after Stop: its lines up to there stay, the flag is set, the
// bar is set to StepCount and the boxes are rewritten. Any other change a handler makes (a
// solver, a second run that completes or fails otherwise) the run simply goes on with.

#include "motion/Batch.h"
#include "results/LineFeed.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QProgressBar>
#include <algorithm>
#include <string>

namespace velomat {
namespace {

/// Moves the bar, a position outside its range taken as the nearer end: Qt's bar would keep
/// its old position instead (a second run inside a run can leave a StepCount below zero, or
/// a maximum below the row the outer run has reached).
void SetPosition(QProgressBar& bar, int position) {
    bar.setValue(std::clamp(position, bar.minimum(), bar.maximum()));
}

/// The rows of a run, from row 0 while i < StepCount, all read from the window at each row.
/// Ends early when Stop was clicked during a row, or when the series can no longer hold the
/// next row. Errors (overflow in a row, a full result area) end it where they happen.
void RunRows(const MotionRecord& record, BatchState& batch, LineFeed& feed, QProgressBar& bar) {
    std::string line;
    for (std::int32_t i = 0; i < batch.StepCount; ++i) {
        if (!ComputeRow(record, batch, i))
            return;
        const auto row = static_cast<std::size_t>(i);
        line.clear();
        AppendBatchLine(line, i, batch.TSeries[row], batch.VtSeries[row], batch.StSeries[row]);
        feed.AppendLine(line);
        if (i % 1000 == 0)
            SetPosition(bar, i);
        QCoreApplication::processEvents();
        if (batch.StopRequested)
            return;
    }
}

} // namespace

void TFrmMain::BtnComputeResultClick() {
    ReadValues();
    batch_.StepCount = ComputeStepCount(record_);
    if (batch_.StepCount <= 0)
        return;
    RecreateSeries(batch_, batch_.StepCount);
    if (ChkAutoClear->isChecked())
        results_->ClearArea();
    Prg->setValue(0);
    Prg->setMaximum(batch_.StepCount);
    batch_.StopRequested = false;
    {
        // Its end flushes the lines still queued, also when a row fails.
        LineFeed feed(*results_);
        RunRows(record_, batch_, feed, *Prg);
    }
    batch_.StopRequested = true;
    SetPosition(*Prg, batch_.StepCount);
    ShowValues();
}

void TFrmMain::BtnStopClick() {
    batch_.StopRequested = true;
}

} // namespace velomat
