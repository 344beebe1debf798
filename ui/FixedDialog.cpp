#include "ui/FixedDialog.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace velomat {

FixedDialog::FixedDialog(QWidget* owner, const QString& objectName, const QString& caption,
                         QSize clientSize, int fontPixels)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setSizeGripEnabled(false);
    // While the window is shown no other window of the program takes input.
    setWindowModality(Qt::ApplicationModal);
    QFont face(QStringLiteral("宋体"));
    face.setPixelSize(fontPixels);
    setFont(face);
}

void FixedDialog::showEvent(QShowEvent* event) {
    // Runs before the window is mapped, so it appears in place and not over its owner.
    if (!event->spontaneous())
        CentreOnScreen();
    QDialog::showEvent(event);
}

void FixedDialog::CentreOnScreen() {
    QScreen* screen = this->screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

} // namespace velomat
