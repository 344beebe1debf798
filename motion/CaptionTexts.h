#pragma once
// The captions of the main window that follow the interface language, in UTF-8: one row per
// switched control, in the order the tables are applied. Every other text of the program is
// fixed. The window (ui/CaptionTable) and the web page take them from here.

#include <array>
#include <cstddef>
#include <string_view>

namespace velomat {

struct CaptionText {
    std::string_view control; ///< objectName() of the control (the page's element id)
    std::string_view chinese; ///< its caption in the Chinese interface (= the layout's caption)
    std::string_view english; ///< its caption in the English interface
};

inline constexpr std::size_t kCaptionRowCount = 19;

/// The nineteen rows: the labels of both pages, the check box and the buttons. The English
/// texts are kept exactly as users know them, spelling included.
inline constexpr std::array<CaptionText, kCaptionRowCount> kCaptionTexts{{
    {"LblS0", "初始位置S0(m)", "Init positon S0(m)"},
    {"LblV0", "初始速度V0(m/s)", "Init speed V0(m/s)"},
    {"LblA", "加速度A(m/s^2)", "Accelate A(m/s^2)"},
    {"LblT", "运动时间T(s)", "Final time T(s)"},
    {"LblVt", "最终速度Vt(m/s)", "Final speed Vt(m/s)"},
    {"LblSt", "最终位置St(m)", "Final positon St(m)"},
    {"LblT1", "开始计算时间T1(s)", "Begin time T1(s)"},
    {"LblT2", "结束计算时间T2(s)", "End time T2(s)"},
    {"LblDeltaT", "计算时间间隔DeltaT(s)", "Per time div DeltaT(s)"},
    {"ChkAutoClear", "显示前清空显示区", "Claear Memo Area"},
    {"BtnComputerS0", "用V0/Vt/St/A计算S0", "use V0/Vt/St/A compute S0"},
    {"BtnComputerV0", "用Vt/A/T计算V0", "use Vt/A/T compute V0"},
    {"BtnComputerA", "用Vt/V0/T计算A", "use Vt/V0/T compute A"},
    {"BtnComputerT", "用Vt/V0/A计算T", "use Vt/V0/A compute T"},
    {"BtnComputerVtSt", "用S0/V0/A/T计算Vt和St", "use S0/V0/A/T compute Vt and St"},
    {"BtnComputeResult", "计算结果Computer Result", "Computer Result"},
    {"BtnClear", "清空", "Clear"},
    {"BtnSave", "保存", "Save"},
    {"BtnLoad", "装入", "Load"},
}};

} // namespace velomat
