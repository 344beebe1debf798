#include "ui/UMain.h"
// TODO(stub): the Help menu.
namespace velomat {
void TFrmMain::MnuContentClick() {}
void TFrmMain::MnuWebClick() {}
void TFrmMain::MnuPhoneClick() {}
void TFrmMain::MnuAboutClick() {}
} // namespace velomat
