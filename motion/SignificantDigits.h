#pragma once
// Results shown with fewer significant digits than the program's text: rounding of the text
// only, never of the value the arithmetic goes on with.
//
// FormatSignificant(x, n) rounds the exact binary value of x to n significant digits, half
// away from zero (0.125 to 2 digits is "0.13", -0.125 "-0.13"; 0.15, stored just below, is
// "0.1" to 1 digit), then writes it as FormatNumber does: plain from 0.0001 up to (not
// including) 1E15 after rounding, exponent notation outside ("1.23E-5", "4.6E20"), trailing
// zeros removed, the program's decimal separator. n = 15 is FormatNumber itself (the program's
// text), which rounds its own way.

#include <string>

namespace velomat {

inline constexpr int kProgramDigits = 15;

/// n from 1 to 17, or kProgramDigits; INF, -INF and NAN as FormatNumber writes them.
std::string FormatSignificant(double value, int digits);

} // namespace velomat
