// The Help menu of the main window: help file, web page, phone code and About window.
#include "settings/PathBytes.h"
#include "ui/Forms.h"
#include "ui/HelpFile.h"
#include "ui/UAboutBox.h"
#include "ui/UMain.h"
#include "ui/UVisitePhone.h"
#include "ui/WebAddress.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace velomat {

void TFrmMain::MnuContentClick() {
    const QByteArray path = HelpFilePath();
    if (HelpFileExists(path)) {
        // Whatever program the desktop has for the file shows it; if there is none, the
        // desktop's opener gives up quietly and so does the program.
        QDesktopServices::openUrl(HelpFileUrl(path));
        return;
    }
    QMessageBox box(QMessageBox::Warning, HelpWarningCaption(),
                    HelpWarningText(PathForDisplay(path)), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("HelpWarning"));
    box.setTextFormat(Qt::PlainText); // a path is never markup
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void TFrmMain::MnuWebClick() {
    QDesktopServices::openUrl(QUrl(WebAddress()));
}

void TFrmMain::MnuPhoneClick() {
    Q_ASSERT(FrmVisitePhone != nullptr);
    FrmVisitePhone->exec();
}

void TFrmMain::MnuAboutClick() {
    Q_ASSERT(AboutBox != nullptr);
    AboutBox->exec();
}

} // namespace velomat
