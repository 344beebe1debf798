#include "ui/UMain.h"
// TODO(stub): caption tables and the Set menu.
namespace velomat {
void TFrmMain::ApplyChineseTexts() {}
void TFrmMain::ApplyEnglishTexts() {}
void TFrmMain::MnuChineseClick() {}
void TFrmMain::MnuEnglishClick() {}
void TFrmMain::MnuSetClick() {}
} // namespace velomat
