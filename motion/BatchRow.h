#pragma once
// One row of a batch run: its row number and the time, velocity and position of its line.

#include <cstdint>

namespace velomat {

/// One row of a batch table, each number the exact double behind its text.
/// Example: row 1 of the sample run is {1, 0.01, 1.01, 1.01005}.
struct BatchRow {
    std::int32_t id = 0;
    double t = 0;
    double vt = 0;
    double st = 0;
};

} // namespace velomat
