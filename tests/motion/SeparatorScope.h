#pragma once
// Sets the process-wide decimal separator for one scope and puts "." back after it, so that
// a failing test cannot leave its separator to the tests after it.

#include "motion/NumberText.h"

namespace velomat::testing {

class SeparatorScope {
public:
    explicit SeparatorScope(char separator) { SetDecimalSeparator(separator); }
    ~SeparatorScope() { SetDecimalSeparator('.'); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;
};

} // namespace velomat::testing
