#include "ui/UMain.h"
// Clearing, saving and loading the result area.

#include <QFileDialog>

namespace velomat {
namespace {

/// Runs `dialog` modally: the full path the user confirmed, as the dialog returns it, or
/// an empty string when the user cancelled.
QString ConfirmedPath(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

} // namespace

void TFrmMain::BtnClearClick() {
    Results().ClearArea();
}

void TFrmMain::BtnSaveClick() {
    const QString path = ConfirmedPath(*SaveDlg);
    if (!path.isEmpty())
        Results().SaveArea(path);
}

void TFrmMain::BtnLoadClick() {
    const QString path = ConfirmedPath(*OpenDlg);
    if (!path.isEmpty())
        Results().LoadArea(path);
}

} // namespace velomat
