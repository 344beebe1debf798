/*
 * Builds the graph window around two GraphChart views that always show the same time range. The
 * constructor turns the batch table into a GraphTable, measures the full time span of the drawn
 * runs, builds the widgets, then shows all of it and sets the texts. Every change of time, whether
 * from chart gestures, the buttons or a screen change, ends in ShowTime, which stores time_ and
 * hands the range to both charts so they cannot drift apart. Chart signals and button clicks run
 * inside Guarded. Whenever a chart's plot moves, AlignPlots pads the margins so both plots share
 * their left and right edges.
 */
#include "ui/UGraph.h"

#include "app/EventGuard.h"
#include "motion/AxisScale.h"
#include "motion/AxisTicks.h"
#include "ui/RememberingFileDialog.h"
#include "ui/ScreenFit.h"
#include "ui/UGraphAxisTitle.h"
#include "ui/UGraphChart.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace velomat {
namespace {

// How long the "Exported …" message stays in the status bar before it clears itself.
constexpr int kStatusMilliseconds = 5000;
/// Ticks wanted on the time axis when all of it is shown (the full range ends on them).
constexpr int kFullTimeTicks = 6;
constexpr QSize kOpeningSize(800, 640);

bool IsChinese(TextLanguage language) {
    return language == TextLanguage::Chinese;
}

// Number and noun in one text, singular only for exactly 1: Count(1, "row", "rows") gives "1 row",
// and Count(0, …) gives "0 rows".
QString Count(std::size_t n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

} // namespace

// The initialiser list follows the member order, so drawnRuns_ reads data_ after it is built; a
// table of 20 runs draws 12.
TFrmGraph::TFrmGraph(BatchTable table, RememberingFileDialog* exportDialog, QWidget* owner,
                     TextLanguage language, std::vector<std::string> runNames)
    : QWidget(owner, Qt::Window), data_(MakeGraphTable(std::move(table))),
      drawnRuns_(std::min(data_.RunCount(), kMaxGraphRuns)), dialog_(exportDialog),
      language_(language) {
    // Set before BuildLayout, because each chart names its curves from runNames while it is being
    // constructed.
    data_.runNames = std::move(runNames);
    setObjectName(QStringLiteral("FrmGraph"));
    setWindowTitle(QStringLiteral("运动图像Motion Graph"));
    setAttribute(Qt::WA_DeleteOnClose);
    FitOnScreen();

    // Only the drawn runs set the full range, so the zoom and pan limits ignore runs left out of
    // the graph.
    ValueRange times;
    for (std::size_t run = 0; run < drawnRuns_; ++run)
        times.Take(RangeOf(data_.Run(run), &BatchRow::t));
    full_ = AxisRangeFor(times, 0, kFullTimeTicks);

    // BuildLayout must come first: ApplyPalette, ShowTime and SetLanguage all reach into the
    // charts it creates.
    BuildLayout();
    ChartVt->ApplyPalette(palette());
    ChartSt->ApplyPalette(palette());
    // Shows everything at the opening; later zooms and pans are bounded by full_.
    ShowTime(full_);
    SetLanguage(language_);
}

void TFrmGraph::FitOnScreen() {
    // Measured against the owner's screen when there is an owner, otherwise the window's own;
    // BoundedToScreen keeps 800 x 640 or shrinks it to fit.
    const QScreen* on = parentWidget() != nullptr ? parentWidget()->screen() : screen();
    resize(BoundedToScreen(kOpeningSize, on));
}

void TFrmGraph::SetLanguage(TextLanguage language) {
    language_ = language;
    const bool chinese = IsChinese(language);
    const QString vt = chinese ? QStringLiteral("速度Vt(m/s)") : QStringLiteral("Speed Vt(m/s)");
    const QString st = chinese ? QStringLiteral("位置St(m)") : QStringLiteral("Position St(m)");
    TitleVt->SetText(vt);
    TitleSt->SetText(st);
    // Both the view and its viewport carry the name, so assistive tools find it whichever of the
    // two they reach.
    for (auto [chart, name] : {std::pair{ChartVt, vt}, std::pair{ChartSt, st}}) {
        chart->setAccessibleName(name);
        chart->viewport()->setAccessibleName(name);
    }
    ChartVt->SetLanguage(language);
    ChartSt->SetLanguage(language);
    BtnReset->setText(chinese ? QStringLiteral("重置") : QStringLiteral("Reset"));
    BtnReset->setToolTip(chinese ? QStringLiteral("显示全部 (Ctrl+0)")
                                 : QStringLiteral("Show all (Ctrl+0)"));
    BtnExport->setText(chinese ? QStringLiteral("导出…") : QStringLiteral("Export…"));
    // After the texts: a button's text sets its shortcut to the text's mnemonic.
    BtnReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    BtnExport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    BtnExport->setToolTip(chinese ? QStringLiteral("保存为 PNG、SVG 或 PDF (Ctrl+S)")
                                  : QStringLiteral("Save as PNG, SVG or PDF (Ctrl+S)"));
    StatusBar1->setAccessibleName(chinese ? QStringLiteral("状态") : QStringLiteral("Status"));
    // The status text is built in the current language, so it is rebuilt on every language change.
    LblStatus->setText(StatusText());
}

TFrmGraph::~TFrmGraph() = default;

void TFrmGraph::BuildLayout() {
    Charts = new QWidget(this);
    Charts->setObjectName(QStringLiteral("Charts"));
    Charts->setAutoFillBackground(true);
    Charts->setBackgroundRole(QPalette::Base);
    // Titles take column 0 and charts column 1 of one grid, so both charts start at the same x
    // before AlignPlots lines up the plots themselves.
    ChartVt = new GraphChart(data_, drawnRuns_, &BatchRow::vt, Charts);
    ChartVt->setObjectName(QStringLiteral("ChartVt"));
    // Only the lower chart labels the shared time axis; the legend appears on the upper chart, and
    // only when several runs are drawn.
    ChartVt->ShowTimeLabels(false);
    ChartVt->ShowLegend(drawnRuns_ > 1);
    ChartSt = new GraphChart(data_, drawnRuns_, &BatchRow::st, Charts);
    ChartSt->setObjectName(QStringLiteral("ChartSt"));
    TitleVt = new GraphAxisTitle(QString(), Charts);
    TitleVt->setObjectName(QStringLiteral("TitleVt"));
    TitleSt = new GraphAxisTitle(QString(), Charts);
    TitleSt->setObjectName(QStringLiteral("TitleSt"));
    auto* charts = new QGridLayout(Charts);
    charts->setContentsMargins(4, 0, 0, 0);
    charts->setSpacing(0);
    charts->addWidget(TitleVt, 0, 0);
    charts->addWidget(ChartVt, 0, 1);
    charts->addWidget(TitleSt, 1, 0);
    charts->addWidget(ChartSt, 1, 1);

    // The label stretches across the bar and the two buttons sit at its right as permanent
    // widgets, so showMessage covers the label but not the buttons.
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    LblStatus = new QLabel(StatusBar1);
    LblStatus->setObjectName(QStringLiteral("LblStatus"));
    StatusBar1->addWidget(LblStatus, 1);
    BtnReset = new QPushButton(StatusBar1);
    BtnReset->setObjectName(QStringLiteral("BtnReset"));
    BtnExport = new QPushButton(StatusBar1);
    BtnExport->setObjectName(QStringLiteral("BtnExport"));
    StatusBar1->addPermanentWidget(BtnReset);
    StatusBar1->addPermanentWidget(BtnExport);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Charts, 1);
    layout->addWidget(StatusBar1);

    // Clicks run inside Guarded, so an exception in a handler goes to the error guard rather than
    // out through Qt's signal call.
    connect(BtnReset, &QPushButton::clicked, this,
            [this] { Guarded([this] { BtnResetClick(); }); });
    connect(BtnExport, &QPushButton::clicked, this,
            [this] { Guarded([this] { BtnExportClick(); }); });
    ConnectChart(ChartVt);
    ConnectChart(ChartSt);
}

void TFrmGraph::ConnectChart(GraphChart* chart) {
    // Both charts send the same requests to this window, so a gesture on either chart moves both.
    connect(chart, &GraphChart::ZoomRequested, this,
            [this](double factor, double anchor) { Guarded([&] { ZoomTime(factor, anchor); }); });
    connect(chart, &GraphChart::PanRequested, this,
            [this](double delta) { Guarded([&] { PanTime(delta); }); });
    connect(chart, &GraphChart::ResetRequested, this,
            [this] { Guarded([this] { BtnResetClick(); }); });
    // Every move of a plot area triggers a realignment; AlignPlots explains why this settles.
    connect(chart, &GraphChart::PlotChanged, this, [this] { Guarded([this] { AlignPlots(); }); });
}

// The one place that changes the time shown. Calling it with time_ itself makes both charts reduce
// and redraw their curves again.
void TFrmGraph::ShowTime(ValueRange time) {
    time_ = time;
    ChartVt->SetTimeRange(time.lo, time.hi);
    ChartSt->SetTimeRange(time.lo, time.hi);
}

void TFrmGraph::SetDetail(double detail) {
    // The charts read this at their next reduction, which is why callers follow it with ShowTime.
    ChartVt->SetDetail(detail);
    ChartSt->SetDetail(detail);
}

void TFrmGraph::ZoomTime(double factor, double anchor) {
    // ZoomRange is given full_ as its limit. Example: factor 0.8 with anchor 0.5 turns 0–10 s into
    // 1–9 s, keeping 5 s mid-plot, unless full_ cuts it.
    ShowTime(ZoomRange(time_, full_, factor, anchor));
}

void TFrmGraph::PanTime(double share) {
    // Example: a share of 0.1 on 2–6 s shows 2.4–6.4 s, as far as full_ allows.
    ShowTime(PanRange(time_, full_, share));
}

void TFrmGraph::BtnResetClick() {
    ShowTime(full_);
}

void TFrmGraph::BtnExportClick() {
    // dialog_ is a QPointer, so once the shared dialog is destroyed, export does nothing.
    if (dialog_.isNull())
        return;
    // The shared dialog shows over this window while it runs, then goes back to its owner.
    QWidget* owner = dialog_->parentWidget();
    const Qt::WindowFlags flags = dialog_->windowFlags();
    // The old window flags go along with setParent, so the dialog stays a dialog window under its
    // new parent.
    dialog_->setParent(this, flags);
    // The guard hands the dialog back even when an exception leaves this function, so other graph
    // windows keep their shared dialog.
    const auto giveBack = qScopeGuard([&] {
        if (!dialog_.isNull())
            dialog_->setParent(owner, flags);
    });
    // The suffix follows the filter last chosen, so a name typed without one gets that type's
    // ending.
    dialog_->setDefaultSuffix(GraphFileSuffix(dialog_->LastFilter()));
    const QString path = dialog_->ConfirmedPath();
    // An empty path means no file was confirmed, and nothing is written.
    if (path.isEmpty())
        return;
    // The type comes from the path and the last filter; the message then shows the file name
    // without its folders.
    WriteFile(path, GraphFileTypeOf(path, dialog_->LastFilter()));
    const QString name = QFileInfo(path).fileName();
    StatusBar1->showMessage(
        (IsChinese(language_) ? QStringLiteral("已导出 %1") : QStringLiteral("Exported %1"))
            .arg(name),
        kStatusMilliseconds);
}

void TFrmGraph::WriteFile(const QString& path, GraphFileType type) {
    // The screen's pixel ratio, passed on so the file's detail and pixel size can be worked out
    // from it.
    const double screen = devicePixelRatioF();
    // Curves reduced for the file's detail while it is drawn, then for the screen again.
    SetDetail(GraphFileDetail(type, screen));
    // ShowTime makes both charts reduce again at the file's detail before anything is rendered.
    ShowTime(time_);
    // The guard restores screen detail and redraws even if writing throws.
    const auto back = qScopeGuard([&] {
        SetDetail(0);
        ShowTime(time_);
    });
    // Charts is drawn at its current logical size on its Base colour through the callback, so the
    // file matches the window's layout, titles included.
    WriteGraphFile(path, type, Charts->size(), screen, Charts->palette().color(QPalette::Base),
                   [this](QPainter& painter) { Charts->render(&painter); });
}

void TFrmGraph::changeEvent(QEvent* event) {
    // ApplyPalette sets explicit colours on the charts, so without this a palette change, such as
    // a switch to a dark theme, would not reach them.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        ChartVt->ApplyPalette(palette());
        ChartSt->ApplyPalette(palette());
    }
}

bool TFrmGraph::event(QEvent* event) {
    // The base class handles the event first, and its result is returned unchanged.
    const bool done = QWidget::event(event);
    // On a screen of another pixel ratio the curves are reduced for its pixels.
    if (event->type() == QEvent::ScreenChangeInternal)
        Guarded([this] { ShowTime(time_); });
    return done;
}

void TFrmGraph::AlignPlots() {
    const QRectF upper = ChartVt->PlotArea();
    const QRectF lower = ChartSt->PlotArea();
    // Before the first layout a plot area is empty, and nothing is aligned.
    if (upper.isEmpty() || lower.isEmpty())
        return;
    // Where each plot would be without the room added to line them up.
    const qreal upperLeft = upper.left() - ChartVt->ExtraLeft();
    const qreal lowerLeft = lower.left() - ChartSt->ExtraLeft();
    const qreal upperRight = ChartVt->ChartWidth() - upper.right() - ChartVt->ExtraRight();
    const qreal lowerRight = ChartSt->ChartWidth() - lower.right() - ChartSt->ExtraRight();
    // Example: plots 50 and 38 pixels from the left with no padding give left = 50, so the upper
    // chart gets 0 extra and the lower 12, and both plots start at 50.
    const qreal left = std::max(upperLeft, lowerLeft);
    const qreal right = std::max(upperRight, lowerRight);
    const auto align = [](GraphChart* chart, qreal extraLeft, qreal extraRight) {
        // Margins are whole pixels: the plots line up to half a pixel.
        if (std::abs(extraLeft - chart->ExtraLeft()) >= 0.5 ||
            std::abs(extraRight - chart->ExtraRight()) >= 0.5)
            chart->SetExtraMargins(extraLeft, extraRight);
    };
    // SetExtraMargins moves the plot, which emits PlotChanged and calls AlignPlots again. On that
    // pass the padding already matches within half a pixel, nothing is set, and the loop ends.
    align(ChartVt, left - upperLeft, right - upperRight);
    align(ChartSt, left - lowerLeft, right - lowerRight);
}

QString TFrmGraph::StatusText() const {
    // Rows are counted over the drawn runs only. Example: a table of 15 runs draws 12, giving "N
    // rows, 12 runs (the first 12 of 15)".
    std::size_t rows = 0;
    for (std::size_t run = 0; run < drawnRuns_; ++run)
        rows += data_.Run(run).size();
    if (IsChinese(language_)) {
        QString chinese = QStringLiteral("%1 行，%2 段").arg(rows).arg(drawnRuns_);
        if (drawnRuns_ < data_.RunCount())
            chinese +=
                QStringLiteral("（共 %1 段，只画前 %2 段）").arg(data_.RunCount()).arg(drawnRuns_);
        // Non-finite rows and skipped lines come from the table and are named only when there are
        // any.
        if (data_.nonFiniteRows > 0)
            chinese += QStringLiteral("；%1 行含 INF 或 NAN，未画").arg(data_.nonFiniteRows);
        if (data_.table.skippedLines > 0)
            chinese += QStringLiteral("；跳过其他 %1 行").arg(data_.table.skippedLines);
        return chinese;
    }
    QString english =
        Count(rows, "row", "rows") + QStringLiteral(", ") + Count(drawnRuns_, "run", "runs");
    if (drawnRuns_ < data_.RunCount())
        english += QStringLiteral(" (the first %1 of %2)").arg(drawnRuns_).arg(data_.RunCount());
    if (data_.nonFiniteRows > 0)
        english += QStringLiteral("; ") + Count(data_.nonFiniteRows, "row", "rows") +
                   QStringLiteral(" with INF or NAN not drawn");
    if (data_.table.skippedLines > 0)
        english += QStringLiteral("; ") +
                   Count(data_.table.skippedLines, "other line", "other lines") +
                   QStringLiteral(" skipped");
    return english;
}

} // namespace velomat
