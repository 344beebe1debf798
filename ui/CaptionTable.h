#pragma once
// The captions of the main window that follow the interface language (motion/CaptionTexts.h)
// as the window's strings: one row per switched control, in the order the tables are applied.

#include "motion/CaptionTexts.h"

#include <QString>
#include <array>

namespace velomat {

struct CaptionRow {
    QString control; ///< objectName() of the control
    QString chinese; ///< its caption in the Chinese interface (= the layout's caption)
    QString english; ///< its caption in the English interface
};

/// The nineteen rows: the labels of both pages, the check box and the buttons.
const std::array<CaptionRow, kCaptionRowCount>& CaptionTable();

} // namespace velomat
