#include "motion/Arithmetic.h"

#include "motion/Errors.h"

#include <cmath>

namespace velomat::detail {

void ThrowDivisionFault(Ext dividend) {
    // Zero (or a NaN) divided by zero has no meaningful value; anything else would be infinite.
    if (dividend == 0 || std::isnan(dividend)) {
        throw InvalidOpError();
    }
    throw ZeroDivideError();
}

void ThrowStoreFault(Ext value) {
    if (std::isnan(value)) {
        throw InvalidOpError();
    }
    throw OverflowError();
}

void ThrowSqrtFault() {
    throw InvalidOpError();
}

} // namespace velomat::detail
