#pragma once
// The six quantities of one motion plus the three batch inputs, in record order.

#include <array>
#include <type_traits>

namespace velomat {

struct MotionRecord {
    double S0 = 0.0;     ///< initial position, m
    double V0 = 0.0;     ///< initial velocity, m/s
    double St = 0.0;     ///< final position, m
    double Vt = 0.0;     ///< final velocity, m/s
    double T = 0.0;      ///< motion time, s
    double A = 0.0;      ///< acceleration, m/s^2
    double T1 = 0.0;     ///< batch start time, s
    double T2 = 0.0;     ///< batch end time, s
    double DeltaT = 0.0; ///< batch time step, s
};

static_assert(sizeof(MotionRecord) == 9 * sizeof(double) &&
              std::is_standard_layout_v<MotionRecord>);

/// The fields in record order: the order in which boxes are read and written.
inline constexpr std::array<double MotionRecord::*, 9> RecordOrder = {
    &MotionRecord::S0, &MotionRecord::V0, &MotionRecord::St,
    &MotionRecord::Vt, &MotionRecord::T,  &MotionRecord::A,
    &MotionRecord::T1, &MotionRecord::T2, &MotionRecord::DeltaT,
};

} // namespace velomat
