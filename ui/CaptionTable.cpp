#include "ui/CaptionTable.h"

namespace velomat {
namespace {

// The English texts are kept exactly as users know them, spelling included.
constexpr std::array<CaptionRow, kCaptionRowCount> kRows{{
    {u"LblS0", u"初始位置S0(m)", u"Init positon S0(m)"},
    {u"LblV0", u"初始速度V0(m/s)", u"Init speed V0(m/s)"},
    {u"LblA", u"加速度A(m/s^2)", u"Accelate A(m/s^2)"},
    {u"LblT", u"运动时间T(s)", u"Final time T(s)"},
    {u"LblVt", u"最终速度Vt(m/s)", u"Final speed Vt(m/s)"},
    {u"LblSt", u"最终位置St(m)", u"Final positon St(m)"},
    {u"LblT1", u"开始计算时间T1(s)", u"Begin time T1(s)"},
    {u"LblT2", u"结束计算时间T2(s)", u"End time T2(s)"},
    {u"LblDeltaT", u"计算时间间隔DeltaT(s)", u"Per time div DeltaT(s)"},
    {u"ChkAutoClear", u"显示前清空显示区", u"Claear Memo Area"},
    {u"BtnComputerS0", u"用V0/Vt/St/A计算S0", u"use V0/Vt/St/A compute S0"},
    {u"BtnComputerV0", u"用Vt/A/T计算V0", u"use Vt/A/T compute V0"},
    {u"BtnComputerA", u"用Vt/V0/T计算A", u"use Vt/V0/T compute A"},
    {u"BtnComputerT", u"用Vt/V0/A计算T", u"use Vt/V0/A compute T"},
    {u"BtnComputerVtSt", u"用S0/V0/A/T计算Vt和St", u"use S0/V0/A/T compute Vt and St"},
    {u"BtnComputeResult", u"计算结果Computer Result", u"Computer Result"},
    {u"BtnClear", u"清空", u"Clear"},
    {u"BtnSave", u"保存", u"Save"},
    {u"BtnLoad", u"装入", u"Load"},
}};

} // namespace

const std::array<CaptionRow, kCaptionRowCount>& CaptionTable() {
    return kRows;
}

} // namespace velomat
