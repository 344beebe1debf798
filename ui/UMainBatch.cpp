#include "ui/UMain.h"
// TODO(stub): the batch run.
namespace velomat {
void TFrmMain::BtnComputeResultClick() {}
void TFrmMain::BtnStopClick() {}
} // namespace velomat
