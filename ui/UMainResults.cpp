#include "ui/UMain.h"
// TODO(stub): clear, save and load the result area.
namespace velomat {
void TFrmMain::BtnClearClick() {}
void TFrmMain::BtnSaveClick() {}
void TFrmMain::BtnLoadClick() {}
} // namespace velomat
