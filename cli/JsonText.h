#pragma once
// JSON values for the json output: numbers that read back to the same doubles, and strings.

#include <string>
#include <string_view>

namespace velomat::cli {

/// Appends a finite value as the shortest JSON number that reads back to exactly that double
/// (with "." whatever the decimal separator). Example: 0.01 gives 0.01, 1e-5 gives 1e-05,
/// minus zero gives -0. Values of rows and solvers are always finite.
void AppendJsonNumber(std::string& out, double value);

/// Appends text as a JSON string: in quotes, with quote, backslash and control characters
/// escaped. Example: 1.01005 gives "1.01005".
void AppendJsonString(std::string& out, std::string_view text);

} // namespace velomat::cli
