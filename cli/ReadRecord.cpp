/*
 * Fills the record field by field through RecordOrder's member pointers, converting each given
 * text with ParseNumber.
 */
#include "cli/ReadRecord.h"

#include "motion/NumberText.h"

#include <cstddef>

namespace velomat::cli {

MotionRecord ReadRecord(const RecordTexts& texts) {
    MotionRecord record;
    for (std::size_t k = 0; k < RecordOrder.size(); ++k) {
        if (const auto& text = texts[static_cast<Field>(k)]) {
            record.*RecordOrder[k] = ParseNumber(*text);
        }
    }
    return record;
}

} // namespace velomat::cli
