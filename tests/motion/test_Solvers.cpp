// The five solvers and the sample values: results, operation order, and what a fault leaves
// stored. Expected values are worked out by hand in exact binary fractions (rows that depend
// on the rounding say why).

#include "FaultOf.h"
#include "motion/Batch.h"
#include "motion/Errors.h"
#include "motion/Solvers.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

namespace velomat {
namespace {

using testing::FaultOf;

constexpr const char* kZeroDivide = "Floating point division by zero";
constexpr const char* kInvalid = "Invalid floating point operation";
constexpr const char* kOverflow = "Floating point overflow";

constexpr const char* kFieldNames[] = {"S0", "V0", "St", "Vt", "T", "A", "T1", "T2", "DeltaT"};

using Change = std::pair<double MotionRecord::*, double>;

MotionRecord Record(std::initializer_list<Change> changes, MotionRecord base = {}) {
    for (const auto& [field, value] : changes) {
        base.*field = value;
    }
    return base;
}

const MotionRecord kSample = Record({{&MotionRecord::S0, 1},
                                     {&MotionRecord::V0, 1},
                                     {&MotionRecord::St, 1},
                                     {&MotionRecord::Vt, 1},
                                     {&MotionRecord::T, 1},
                                     {&MotionRecord::A, 1},
                                     {&MotionRecord::T1, 0},
                                     {&MotionRecord::T2, 1},
                                     {&MotionRecord::DeltaT, 0.01}});

MotionRecord Sample(std::initializer_list<Change> changes) {
    return Record(changes, kSample);
}

void ExpectSameRecord(const MotionRecord& actual, const MotionRecord& expected) {
    for (std::size_t k = 0; k < RecordOrder.size(); ++k) {
        EXPECT_EQ(actual.*RecordOrder[k], expected.*RecordOrder[k]) << kFieldNames[k];
    }
}

struct SolverCase {
    const char* name;
    void (*solve)(MotionRecord&);
    MotionRecord before;
    MotionRecord after;
    const char* fault = "";
};

using R = MotionRecord;

TEST(Solvers, ResultsAndFaultsTable) {
    const SolverCase cases[] = {
        // St = (1 + 1) + 0.5, Vt = 1 + 1.
        {"sample, Vt and St", SolveVtSt, kSample, Sample({{&R::Vt, 2}, {&R::St, 2.5}})},
        // S0 = (1 - 1) - 0.5.
        {"sample, S0", SolveS0, kSample, Sample({{&R::S0, -0.5}})},
        {"sample, S0 does not use Vt", SolveS0, Sample({{&R::Vt, 123.25}}),
         Sample({{&R::Vt, 123.25}, {&R::S0, -0.5}})},
        {"sample, V0", SolveV0, kSample, Sample({{&R::V0, 0}})},
        {"sample, T", SolveT, kSample, Sample({{&R::T, 0}})},
        {"sample, A", SolveA, kSample, Sample({{&R::A, 0}})},
        {"sample then T, then A is zero by zero", SolveA, Sample({{&R::T, 0}}),
         Sample({{&R::T, 0}}), kInvalid},
        {"A with T 0 and Vt 3, V0 1", SolveA,
         Record({{&R::Vt, 3}, {&R::V0, 1}, {&R::T, 0}, {&R::A, 7}}),
         Record({{&R::Vt, 3}, {&R::V0, 1}, {&R::T, 0}, {&R::A, 7}}), kZeroDivide},
        {"T with A 0 and Vt 3, V0 1", SolveT,
         Record({{&R::Vt, 3}, {&R::V0, 1}, {&R::A, 0}, {&R::T, 7}}),
         Record({{&R::Vt, 3}, {&R::V0, 1}, {&R::A, 0}, {&R::T, 7}}), kZeroDivide},
        {"T with A 0 and Vt equal to V0", SolveT, Record({{&R::Vt, 2}, {&R::V0, 2}, {&R::T, 7}}),
         Record({{&R::Vt, 2}, {&R::V0, 2}, {&R::T, 7}}), kInvalid},
        // St would be 5e309: neither St nor Vt changes.
        {"Vt and St, St overflows", SolveVtSt,
         Record({{&R::A, 1e308}, {&R::T, 10}, {&R::St, 7}, {&R::Vt, 8}}),
         Record({{&R::A, 1e308}, {&R::T, 10}, {&R::St, 7}, {&R::Vt, 8}}), kOverflow},
        // With d = 1.7e308: St = d/2 + d/8 = 5d/8 exactly in extended (55 bits), rounded once,
        // like the double product d * 0.625. Vt = d/2 + d = 2.55e308 overflows after St is
        // stored.
        {"Vt and St, only Vt overflows", SolveVtSt,
         Record({{&R::V0, 1.7e308}, {&R::A, 1.7e308}, {&R::T, 0.5}, {&R::Vt, 8}}),
         Record({{&R::V0, 1.7e308},
                 {&R::A, 1.7e308},
                 {&R::T, 0.5},
                 {&R::Vt, 8},
                 {&R::St, 1.7e308 * 0.625}}),
         kOverflow},
        {"A by a subnormal T overflows", SolveA,
         Record({{&R::Vt, 1}, {&R::T, 0x1p-1074}, {&R::A, 7}}),
         Record({{&R::Vt, 1}, {&R::T, 0x1p-1074}, {&R::A, 7}}), kOverflow},
        {"A below the normal range is stored as a subnormal", SolveA,
         Record({{&R::Vt, 0x1p-1000}, {&R::T, 0x1p70}, {&R::A, 7}}),
         Record({{&R::Vt, 0x1p-1000}, {&R::T, 0x1p70}, {&R::A, 0x1p-1070}})},
        {"A below the subnormal range is stored as zero", SolveA,
         Record({{&R::Vt, 0x1p-1000}, {&R::T, 0x1p100}, {&R::A, 7}}),
         Record({{&R::Vt, 0x1p-1000}, {&R::T, 0x1p100}, {&R::A, 0}})},
        // A*T = 1 + 2^-29 + 2^-60 is exact in extended, so V0 = -2^-60; in doubles A*T would
        // round to 1 + 2^-29 and V0 would be 0.
        {"V0 keeps the extended product", SolveV0,
         Record({{&R::Vt, 1 + 0x1p-29}, {&R::A, 1 + 0x1p-30}, {&R::T, 1 + 0x1p-30}}),
         Record({{&R::Vt, 1 + 0x1p-29},
                 {&R::A, 1 + 0x1p-30},
                 {&R::T, 1 + 0x1p-30},
                 {&R::V0, -0x1p-60}})},
        // A*T = 1 + 2^-51 + 2^-104 rounds to 1 + 2^-51 before the subtraction, so V0 = 0; a
        // fused multiply-subtract would give -2^-104.
        {"V0 rounds the product before subtracting", SolveV0,
         Record({{&R::Vt, 1 + 0x1p-51}, {&R::A, 1 + 0x1p-52}, {&R::T, 1 + 0x1p-52}, {&R::V0, 7}}),
         Record({{&R::Vt, 1 + 0x1p-51}, {&R::A, 1 + 0x1p-52}, {&R::T, 1 + 0x1p-52}, {&R::V0, 0}})},
        // (V0*T) + S0 = 2^64 + 1 is a tie and rounds to the even 2^64; adding
        // ((A*T)*T)*0.5 = -2^64 gives 0. Adding S0 last would give 1.
        {"St adds left to right", SolveVtSt,
         Record({{&R::S0, 1}, {&R::V0, 0x1p64}, {&R::A, -0x1p65}, {&R::T, 1}}),
         Record({{&R::S0, 1},
                 {&R::V0, 0x1p64},
                 {&R::A, -0x1p65},
                 {&R::T, 1},
                 {&R::St, 0},
                 {&R::Vt, -0x1p64}})},
        // St - (V0*T) = 1 + 2^64 rounds to 2^64; minus ((A*T)*T)*0.5 = 2^64 gives 0.
        {"S0 subtracts left to right", SolveS0,
         Record({{&R::St, 1}, {&R::V0, -0x1p64}, {&R::A, 0x1p65}, {&R::T, 1}, {&R::S0, 7}}),
         Record({{&R::St, 1}, {&R::V0, -0x1p64}, {&R::A, 0x1p65}, {&R::T, 1}, {&R::S0, 0}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MotionRecord r = c.before;
        EXPECT_EQ(FaultOf([&] { c.solve(r); }), c.fault);
        ExpectSameRecord(r, c.after);
    }
}

TEST(Solvers, LoadSampleSetsEveryFieldTheRowCountAndReleasesTheSeries) {
    MotionRecord r = Record({{&R::S0, -3}, {&R::St, 1e300}, {&R::T2, 42}, {&R::DeltaT, 0}});
    BatchState b;
    b.StepCount = 5;
    RecreateSeries(b, 5);
    b.StopRequested = true;

    LoadSample(r, b);

    ExpectSameRecord(r, kSample);
    EXPECT_EQ(b.StepCount, 99) << "the extended quotient 1/0.01 lies just below 100";
    EXPECT_FALSE(b.VtSeries.Present());
    EXPECT_FALSE(b.TSeries.Present());
    EXPECT_FALSE(b.StSeries.Present());
    EXPECT_TRUE(b.StopRequested) << "the stop flag is not part of the sample";
}

TEST(Solvers, SampleDeltaTIsTheDoubleNearestOneHundredth) {
    MotionRecord r;
    BatchState b;
    LoadSample(r, b);
    // The doubles in [2^-7, 2^-6), where 1/100 lies, are m * 2^-59 with 2^52 <= m < 2^53. The
    // nearest to 1/100 has |m - 2^59/100| < 1/2, that is |100*m - 2^59| < 50: checked in
    // integers, which hold these values exactly.
    int exponent = 0;
    const double fraction = std::frexp(r.DeltaT, &exponent);
    ASSERT_EQ(exponent, -6) << "not in [2^-7, 2^-6)";
    const auto m = static_cast<std::int64_t>(std::ldexp(fraction, 53));
    const std::int64_t distance = 100 * m - (std::int64_t{1} << 59);
    EXPECT_LT(std::abs(distance), 50) << "m = " << m;
}

} // namespace
} // namespace velomat
