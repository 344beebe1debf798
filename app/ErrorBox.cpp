#include "app/ErrorBox.h"

#include "motion/Errors.h"
#include "motion/ReportedMessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace velomat {
namespace {

// A grab or an open popup would keep the mouse away from the box, and a button caught half
// way through a press would stay drawn down behind it.
void LetGoOfInput() {
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (QWidget* grabber = QWidget::keyboardGrabber())
        grabber->releaseKeyboard();
    // Bounded: a popup that refuses to close must not keep the report from showing.
    for (int i = 0; i < 16 && QApplication::activePopupWidget() != nullptr; ++i)
        QApplication::activePopupWidget()->close();
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button != nullptr && button->isDown())
            button->setDown(false);
    }
}

} // namespace

QString ErrorBoxText(const QString& message) {
    // A lone half of a surrogate pair becomes U+FFFD in UTF-8, above 0x2E like the half itself.
    return QString::fromStdString(ReportedMessage(message.toStdString()));
}

void ErrorBox(const QString& message) {
    LetGoOfInput();
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();

    // On the heap: the window it is placed over may go away while the box is up (a batch run
    // pumps messages), and it would take a child on the stack with it.
    const QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(),
                        ErrorBoxText(message), QMessageBox::Ok, active.data());
    box->setObjectName(QStringLiteral("ErrorBox"));
    box->setTextFormat(Qt::PlainText); // a message that looks like markup is still just text
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
    delete box.data();

    if (active != nullptr)
        active->activateWindow();
    if (focus != nullptr)
        focus->setFocus(Qt::OtherFocusReason);
}

void ErrorBox(const std::exception& error) {
    const auto* own = dynamic_cast<const Exception*>(&error);
    ErrorBox(own != nullptr ? QString::fromUtf8(own->what()) : QString());
}

} // namespace velomat
