// The batch computation: row count, series, rows and their lines.

#include "FaultOf.h"
#include "motion/Batch.h"
#include "motion/Errors.h"
#include "motion/Solvers.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace velomat {
namespace {

using testing::FaultOf;

constexpr const char* kZeroDivide = "Floating point division by zero";
constexpr const char* kInvalid = "Invalid floating point operation";
constexpr const char* kOverflow = "Floating point overflow";
constexpr const char* kTooManyRows = "Too many rows: (T2-T1)/DeltaT must be below 2147483648";
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

MotionRecord Motion(double s0, double v0, double a, double t1, double t2, double deltaT) {
    MotionRecord r;
    r.S0 = s0;
    r.V0 = v0;
    r.A = a;
    r.T1 = t1;
    r.T2 = t2;
    r.DeltaT = deltaT;
    return r;
}

MotionRecord Steps(double t1, double t2, double deltaT) {
    return Motion(1, 1, 1, t1, t2, deltaT);
}

/// What a run does without the window: count, series, then every row and its line.
std::vector<std::string> RunLines(const MotionRecord& r, BatchState& b) {
    b.StepCount = ComputeStepCount(r);
    std::vector<std::string> lines;
    if (b.StepCount <= 0) {
        return lines;
    }
    RecreateSeries(b, b.StepCount);
    for (std::int32_t i = 0; i < b.StepCount; ++i) {
        if (!ComputeRow(r, b, i)) {
            ADD_FAILURE() << "row " << i << " refused";
            break;
        }
        std::string line;
        AppendBatchLine(line, i, b.TSeries[i], b.VtSeries[i], b.StSeries[i]);
        lines.push_back(line);
    }
    return lines;
}

struct CountCase {
    const char* name;
    MotionRecord record;
    std::int32_t count;
};

TEST(BatchStepCount, TruncatesTheExtendedQuotientTowardZero) {
    const CountCase cases[] = {
        {"sample, 1/0.01 lies just below 100", Steps(0, 1, 0.01), 99},
        {"1/0.1 lies just below 10", Steps(0, 1, 0.1), 9},
        {"1/0.001 lies just below 1000", Steps(0, 1, 0.001), 999},
        {"exact halves", Steps(0, 1, 0.5), 2},
        {"count-down", Steps(1, 0, -0.25), 4},
        {"T2 below T1 with a positive step", Steps(1, 0, 0.25), -4},
        {"T2 equal to T1", Steps(1, 1, 0.5), 0},
        {"less than one step", Steps(0, 0.5, 1), 0},
        {"largest count", Steps(0, 2147483647.5, 1), 2147483647},
        {"smallest count that fits", Steps(0, -2147483648.5, 1), kInt32Min},
        {"hugely negative", Steps(0, -1e300, 1e-300), kInt32Min},
        {"negative beyond the extended quotient's double range", Steps(-1e308, 1e308, -1e-308),
         kInt32Min},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComputeStepCount(c.record), c.count);
    }
}

/// True when the extended quotient 1/d cannot reach n: the exact quotient lies below n by
/// more than half an extended ulp of numbers in [2^e, 2^(e+1)) (that is 2^(e-64)). Worked in
/// exact products: n - 1/d > 2^(e-64) <=> n*d - 1 > 2^(e-64)*d. Here n*d has at most
/// 53 + 10 significant bits, so it is exact in extended, n*d - 1 is exact because both lie
/// within a factor of two, and scaling by a power of two is exact.
bool ExtendedQuotientStaysBelow(double d, int n, int e) {
    const long double nd = static_cast<long double>(n) * d;
    return nd - 1.0L > std::ldexp(static_cast<long double>(d), e - 64);
}

TEST(BatchStepCount, TheQuotientClaimsHoldIndependently) {
    struct {
        double step;
        int n;
        int e;
    } const claims[] = {{0.01, 100, 6}, {0.1, 10, 3}, {0.001, 1000, 9}};
    for (const auto& c : claims) {
        SCOPED_TRACE(c.n);
        EXPECT_TRUE(ExtendedQuotientStaysBelow(c.step, c.n, c.e));
        // Rounded to double first the quotient would be the whole number: the distinction the
        // extended quotient makes.
        volatile double step = c.step;
        EXPECT_EQ(1.0 / step, c.n);
    }
}

struct FaultCase {
    const char* name;
    MotionRecord record;
    const char* fault;
};

TEST(BatchStepCount, FaultsLeaveTheCountToTheCaller) {
    const FaultCase cases[] = {
        {"zero step, different ends", Steps(0, 1, 0), kZeroDivide},
        {"zero step, equal ends", Steps(1, 1, 0), kInvalid},
        {"zero step, equal ends of opposite zero sign", Steps(0.0, -0.0, -0.0), kInvalid},
        {"quotient exactly 2^31", Steps(0, 2147483648.0, 1), kTooManyRows},
        {"tiny step", Steps(0, 1, 1e-300), kTooManyRows},
        {"extended quotient beyond the double range", Steps(-1e308, 1e308, 1e-308), kTooManyRows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FaultOf([&] { ComputeStepCount(c.record); }), c.fault);
    }
    EXPECT_THROW(ComputeStepCount(Steps(0, 1e10, 1)), TooManyRowsError);
}

TEST(BatchSeries, HoldOneMoreElementThanRows) {
    BatchState b;
    for (const std::int32_t n : {99, 1, 0}) {
        SCOPED_TRACE(n);
        RecreateSeries(b, n);
        for (const Series* s : {&b.VtSeries, &b.TSeries, &b.StSeries}) {
            EXPECT_TRUE(s->Present());
            EXPECT_EQ(s->Size(), static_cast<std::size_t>(n) + 1);
        }
    }
}

#ifdef __linux__
long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long total = 0, resident = 0;
    statm >> total >> resident;
    return resident * 4096;
}

TEST(BatchSeries, AHugeRunCostsMemoryOnlyForTheRowsReached) {
    constexpr std::int32_t kRows = 50'000'000; // three series of 400 MB each
    BatchState b;
    const long before = ResidentBytes();
    RecreateSeries(b, kRows);
    const MotionRecord r = Steps(0, kRows, 1);
    ASSERT_TRUE(ComputeRow(r, b, 0));
    ASSERT_TRUE(ComputeRow(r, b, kRows - 1));
    EXPECT_EQ(b.TSeries[kRows - 1], kRows - 1.0);
    const long grown = ResidentBytes() - before;
    // Touching the series would cost 1.2 GB; allow a quarter of it for allocator bookkeeping.
    EXPECT_LT(grown, 3L * kRows * 8 / 4) << "series were written when created";
}
#endif

TEST(BatchRow, CountDownRowsHoldExactValues) {
    // S0 = V0 = A = 1: Vt = 1 + t, St = 1 + t + t*t/2, exact binary fractions here.
    const MotionRecord r = Steps(1, 0, -0.25);
    BatchState b;
    RecreateSeries(b, 4);
    const struct {
        double t, vt, st;
    } expected[] = {{1, 2, 2.5}, {0.75, 1.75, 2.03125}, {0.5, 1.5, 1.625}, {0.25, 1.25, 1.28125}};
    for (std::int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(ComputeRow(r, b, i));
        EXPECT_EQ(b.TSeries[i], expected[i].t);
        EXPECT_EQ(b.VtSeries[i], expected[i].vt);
        EXPECT_EQ(b.StSeries[i], expected[i].st);
    }
}

TEST(BatchRow, TimeIsComputedFromTheRowNumber) {
    // t = (i * DeltaT) + T1 afresh for every row, never by adding up steps. Row 10 of 0.1
    // steps: 10 * 0.1 = 1.0000000000000000555 exactly (56 bits, exact in extended), which
    // rounds to the double 1; ten additions of 0.1 in doubles give 0.9999999999999999.
    const MotionRecord r = Steps(0, 2, 0.1);
    BatchState b;
    RecreateSeries(b, 19);
    ASSERT_TRUE(ComputeRow(r, b, 10));
    EXPECT_EQ(b.TSeries[10], 1.0);
}

constexpr double kSentinel = -7.25;

void FillRow(BatchState& b, std::size_t i) {
    for (Series* s : {&b.VtSeries, &b.TSeries, &b.StSeries}) {
        if (s->Holds(i)) {
            (*s)[i] = kSentinel;
        }
    }
}

TEST(BatchRow, OverflowingVelocityStoresNothingOfTheRow) {
    const MotionRecord r = Motion(0, 0, 1e308, 2, 4, 1); // velocity 2e308 in row 0
    BatchState b;
    b.StepCount = ComputeStepCount(r);
    ASSERT_EQ(b.StepCount, 2);
    RecreateSeries(b, b.StepCount);
    FillRow(b, 0);
    EXPECT_EQ(FaultOf([&] { ComputeRow(r, b, 0); }), kOverflow);
    EXPECT_EQ(b.VtSeries[0], kSentinel);
    EXPECT_EQ(b.TSeries[0], kSentinel);
    EXPECT_EQ(b.StSeries[0], kSentinel);
}

TEST(BatchRow, OverflowingPositionKeepsVelocityAndTime) {
    // t = 3, A = 5e307: Vt = 1.5e308 fits, St = 5e307 * 9 / 2 = 2.25e308 does not. The
    // extended product 5e307 * 3 is exact, so its store equals the double product.
    const MotionRecord r = Motion(0, 0, 5e307, 3, 4, 1);
    BatchState b;
    RecreateSeries(b, 1);
    FillRow(b, 0);
    EXPECT_EQ(FaultOf([&] { ComputeRow(r, b, 0); }), kOverflow);
    EXPECT_EQ(b.VtSeries[0], 5e307 * 3);
    EXPECT_EQ(b.TSeries[0], 3);
    EXPECT_EQ(b.StSeries[0], kSentinel);
}

TEST(BatchRow, UnderflowStoresSubnormalsAndZeroSilently) {
    // t = 2^-70, A = 2^-1000: Vt = 2^-1070 (subnormal), St = 2^-1141 (below half the
    // smallest subnormal: zero).
    const MotionRecord r = Motion(0, 0, 0x1p-1000, 0x1p-70, 0x1p-69, 0x1p-70);
    BatchState b;
    RecreateSeries(b, 1);
    ASSERT_TRUE(ComputeRow(r, b, 0));
    EXPECT_EQ(b.TSeries[0], 0x1p-70);
    EXPECT_EQ(b.VtSeries[0], 0x1p-1070);
    EXPECT_EQ(b.StSeries[0], 0.0);
}

TEST(BatchRow, RefusesRowsOutsideTheSeriesPresent) {
    const MotionRecord r = Steps(0, 1, 0.01);
    struct RefusalCase {
        const char* name;
        void (*prepare)(BatchState&);
        std::int32_t row;
    } const cases[] = {
        {"series released by the sample",
         [](BatchState& b) {
             MotionRecord sample;
             LoadSample(sample, b);
         },
         0},
        {"negative row", [](BatchState&) {}, -1},
        {"row beyond the last element", [](BatchState&) {}, 100},
        {"row far beyond", [](BatchState&) {}, 2147483647},
        {"time series missing", [](BatchState& b) { b.TSeries.Release(); }, 5},
        {"velocity series missing", [](BatchState& b) { b.VtSeries.Release(); }, 5},
        {"position series missing", [](BatchState& b) { b.StSeries.Release(); }, 5},
        {"series replaced by shorter ones", [](BatchState& b) { RecreateSeries(b, 3); }, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BatchState b;
        b.StepCount = 99;
        RecreateSeries(b, 99);
        c.prepare(b);
        if (c.row >= 0) {
            FillRow(b, static_cast<std::size_t>(c.row));
        }
        EXPECT_FALSE(ComputeRow(r, b, c.row));
        for (const Series* s : {&b.VtSeries, &b.TSeries, &b.StSeries}) {
            if (c.row >= 0 && s->Holds(static_cast<std::size_t>(c.row))) {
                EXPECT_EQ((*s)[static_cast<std::size_t>(c.row)], kSentinel);
            }
        }
    }
}

TEST(BatchRow, WritesTheLastElementOfASeries) {
    // Element N is never written by a run, but it is inside the series.
    BatchState b;
    RecreateSeries(b, 2);
    EXPECT_TRUE(ComputeRow(Steps(0, 1, 0.5), b, 2));
    EXPECT_EQ(b.TSeries[2], 1.0);
}

/// A row whose every value was worked out outside the program: in exact rational arithmetic,
/// each operation of the row's formula rounded to a 64-bit significand (to nearest, ties to
/// even) and each stored value to double, by a short Python script with the fractions module.
/// The values are written in hexadecimal, as that script printed them.
struct ReferenceRow {
    const char* name;
    MotionRecord record;
    std::int32_t row;
    double t, vt, st;
};

const ReferenceRow kReferenceRows[] = {
    // By hand: (V0*t) + S0 = 2^64 + 1 is a tie and rounds to the even 2^64; adding
    // ((A*t)*t)*0.5 = -2^64 gives 0. Adding S0 last would give 1.
    {"position adds S0 before the half-square term, by hand", Motion(1, 0x1p64, -0x1p65, 1, 2, 1),
     0, 1, -0x1p64, 0},
    // The rounding of the sum with S0 decides: S0 added last gives -0x1.5ea999999999ap+11.
    {"position adds S0 before the half-square term", Motion(-3630, 8300, -1060, 0.1, 0.2, 0.01), 0,
     0x1.999999999999ap-4, 0x1.001p+13, -0x1.5ea9999999999p+11},
    // 5 * 0.01 + 0.1 in one extended sum; with the product stored to double first the time
    // would be 0x1.3333333333334p-3.
    {"time adds T1 to the unrounded product", Motion(-3630, 8300, -1060, 0.1, 0.2, 0.01), 5,
     0x1.3333333333333p-3, 0x1.fcdp+12, -0x1.2b9d99999999ap+11},
    // Both decide here: the time stored twice would be 0x1.d70a3d70a3d70p-2, the position
    // with S0 added last -0x1.515810624dd5ep+2.
    {"time and position, row 36", Motion(583, -498, -3395, 0.1, 0.5, 0.01), 36,
     0x1.d70a3d70a3d71p-2, -0x1.0176666666667p+11, -0x1.515810624dd5dp+2},
};

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

TEST(BatchRow, StoredAndStreamedRowsAreTheReferenceRows) {
    for (const ReferenceRow& c : kReferenceRows) {
        SCOPED_TRACE(c.name);
        BatchState b;
        RecreateSeries(b, c.row + 1);
        ASSERT_TRUE(ComputeRow(c.record, b, c.row));
        const BatchRow streamed = ComputeBatchRow(c.record, c.row);
        EXPECT_EQ(streamed.id, c.row);
        const struct {
            const char* name;
            double stored, streamed, expected;
        } values[] = {{"T", b.TSeries[c.row], streamed.t, c.t},
                      {"Vt", b.VtSeries[c.row], streamed.vt, c.vt},
                      {"St", b.StSeries[c.row], streamed.st, c.st}};
        for (const auto& v : values) {
            EXPECT_EQ(Bits(v.stored), Bits(v.expected))
                << v.name << " stored: " << std::hexfloat << v.stored;
            EXPECT_EQ(Bits(v.streamed), Bits(v.expected))
                << v.name << " streamed: " << std::hexfloat << v.streamed;
        }
    }
}

TEST(BatchRow, StreamedRowsAreTheRowsStoredInTheSeries) {
    // Every row of runs whose rows the reference rows above pin, and of others: the two ways
    // of computing a row agree bit for bit on all of them.
    const MotionRecord cases[] = {
        Steps(0, 1, 0.01),
        Steps(1, 0, -0.25),
        Motion(-3.75, 9.8, -0.98, 0.1, 7.3, 0.0137),
        Motion(1e-300, 0x1p-1000, 3e-310, 0x1p-70, 0x1p-60, 0x1p-70),
        Motion(2.4602, -1e200, 1e150, -1e10, 1e10, 1.7e8),
        Motion(-3630, 8300, -1060, 0.1, 0.2, 0.01),
        Motion(583, -498, -3395, 0.1, 0.5, 0.01),
    };
    for (const MotionRecord& r : cases) {
        BatchState b;
        const std::int32_t n = ComputeStepCount(r);
        SCOPED_TRACE(n);
        RecreateSeries(b, n);
        for (std::int32_t i = 0; i < n; ++i) {
            ASSERT_TRUE(ComputeRow(r, b, i));
            const BatchRow row = ComputeBatchRow(r, i);
            ASSERT_EQ(row.id, i);
            // Bit for bit: a zero's sign would show in no text, but must agree too.
            ASSERT_EQ(Bits(row.t), Bits(b.TSeries[i]));
            ASSERT_EQ(Bits(row.vt), Bits(b.VtSeries[i]));
            ASSERT_EQ(Bits(row.st), Bits(b.StSeries[i]));
        }
    }
}

TEST(BatchRow, StreamedRowOverflowsLikeTheStoredRow) {
    const struct {
        const char* name;
        MotionRecord record;
    } cases[] = {
        {"velocity", Motion(0, 0, 1e308, 2, 4, 1)},
        {"position", Motion(0, 0, 5e307, 3, 4, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FaultOf([&] { ComputeBatchRow(c.record, 0); }), kOverflow);
    }
}

TEST(BatchLine, JoinsRowAndNumbersWithoutSpaces) {
    std::string out = "kept ";
    AppendBatchLine(out, 7, 0.75, -1.5, 1e-5);
    EXPECT_EQ(out, "kept ID:7,T=0.75,Vt=-1.5,St=1E-5");
}

TEST(BatchRun, SampleRunLines) {
    BatchState b;
    const std::vector<std::string> lines = RunLines(Steps(0, 1, 0.01), b);
    ASSERT_EQ(lines.size(), 99u) << "no line for t = 0.99 or t = 1";
    EXPECT_EQ(lines[0], "ID:0,T=0,Vt=1,St=1");
    EXPECT_EQ(lines[1], "ID:1,T=0.01,Vt=1.01,St=1.01005");
    EXPECT_EQ(lines[98], "ID:98,T=0.98,Vt=1.98,St=2.4602");
    EXPECT_EQ(b.VtSeries.Size(), 100u);
}

struct RunCase {
    const char* name;
    MotionRecord record;
    std::size_t lines;
    std::vector<std::string> expected; // the last lines of the run
};

TEST(BatchRun, LinesTable) {
    const RunCase cases[] = {
        {"tenths: nine lines, not ten", Steps(0, 1, 0.1), 9, {"ID:8,T=0.8,Vt=1.8,St=2.12"}},
        {"thousandths",
         Steps(0, 1, 0.001),
         999,
         {"ID:997,T=0.997,Vt=1.997,St=2.4940045", "ID:998,T=0.998,Vt=1.998,St=2.496002"}},
        {"halves", Steps(0, 1, 0.5), 2, {"ID:0,T=0,Vt=1,St=1", "ID:1,T=0.5,Vt=1.5,St=1.625"}},
        {"count-down",
         Steps(1, 0, -0.25),
         4,
         {"ID:0,T=1,Vt=2,St=2.5", "ID:1,T=0.75,Vt=1.75,St=2.03125", "ID:2,T=0.5,Vt=1.5,St=1.625",
          "ID:3,T=0.25,Vt=1.25,St=1.28125"}},
        {"wrong direction", Steps(1, 0, 0.25), 0, {}},
        {"equal ends", Steps(1, 1, 0.25), 0, {}},
        {"less than one step", Steps(0, 0.5, 1), 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BatchState b;
        const std::vector<std::string> lines = RunLines(c.record, b);
        ASSERT_EQ(lines.size(), c.lines);
        const std::size_t first = lines.size() - c.expected.size();
        for (std::size_t k = 0; k < c.expected.size(); ++k) {
            EXPECT_EQ(lines[first + k], c.expected[k]);
        }
    }
}

} // namespace
} // namespace velomat
