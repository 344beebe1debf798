#pragma once
// What the Qt benchmarks of the main window watch while a batch run or a load goes on: the
// paints of the result area and how late an input-like event gets handled.

#include "ui/UMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cstdint>

namespace velomat::bench {

/// The sample motion (S0 = V0 = A = 1) from T1 0 in steps of 0.01 for `rows` rows.
inline void SetSampleRun(TFrmMain& window, std::int32_t rows) {
    window.EditS0->setText(QStringLiteral("1"));
    window.EditV0->setText(QStringLiteral("1"));
    window.EditA->setText(QStringLiteral("1"));
    window.EditT1->setText(QStringLiteral("0"));
    // Half a step beyond the last row: the truncated quotient is exactly `rows`.
    window.EditT2->setText(QString::number((rows + 0.5) * 0.01, 'g', 17));
    window.EditDeltaT->setText(QStringLiteral("0.01"));
}

/// While it lives: the largest gap between two paints of the area, when the first paint
/// showed lines the area did not hold at the start, and for an event posted every 50 ms (as
/// input would come) the largest wait between its posting and handling and the largest gap
/// between two of them handled (50 ms when nothing is late).
class AreaWatch : public QObject {
public:
    explicit AreaWatch(QPlainTextEdit* memo)
        : memo_(memo), blocks_(memo->document()->blockCount()) {
        memo_->viewport()->installEventFilter(this);
        clock_.start();
        probe_.setInterval(50);
        connect(&probe_, &QTimer::timeout, this, [this] {
            postedAt_ = clock_.nsecsElapsed();
            QCoreApplication::postEvent(this, new QEvent(kProbe));
        });
        probe_.start();
    }
    ~AreaWatch() override { memo_->viewport()->removeEventFilter(this); }
    AreaWatch(const AreaWatch&) = delete;
    AreaWatch& operator=(const AreaWatch&) = delete;

    /// Up to now: a run that ends long after the last paint counts that gap too.
    double MaxPaintGapMs() const {
        return std::max(maxPaintGap_, clock_.nsecsElapsed() - lastPaint_) / 1e6;
    }
    /// -1 when no paint showed new lines.
    double FirstLineMs() const { return firstLine_ < 0 ? -1 : firstLine_ / 1e6; }
    double MaxEventWaitMs() const { return maxWait_ / 1e6; }
    double MaxProbeGapMs() const { return maxProbeGap_ / 1e6; }
    int Paints() const { return paints_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const qint64 now = clock_.nsecsElapsed();
            maxPaintGap_ = std::max(maxPaintGap_, now - lastPaint_);
            lastPaint_ = now;
            ++paints_;
            if (firstLine_ < 0 && memo_->document()->blockCount() > blocks_)
                firstLine_ = now;
        }
        return false;
    }
    bool event(QEvent* event) override {
        if (event->type() != kProbe)
            return QObject::event(event);
        const qint64 now = clock_.nsecsElapsed();
        maxWait_ = std::max(maxWait_, now - postedAt_);
        if (lastProbe_ > 0)
            maxProbeGap_ = std::max(maxProbeGap_, now - lastProbe_);
        lastProbe_ = now;
        return true;
    }

private:
    static constexpr auto kProbe = static_cast<QEvent::Type>(QEvent::User + 7);
    QPlainTextEdit* memo_;
    int blocks_;
    QElapsedTimer clock_;
    QTimer probe_;
    qint64 lastPaint_ = 0;
    qint64 maxPaintGap_ = 0;
    qint64 firstLine_ = -1;
    qint64 postedAt_ = 0;
    qint64 maxWait_ = 0;
    qint64 lastProbe_ = 0;
    qint64 maxProbeGap_ = 0;
    int paints_ = 0;
};

} // namespace velomat::bench
