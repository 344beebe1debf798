#include "motion/NumberText.h"
// TODO(stub): replaced by the real number text.
#include <cstdio>
#include <cstdlib>
namespace velomat {
namespace {
char gSeparator = '.';
}
std::string FormatNumber(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", value);
    return buf;
}
double ParseNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
void SetDecimalSeparator(char separator) { gSeparator = separator; }
char DecimalSeparator() { return gSeparator; }
std::string FormatWhole(std::int64_t value) { return std::to_string(value); }
} // namespace velomat
