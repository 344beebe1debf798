#pragma once
// The program's errors. Every failure the user is told about is one of these, carrying the
// exact message text the user sees (before the error box's final-period rule). Handlers let
// them escape; the application's per-event guard reports them once.

#include <stdexcept>
#include <string>

namespace velomat {

/// Base of every error the program reports to the user. what() is the UTF-8 message.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// "'%s' is not a valid floating point value": a text that is not a number.
class ConvertError : public Exception {
public:
    explicit ConvertError(const std::string& text)
        : Exception("'" + text + "' is not a valid floating point value") {}
};

/// "Floating point overflow": a stored value beyond the double range.
class OverflowError : public Exception {
public:
    OverflowError() : Exception("Floating point overflow") {}
};

/// "Floating point division by zero": a nonzero value divided by zero.
class ZeroDivideError : public Exception {
public:
    ZeroDivideError() : Exception("Floating point division by zero") {}
};

/// "Invalid floating point operation": zero divided by zero.
class InvalidOpError : public Exception {
public:
    InvalidOpError() : Exception("Invalid floating point operation") {}
};

/// "Out of memory": the series of a batch run could not be allocated.
class OutOfMemoryError : public Exception {
public:
    OutOfMemoryError() : Exception("Out of memory") {}
};

} // namespace velomat
