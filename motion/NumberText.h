#pragma once
// The one text form of numbers: a general format with 15 significant digits, and its reader.
//
// FormatNumber(x) never fails and writes 1 to 22 characters: "0", "-9.8", "0.0001", "1E-5",
// "1.79769313486232E308", "INF", "-INF", "NAN". Plain notation from 0.0001 up to (not
// including) 1E15 after rounding, exponent notation outside; no "+" and no leading zeros in
// the exponent; trailing zeros removed. Digits come from an 18-digit intermediate computed in
// x87 extended precision and cut to 15 digits on the 16th digit alone.
//
// ParseNumber(text) reads: spaces, an optional sign, digits with an optional decimal
// separator, an optional exponent ("E"/"e", optional sign, digits; reading stops once the
// exponent reaches 500), spaces, end. It throws ConvertError ("'<text>' is not a valid
// floating point value") for text outside that grammar or beyond the extended range, and
// OverflowError ("Floating point overflow") for a value beyond the double range.
//
// Both use one process-wide decimal separator, "." unless set otherwise.

#include <cstdint>
#include <string>

namespace velomat {

std::string FormatNumber(double value);
double ParseNumber(const std::string& text);

/// The decimal separator both conversions use. Set it only between conversions.
void SetDecimalSeparator(char separator);
char DecimalSeparator();

/// A whole number (a row id) in plain decimal: "-" when negative, no leading zeros.
std::string FormatWhole(std::int64_t value);

} // namespace velomat
