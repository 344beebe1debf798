#pragma once
// The motion record from the texts of the command line, read as the window reads its boxes.

#include "cli/Requests.h"
#include "motion/MotionRecord.h"

namespace velomat::cli {

/// Reads every text given with ParseNumber, in record order, so that the first text that does
/// not convert is the one reported, as in the window; a field without a text is 0. Uses the
/// decimal separator in force. Throws ConvertError or OverflowError (ParseNumber's errors).
/// Example: S0 "1", A "2,5" with "," gives S0 1, A 2.5 and every other field 0.
MotionRecord ReadRecord(const RecordTexts& texts);

} // namespace velomat::cli
