#pragma once
// The fault a computation raises, as its message, so that a table of cases can name the fault
// it expects (or "" for none) and a failure shows which message came instead.

#include "motion/Errors.h"

#include <string>

namespace velomat::testing {

/// The message of the program error f throws, or "" when it returns normally.
template <class F> std::string FaultOf(F&& f) {
    try {
        f();
    } catch (const Exception& error) {
        return error.what();
    }
    return {};
}

} // namespace velomat::testing
