#include "ui/UVisitePhone.h"
// TODO(stub): the phone-code window.
namespace velomat {
TFrmVisitePhone::TFrmVisitePhone(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FrmVisitePhone"));
}
void TFrmVisitePhone::BtnCloseClick() { close(); }
} // namespace velomat
