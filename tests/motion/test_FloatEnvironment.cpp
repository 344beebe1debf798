// The start-up's floating-point setting: whatever the x87 unit was set to before, afterwards
// it computes with a 64-bit significand, rounds to nearest and traps nothing.

#include "ExtendedValue.h"
#include "motion/Arithmetic.h"
#include "motion/Errors.h"
#include "motion/FloatEnvironment.h"

#include <cfenv>
#include <gtest/gtest.h>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GLIBC__)
#include <fpu_control.h>
#define VELOMAT_TEST_X87 1
#endif

namespace velomat {
namespace {

/// 1 + 2^-60 - 1 computed by the x87 unit at run time: 2^-60 at extended precision, 0 or
/// 2^-52 at double precision.
long double SmallPartKept() {
    volatile long double one = 1.0L;
    volatile long double small = 0x1p-60L;
    volatile long double sum = one + small;
    return sum - one;
}

#ifdef VELOMAT_TEST_X87

/// Puts the x87 unit into double precision, rounding upward, with overflow unmasked.
void SpoilX87() {
    fpu_control_t cw;
    _FPU_GETCW(cw);
    cw = (cw & ~(_FPU_EXTENDED | _FPU_RC_ZERO | _FPU_MASK_OM)) | _FPU_DOUBLE | _FPU_RC_UP;
    _FPU_SETCW(cw);
}

class FloatEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override { _FPU_GETCW(saved_); }
    void TearDown() override { _FPU_SETCW(saved_); }

private:
    fpu_control_t saved_ = 0;
};

TEST_F(FloatEnvironmentTest, RestoresExtendedPrecisionAndRoundToNearest) {
    SpoilX87();
    ASSERT_FALSE(FloatEnvironmentIsExtended());
    ASSERT_NE(SmallPartKept(), 0x1p-60L) << "a 53-bit unit cannot hold 1 + 2^-60";

    SetFloatEnvironment();

    EXPECT_TRUE(FloatEnvironmentIsExtended());
    EXPECT_EQ(SmallPartKept(), 0x1p-60L);
    // Rounding upward would give 1 + 2^-63 here; to nearest gives 1 (a tie, to even).
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-64L;
    EXPECT_EQ(one + tiny, 1.0L);
}

TEST_F(FloatEnvironmentTest, MasksEveryException) {
    SpoilX87();
    SetFloatEnvironment();
    fpu_control_t cw;
    _FPU_GETCW(cw);
    EXPECT_EQ(cw & 0x3F, 0x3F) << "all six x87 exception masks set";
    EXPECT_EQ(fegetexcept(), 0) << "no exception enabled, x87 or SSE";
    // An overflowing product gives infinity instead of trapping; Store reports it.
    volatile long double huge = 0x1p16000L;
    EXPECT_THROW(Store(testing::ExtOf(huge * huge)), OverflowError);
}

#else

TEST(FloatEnvironment, KeepsExtendedPrecision) {
    SetFloatEnvironment();
    EXPECT_TRUE(FloatEnvironmentIsExtended());
    EXPECT_EQ(SmallPartKept(), 0x1p-60L);
}

#endif

} // namespace
} // namespace velomat
