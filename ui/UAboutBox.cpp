#include "ui/UAboutBox.h"
// TODO(stub): the About window.
namespace velomat {
TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) { setObjectName(QStringLiteral("AboutBox")); }
} // namespace velomat
