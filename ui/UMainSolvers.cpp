#include "ui/UMain.h"
// TODO(stub): the single page.
namespace velomat {
void TFrmMain::BtnComputerVtStClick() {}
void TFrmMain::BitBtnSampleClick() {}
void TFrmMain::BtnComputerS0Click() {}
void TFrmMain::BtnComputerV0Click() {}
void TFrmMain::BtnComputerAClick() {}
void TFrmMain::BtnComputerTClick() {}
} // namespace velomat
