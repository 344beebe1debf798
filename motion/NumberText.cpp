/*
 * Sets and reads the process-wide decimal separator; the relaxed store orders no other memory.
 */
#include "motion/NumberText.h"

#include "motion/NumberTextSeparator.h"

namespace velomat {

void SetDecimalSeparator(char separator) {
    numtext::gDecimalSeparator.store(separator, std::memory_order_relaxed);
}

char DecimalSeparator() {
    return numtext::Separator();
}

} // namespace velomat
