#pragma once
// The one text form of numbers: a general format with 15 significant digits, and its reader.
//
// FormatNumber(x) never fails and writes 1 to 22 characters: "0", "-9.8", "0.0001", "1E-5",
// "1.79769313486232E308", "INF", "-INF", "NAN". Plain notation from 0.0001 up to (not
// including) 1E15 after rounding, exponent notation outside; no "+" and no leading zeros in
// the exponent; trailing zeros removed. Digits come from an 18-digit intermediate computed in
// x87 extended precision and cut to 15 digits on the 16th digit alone. The exponent estimate
// behind it is one too large for magnitudes from 2^-681 up to 1E-205 and from 2^-877 up to
// 1E-264: those texts keep a leading "0", e.g. 9.975e-206 gives "0.9975E-205".
//
// ParseNumber(text) reads: spaces, an optional sign, digits with an optional decimal
// separator, an optional exponent ("E"/"e", optional sign, digits; reading stops once the
// exponent reaches 500), spaces, end. It throws ConvertError ("'<text>' is not a valid
// floating point value") for text outside that grammar or beyond the extended range (its
// digits alone or the scaled value), and OverflowError ("Floating point overflow") for a
// value beyond the double range. Values below the double range become subnormal numbers or
// zero; "-0" gives minus zero. Only the space (code 32) counts as a space. The reading is
// done with a 64-bit significand, rounding to nearest, faults quiet, whatever the caller has
// set; it leaves the caller's control settings as they were and adds no fault flag (invalid,
// denormal, division by zero, overflow, underflow) to the caller's; like any arithmetic it
// may set the inexact flag.
//
// Both use one process-wide decimal separator, "." unless set otherwise.
//
// Example: with ",", FormatNumber(1.5e-7) is "1,5E-7" and ParseNumber("1,5") is 1.5.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velomat {

std::string FormatNumber(double value);
double ParseNumber(const std::string& text);

/// ParseNumber without errors, for readers that only ask whether a text is a number: the
/// same value, or nothing where ParseNumber throws. Never throws.
std::optional<double> TryParseNumber(std::string_view text);

/// The longest text FormatNumber writes: "-" d "." 14 digits "E-" 3 digits.
inline constexpr int kMaxNumberTextLength = 22;

/// FormatNumber without a string of its own, for code that builds many texts (the batch
/// lines): writes the same characters at out, which must have room for kMaxNumberTextLength,
/// and returns the end of what it wrote. No terminating zero is written.
char* FormatNumberTo(char* out, double value);

/// Appends FormatNumber(value) to out.
void AppendNumber(std::string& out, double value);

/// The decimal separator both conversions use. Set it only between conversions.
void SetDecimalSeparator(char separator);
char DecimalSeparator();

/// A whole number (a row id) in plain decimal: "-" when negative, no leading zeros.
std::string FormatWhole(std::int64_t value);

/// The longest text FormatWhole writes: "-9223372036854775808".
inline constexpr int kMaxWholeTextLength = 20;

/// FormatWhole written at out (room for kMaxWholeTextLength); returns the end, no zero.
char* FormatWholeTo(char* out, std::int64_t value);

} // namespace velomat
