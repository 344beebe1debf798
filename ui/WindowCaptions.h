#pragma once
// Captions that follow the interface language in a window of its own (Solve All, the history):
// rows of the same form as the main window's table, applied by objectName().

#include "motion/CaptionTexts.h"
#include "motion/TextLanguage.h"

#include <span>

class QWidget;

namespace velomat {

/// Sets each row's caption of `language` on the label or button of `window` named by the row,
/// and on a button as its accessible name too.
void ApplyWindowCaptions(QWidget* window, std::span<const CaptionText> rows, TextLanguage language);

} // namespace velomat
