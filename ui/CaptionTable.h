#pragma once
// The captions of the main window that follow the interface language: one row per switched
// control, in the order the tables are applied. Every other text of the program is fixed.

#include <QStringView>
#include <array>

namespace velomat {

struct CaptionRow {
    QStringView control; ///< objectName() of the control
    QStringView chinese; ///< its caption in the Chinese interface (= the layout's caption)
    QStringView english; ///< its caption in the English interface
};

inline constexpr std::size_t kCaptionRowCount = 19;

/// The nineteen rows: the labels of both pages, the check box and the buttons.
const std::array<CaptionRow, kCaptionRowCount>& CaptionTable();

} // namespace velomat
