#include "motion/NumberText.h"

#include <atomic>

namespace velomat {

namespace {
// Set only on the user-interface thread between conversions; atomic so that a stray reader
// on another thread sees one separator or the other, never a torn value.
std::atomic<char> gSeparator{'.'};
} // namespace

void SetDecimalSeparator(char separator) {
    gSeparator.store(separator, std::memory_order_relaxed);
}

char DecimalSeparator() {
    return gSeparator.load(std::memory_order_relaxed);
}

} // namespace velomat
