#include "ui/RememberingFileDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>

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
    // After the dialog's own handling of the choice, which sets the patterns "*.*".
    // selectNameFilter() changes the entry first and applies its patterns after: the queued
    // call comes after both.
    if (auto* types = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        connect(types, &QComboBox::activated, this, &RememberingFileDialog::ApplyNameFilter);
        connect(types, &QComboBox::currentIndexChanged, this,
                &RememberingFileDialog::ApplyNameFilter, Qt::QueuedConnection);
    }
}

void RememberingFileDialog::ApplyNameFilter() {
    // "*.*" matches only names with a dot in Qt's model; on the desktop it means every file.
    if (!selectedNameFilter().contains(QStringLiteral("(*.*)")))
        return;
    if (auto* model = findChild<QFileSystemModel*>())
        model->setNameFilters({QStringLiteral("*")});
}

QString RememberingFileDialog::PathAsChosen() const {
    const QString path = selectedFiles().value(0);
    if (acceptMode() != AcceptOpen || defaultSuffix().isEmpty() || path.isEmpty())
        return path;
    const QString suffix = QLatin1Char('.') + defaultSuffix();
    const auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed =
        name != nullptr ? QFileInfo(name->text().trimmed()).fileName() : QString();
    const bool suffixAdded = !typed.isEmpty() && QFileInfo(path).fileName() == typed + suffix;
    if (!suffixAdded)
        return path;
    const QString asTyped = path.chopped(suffix.size());
    return QFileInfo(asTyped).isFile() ? asTyped : path;
}

void RememberingFileDialog::AskBeforeReplacing(const QString& title, const QString& name) {
    setOption(DontConfirmOverwrite, false);
    setWindowTitle(title);
    suggestedName_ = name;
}

QString RememberingFileDialog::ConfirmedPath() {
    if (exec() != QDialog::Accepted)
        return {};
    return chosenPath_;
}

void RememberingFileDialog::setVisible(bool visible) {
    // Each showing starts from the last confirmed state, not from where a cancelled use left
    // the dialog.
    if (visible && !isVisible()) {
        selectNameFilter(lastFilter_);
        ApplyNameFilter();
        if (lastPath_.isEmpty()) {
            selectFile(suggestedName_);
        } else {
            setDirectory(QFileInfo(lastPath_).absolutePath());
            selectFile(lastPath_);
        }
    }
    QFileDialog::setVisible(visible);
}

void RememberingFileDialog::done(int result) {
    if (result == Accepted) {
        chosenPath_ = PathAsChosen();
        if (!chosenPath_.isEmpty())
            lastPath_ = QDir::cleanPath(chosenPath_);
        lastFilter_ = selectedNameFilter();
    }
    // A name confirmed with Enter while the completion list showed leaves that list open.
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name != nullptr && name->completer() != nullptr)
        name->completer()->popup()->hide();
    QFileDialog::done(result);
    if (QWidget* owner = parentWidget()) {
        owner->window()->activateWindow();
        owner->window()->raise();
    }
}

} // namespace velomat
