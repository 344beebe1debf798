#pragma once
// Internal to the number text: the process-wide decimal separator, readable without a call.
//
// It is set only on the user-interface thread between conversions (SetDecimalSeparator);
// atomic so that a stray reader on another thread sees one separator or the other, never a
// torn value. Relaxed loads cost no more than plain ones.

#include <atomic>

namespace velomat::numtext {

inline std::atomic<char> gDecimalSeparator{'.'};

inline char Separator() {
    return gDecimalSeparator.load(std::memory_order_relaxed);
}

} // namespace velomat::numtext
