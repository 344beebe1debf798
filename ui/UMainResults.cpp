/*
 * Main-window handlers that pass the result area to Results(). Save and Load go ahead only when
 * the dialog gives a non-empty path.
 */
#include "ui/UMain.h"
// Clearing, saving and loading the result area.

#include "ui/RememberingFileDialog.h"
#include "ui/ULoadProgress.h"

namespace velomat {

void TFrmMain::BtnClearClick() {
    Results().ClearArea();
}

void TFrmMain::BtnSaveClick() {
    const QString path = SaveDlg->ConfirmedPath();
    if (!path.isEmpty())
        Results().SaveArea(path);
}

void TFrmMain::BtnLoadClick() {
    const QString path = OpenDlg->ConfirmedPath();
    if (!path.isEmpty())
        LoadResults(path);
}

void TFrmMain::LoadResults(const QString& path) {
    // The progress window lives on the stack, so it is destroyed once LoadArea returns.
    TFrmLoadProgress progress(path, this);
    Results().LoadArea(path, progress.Reporter());
}

} // namespace velomat
