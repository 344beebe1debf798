#include "ui/RememberingFileDialog.h"

#include <QDir>

namespace velomat {
namespace {

QStringList ResultFileFilters() {
    return {QStringLiteral("文本数据文件(*.txt)"), QStringLiteral("所有文件(*.*)")};
}

} // namespace

RememberingFileDialog::RememberingFileDialog(QWidget* parent, const QString& objectName,
                                             AcceptMode mode)
    : RememberingFileDialog(parent, objectName, mode, ResultFileFilters(), QStringLiteral("txt")) {}

RememberingFileDialog::RememberingFileDialog(QWidget* parent, const QString& objectName,
                                             AcceptMode mode, const QStringList& filters,
                                             const QString& defaultSuffix)
    : QFileDialog(parent) {
    setObjectName(objectName);
    setOption(DontUseNativeDialog);
    setOption(DontConfirmOverwrite);
    setAcceptMode(mode);
    setFileMode(AnyFile); // a name that does not exist is taken, also for opening
    setNameFilters(filters);
    setDefaultSuffix(defaultSuffix);
    lastFilter_ = filters.value(0);
}

QString RememberingFileDialog::ConfirmedPath() {
    if (exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

void RememberingFileDialog::setVisible(bool visible) {
    // Each showing starts from the last confirmed state, not from where a cancelled use left
    // the dialog.
    if (visible && !isVisible()) {
        selectNameFilter(lastFilter_);
        if (lastPath_.isEmpty()) {
            selectFile(QString());
        } else {
            setDirectory(QFileInfo(lastPath_).absolutePath());
            selectFile(lastPath_);
        }
    }
    QFileDialog::setVisible(visible);
}

void RememberingFileDialog::done(int result) {
    if (result == Accepted) {
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty())
            lastPath_ = QDir::cleanPath(chosen.front());
        lastFilter_ = selectedNameFilter();
    }
    QFileDialog::done(result);
}

} // namespace velomat
