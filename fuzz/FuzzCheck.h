#pragma once
// What every fuzzer does when a property it checks does not hold: stop the run at once, so
// libFuzzer reports the input.

#include <cstdlib>

namespace velomat::fuzzing {

inline void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace velomat::fuzzing
