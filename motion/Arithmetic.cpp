#include "motion/Arithmetic.h"

#include "motion/Errors.h"

namespace velomat::detail {

void ThrowDivisionFault(Ext dividend) {
    // Zero (or a NaN) divided by zero has no meaningful value; anything else would be infinite.
    if (dividend == Ext{} || IsNaN(dividend)) {
        throw InvalidOpError();
    }
    throw ZeroDivideError();
}

void ThrowStoreFault(Ext value) {
    if (IsNaN(value)) {
        throw InvalidOpError();
    }
    throw OverflowError();
}

void ThrowSqrtFault() {
    throw InvalidOpError();
}

} // namespace velomat::detail
