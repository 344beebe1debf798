#include "ui/ULoadProgress.h"

#include <QFileInfo>
#include <QPushButton>
#include <algorithm>

namespace velomat {
namespace {

constexpr int kSteps = 1000;

} // namespace

TFrmLoadProgress::TFrmLoadProgress(const QString& path, QWidget* owner) : QProgressDialog(owner) {
    setObjectName(QStringLiteral("FrmLoadProgress"));
    setWindowTitle(QStringLiteral("装入Load"));
    setLabelText(QStringLiteral("正在装入Loading %1").arg(QFileInfo(path).fileName()));
    auto* cancel = new QPushButton(QStringLiteral("取消Cancel"), this);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    setCancelButton(cancel);
    // Modal over every window: nothing else may change while the area's content is replaced.
    setWindowModality(Qt::ApplicationModal);
    setAutoClose(true);
    setAutoReset(true);
    setRange(0, kSteps);
    setMinimumDuration(kShowAfterMs);
    setValue(0); // starts the clock of the minimum duration
}

WorkProgress TFrmLoadProgress::Reporter() {
    return [this](double done) {
        // Handles the window's own events once it shows, BtnCancel included.
        setValue(std::clamp(static_cast<int>(done * kSteps), 0, kSteps - 1));
        return !wasCanceled();
    };
}

} // namespace velomat
