#include "ui/UGraph.h"

#include "app/EventGuard.h"
#include "motion/AxisTicks.h"
#include "ui/RememberingFileDialog.h"
#include "ui/UGraphAxisTitle.h"
#include "ui/UGraphChart.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace velomat {
namespace {

constexpr int kStatusMilliseconds = 5000;
/// Ticks wanted on the time axis when all of it is shown (the full range ends on them).
constexpr int kFullTimeTicks = 6;
/// The least time shown, as a share of all of it: a million rows still fill a plot one by one.
constexpr long double kLeastShare = 1e-6L;
/// The least time shown, as a share of the times' size: below it, ticks 15 digits long could
/// no longer tell apart.
constexpr long double kLeastRelative = 1e-12L;

using Wide = long double;

/// `value` brought into [lo, hi]; lo when rounding has put hi below it.
Wide Within(Wide value, Wide lo, Wide hi) {
    return std::max(lo, std::min(value, hi));
}

QString Count(std::size_t n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

} // namespace

TFrmGraph::TFrmGraph(BatchTable table, RememberingFileDialog* exportDialog, QWidget* owner,
                     std::vector<std::string> runNames)
    : QWidget(owner, Qt::Window), data_(MakeGraphTable(std::move(table))),
      drawnRuns_(std::min(data_.RunCount(), kMaxGraphRuns)), dialog_(exportDialog) {
    data_.runNames = std::move(runNames);
    setObjectName(QStringLiteral("FrmGraph"));
    setWindowTitle(QStringLiteral("运动图像Motion Graph"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 640);

    ValueRange times;
    for (std::size_t run = 0; run < drawnRuns_; ++run)
        times.Take(RangeOf(data_.Run(run), &BatchRow::t));
    full_ = AxisRangeFor(times, 0, kFullTimeTicks);

    BuildLayout();
    ChartVt->ApplyPalette(palette());
    ChartSt->ApplyPalette(palette());
    ShowTime(full_);
    LblStatus->setText(StatusText());
}

TFrmGraph::~TFrmGraph() = default;

void TFrmGraph::BuildLayout() {
    Charts = new QWidget(this);
    Charts->setObjectName(QStringLiteral("Charts"));
    Charts->setAutoFillBackground(true);
    Charts->setBackgroundRole(QPalette::Base);
    ChartVt = new GraphChart(data_, drawnRuns_, &BatchRow::vt, Charts);
    ChartVt->setObjectName(QStringLiteral("ChartVt"));
    ChartVt->ShowTimeLabels(false);
    ChartVt->ShowLegend(drawnRuns_ > 1);
    ChartSt = new GraphChart(data_, drawnRuns_, &BatchRow::st, Charts);
    ChartSt->setObjectName(QStringLiteral("ChartSt"));
    TitleVt = new GraphAxisTitle(QStringLiteral("速度Vt(m/s)"), Charts);
    TitleVt->setObjectName(QStringLiteral("TitleVt"));
    TitleSt = new GraphAxisTitle(QStringLiteral("位置St(m)"), Charts);
    TitleSt->setObjectName(QStringLiteral("TitleSt"));
    auto* charts = new QGridLayout(Charts);
    charts->setContentsMargins(4, 0, 0, 0);
    charts->setSpacing(0);
    charts->addWidget(TitleVt, 0, 0);
    charts->addWidget(ChartVt, 0, 1);
    charts->addWidget(TitleSt, 1, 0);
    charts->addWidget(ChartSt, 1, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    LblStatus = new QLabel(StatusBar1);
    LblStatus->setObjectName(QStringLiteral("LblStatus"));
    StatusBar1->addWidget(LblStatus, 1);
    BtnReset = new QPushButton(QStringLiteral("重置Reset"), StatusBar1);
    BtnReset->setObjectName(QStringLiteral("BtnReset"));
    BtnReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    BtnReset->setToolTip(QStringLiteral("显示全部 / Show all (Ctrl+0)"));
    BtnExport = new QPushButton(QStringLiteral("导出Export…"), StatusBar1);
    BtnExport->setObjectName(QStringLiteral("BtnExport"));
    BtnExport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    BtnExport->setToolTip(
        QStringLiteral("保存为 PNG、SVG 或 PDF / Save as PNG, SVG or PDF (Ctrl+S)"));
    StatusBar1->addPermanentWidget(BtnReset);
    StatusBar1->addPermanentWidget(BtnExport);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Charts, 1);
    layout->addWidget(StatusBar1);

    connect(BtnReset, &QPushButton::clicked, this,
            [this] { Guarded([this] { BtnResetClick(); }); });
    connect(BtnExport, &QPushButton::clicked, this,
            [this] { Guarded([this] { BtnExportClick(); }); });
    ConnectChart(ChartVt);
    ConnectChart(ChartSt);
}

void TFrmGraph::ConnectChart(GraphChart* chart) {
    connect(chart, &GraphChart::ZoomRequested, this,
            [this](double factor, double anchor) { Guarded([&] { ZoomTime(factor, anchor); }); });
    connect(chart, &GraphChart::PanRequested, this,
            [this](double delta) { Guarded([&] { PanTime(delta); }); });
    connect(chart, &GraphChart::ResetRequested, this,
            [this] { Guarded([this] { BtnResetClick(); }); });
    connect(chart, &GraphChart::PlotChanged, this, [this] { Guarded([this] { AlignPlots(); }); });
}

void TFrmGraph::ShowTime(ValueRange time) {
    time_ = time;
    ChartVt->SetTimeRange(time.lo, time.hi);
    ChartSt->SetTimeRange(time.lo, time.hi);
}

void TFrmGraph::SetDetail(double detail) {
    ChartVt->SetDetail(detail);
    ChartSt->SetDetail(detail);
}

void TFrmGraph::ZoomTime(double factor, double anchor) {
    // Extended precision: the span of two doubles may exceed the largest double.
    const Wide lo = time_.lo;
    const Wide hi = time_.hi;
    const Wide fullSpan = Wide(full_.hi) - Wide(full_.lo);
    const Wide size = std::max(std::fabs(Wide(full_.lo)), std::fabs(Wide(full_.hi)));
    const Wide least = std::max(fullSpan * kLeastShare, size * kLeastRelative);
    const Wide span = std::min(std::max((hi - lo) * Wide(factor), least), fullSpan);
    const Wide at = Within(Wide(anchor), lo, hi);
    const Wide from = Within(at - (at - lo) / (hi - lo) * span, Wide(full_.lo), full_.hi - span);
    ShowTime({static_cast<double>(from), std::min(static_cast<double>(from + span), full_.hi)});
}

void TFrmGraph::PanTime(double delta) {
    const Wide span = Wide(time_.hi) - Wide(time_.lo);
    const Wide from = Within(Wide(time_.lo) + Wide(delta), Wide(full_.lo), full_.hi - span);
    ShowTime({static_cast<double>(from), std::min(static_cast<double>(from + span), full_.hi)});
}

void TFrmGraph::BtnResetClick() {
    ShowTime(full_);
}

void TFrmGraph::BtnExportClick() {
    if (dialog_.isNull())
        return;
    // The shared dialog shows over this window while it runs, then goes back to its owner.
    QWidget* owner = dialog_->parentWidget();
    const Qt::WindowFlags flags = dialog_->windowFlags();
    dialog_->setParent(this, flags);
    const auto giveBack = qScopeGuard([&] {
        if (!dialog_.isNull())
            dialog_->setParent(owner, flags);
    });
    dialog_->setDefaultSuffix(GraphFileSuffix(dialog_->LastFilter()));
    const QString path = dialog_->ConfirmedPath();
    if (path.isEmpty())
        return;
    WriteFile(path, GraphFileTypeOf(path, dialog_->LastFilter()));
    const QString name = QFileInfo(path).fileName();
    StatusBar1->showMessage(QStringLiteral("已导出 %1 / Exported %1").arg(name),
                            kStatusMilliseconds);
}

void TFrmGraph::WriteFile(const QString& path, GraphFileType type) {
    const double screen = devicePixelRatioF();
    // Curves reduced for the file's detail while it is drawn, then for the screen again.
    SetDetail(GraphFileDetail(type, screen));
    ShowTime(time_);
    const auto back = qScopeGuard([&] {
        SetDetail(0);
        ShowTime(time_);
    });
    WriteGraphFile(path, type, Charts->size(), screen, Charts->palette().color(QPalette::Base),
                   [this](QPainter& painter) { Charts->render(&painter); });
}

void TFrmGraph::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        ChartVt->ApplyPalette(palette());
        ChartSt->ApplyPalette(palette());
    }
}

bool TFrmGraph::event(QEvent* event) {
    const bool done = QWidget::event(event);
    // On a screen of another pixel ratio the curves are reduced for its pixels.
    if (event->type() == QEvent::ScreenChangeInternal)
        Guarded([this] { ShowTime(time_); });
    return done;
}

void TFrmGraph::AlignPlots() {
    const QRectF upper = ChartVt->PlotArea();
    const QRectF lower = ChartSt->PlotArea();
    if (upper.isEmpty() || lower.isEmpty())
        return;
    // Where each plot would be without the room added to line them up.
    const qreal upperLeft = upper.left() - ChartVt->ExtraLeft();
    const qreal lowerLeft = lower.left() - ChartSt->ExtraLeft();
    const qreal upperRight = ChartVt->ChartWidth() - upper.right() - ChartVt->ExtraRight();
    const qreal lowerRight = ChartSt->ChartWidth() - lower.right() - ChartSt->ExtraRight();
    const qreal left = std::max(upperLeft, lowerLeft);
    const qreal right = std::max(upperRight, lowerRight);
    const auto align = [](GraphChart* chart, qreal extraLeft, qreal extraRight) {
        // Margins are whole pixels: the plots line up to half a pixel.
        if (std::abs(extraLeft - chart->ExtraLeft()) >= 0.5 ||
            std::abs(extraRight - chart->ExtraRight()) >= 0.5)
            chart->SetExtraMargins(extraLeft, extraRight);
    };
    align(ChartVt, left - upperLeft, right - upperRight);
    align(ChartSt, left - lowerLeft, right - lowerRight);
}

QString TFrmGraph::StatusText() const {
    std::size_t rows = 0;
    for (std::size_t run = 0; run < drawnRuns_; ++run)
        rows += data_.Run(run).size();
    QString chinese = QStringLiteral("%1 行，%2 段").arg(rows).arg(drawnRuns_);
    QString english =
        Count(rows, "row", "rows") + QStringLiteral(", ") + Count(drawnRuns_, "run", "runs");
    if (drawnRuns_ < data_.RunCount()) {
        chinese +=
            QStringLiteral("（共 %1 段，只画前 %2 段）").arg(data_.RunCount()).arg(drawnRuns_);
        english += QStringLiteral(" (the first %1 of %2)").arg(drawnRuns_).arg(data_.RunCount());
    }
    if (data_.nonFiniteRows > 0) {
        chinese += QStringLiteral("；%1 行含 INF 或 NAN，未画").arg(data_.nonFiniteRows);
        english += QStringLiteral("; ") + Count(data_.nonFiniteRows, "row", "rows") +
                   QStringLiteral(" with INF or NAN not drawn");
    }
    if (data_.table.skippedLines > 0) {
        chinese += QStringLiteral("；跳过其他 %1 行").arg(data_.table.skippedLines);
        english += QStringLiteral("; ") +
                   Count(data_.table.skippedLines, "other line", "other lines") +
                   QStringLiteral(" skipped");
    }
    return chinese + QStringLiteral(" / ") + english;
}

} // namespace velomat
