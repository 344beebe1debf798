// Creating and releasing the batch series, with allocation failures injected: this program
// replaces the global array forms of operator new and delete to fail a chosen allocation and
// to record the order in which series are freed.

#include "motion/Batch.h"
#include "motion/Errors.h"

#include <cstddef>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <string>

namespace {

/// 0: allocations succeed; k > 0: the k-th array allocation from now on fails.
int gFailAllocation = 0;
int gAllocations = 0;

constexpr int kMaxEvents = 16;
const void* gFreed[kMaxEvents];
int gFreedCount = 0;
int gAllocationsAtFree[kMaxEvents];

void RecordFree(const void* p) {
    if (p != nullptr && gFreedCount < kMaxEvents) {
        gAllocationsAtFree[gFreedCount] = gAllocations;
        gFreed[gFreedCount++] = p;
    }
}

void ResetRecording() {
    gFailAllocation = 0;
    gAllocations = 0;
    gFreedCount = 0;
}

} // namespace

void* operator new[](std::size_t size) {
    ++gAllocations;
    if (gFailAllocation > 0 && --gFailAllocation == 0) {
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete[](void* p) noexcept {
    RecordFree(p);
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    RecordFree(p);
    std::free(p);
}

namespace velomat {
namespace {

struct FailureCase {
    const char* name;
    int failingAllocation; // 1 = VtSeries, 2 = StSeries, 3 = TSeries
    bool vtPresent, stPresent, tPresent;
};

TEST(BatchSeriesCreation, AFailedAllocationKeepsTheSeriesCreatedBeforeIt) {
    const FailureCase cases[] = {
        {"velocity fails", 1, false, false, false},
        {"position fails", 2, true, false, false},
        {"time fails", 3, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BatchState b;
        RecreateSeries(b, 10);
        b.StepCount = 20; // set by the run before the series are made
        ResetRecording();
        gFailAllocation = c.failingAllocation;
        std::string message;
        try {
            RecreateSeries(b, 20);
        } catch (const OutOfMemoryError& error) {
            message = error.what();
        }
        ResetRecording();
        EXPECT_EQ(message, "Out of memory");
        EXPECT_EQ(b.VtSeries.Present(), c.vtPresent);
        EXPECT_EQ(b.StSeries.Present(), c.stPresent);
        EXPECT_EQ(b.TSeries.Present(), c.tPresent);
        for (const Series* s : {&b.VtSeries, &b.StSeries, &b.TSeries}) {
            if (s->Present()) {
                EXPECT_EQ(s->Size(), 21u) << "a new series, not one of the previous run";
            }
        }
        EXPECT_EQ(b.StepCount, 20);
        // The row loop must not write into what is left.
        EXPECT_FALSE(ComputeRow(MotionRecord{}, b, 0));
    }
}

TEST(BatchSeriesCreation, ReleasesVelocityTimePositionBeforeCreatingAny) {
    BatchState b;
    RecreateSeries(b, 5);
    const void* oldVt = &b.VtSeries[0];
    const void* oldT = &b.TSeries[0];
    const void* oldSt = &b.StSeries[0];
    ResetRecording();

    RecreateSeries(b, 5);

    const int freed = gFreedCount;
    const int allocations = gAllocations;
    ResetRecording();
    ASSERT_EQ(freed, 3);
    EXPECT_EQ(gFreed[0], oldVt);
    EXPECT_EQ(gFreed[1], oldT);
    EXPECT_EQ(gFreed[2], oldSt);
    EXPECT_EQ(gAllocationsAtFree[2], 0) << "all released before the first new series";
    EXPECT_EQ(allocations, 3);
}

TEST(BatchSeriesCreation, ReleasesOnlyTheSeriesPresent) {
    BatchState b;
    RecreateSeries(b, 5);
    b.TSeries.Release();
    ResetRecording();
    RecreateSeries(b, 5);
    const int freed = gFreedCount;
    ResetRecording();
    EXPECT_EQ(freed, 2);
    EXPECT_TRUE(b.TSeries.Present());
}

TEST(BatchSeriesCreation, ASizeBeyondTheAddressSpaceIsOutOfMemory) {
    EXPECT_THROW(Series::Create(static_cast<std::size_t>(-1) / 4), OutOfMemoryError);
}

} // namespace
} // namespace velomat
