#include "settings/Uinidatas.h"
// TODO(stub): replaced by the real settings object.
#include "motion/Errors.h"
namespace velomat {
TIniDatas::TIniDatas() { SetDefaults(); }
TIniDatas::~TIniDatas() = default;
void TIniDatas::SetDefaults() {
    FileName.clear();
    bChinese = true;
}
void TIniDatas::MakeIniFileName() {}
void TIniDatas::Load() {}
void TIniDatas::Save() {}
} // namespace velomat
