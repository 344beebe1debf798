#pragma once
// Saving over a file that is there, through a save dialog that asks before replacing it.

#include "support/ModalCatcher.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <vector>

namespace velomat::testing {

struct SaveOverFile {
    std::vector<SeenModal> seen; ///< what showed modally, in order
    QString offered;             ///< the name the dialog offered at first
};

/// Runs `open`, which shows a save dialog: the name it offers is read, `path` typed and the
/// dialog confirmed; the question whether to replace the file is answered yes or no, and the
/// dialog, back after a no, is cancelled.
inline SaveOverFile SaveOver(const std::function<void()>& open, const QString& path, bool replace) {
    SaveOverFile result;
    int showings = 0;
    ModalCatcher catcher([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr || ++showings > 1) { // back after the question was refused
            ModalCatcher::Dismiss(modal);
            return;
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        result.offered = name->text();
        name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    open();
    QApplication::processEvents();
    result.seen = catcher.Seen();
    return result;
}

} // namespace velomat::testing
