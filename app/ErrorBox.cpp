#include "app/ErrorBox.h"
// TODO(stub): replaced by the real error box.
#include <QMessageBox>
namespace velomat {
QString ErrorBoxText(const QString& message) { return message; }
void ErrorBox(const QString& message) {
    QMessageBox::critical(nullptr, QString(), ErrorBoxText(message));
}
void ErrorBox(const std::exception& error) { ErrorBox(QString::fromUtf8(error.what())); }
} // namespace velomat
