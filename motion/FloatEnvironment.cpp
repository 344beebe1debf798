#include "motion/FloatEnvironment.h"

#include <cfenv>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GLIBC__)
#define VELOMAT_X87_CONTROL 1
#include <fpu_control.h>
#include <xmmintrin.h>
#endif

namespace velomat {

#ifdef VELOMAT_X87_CONTROL

namespace {
constexpr fpu_control_t kPrecisionMask = _FPU_EXTENDED; // both precision-control bits
constexpr fpu_control_t kRoundingMask = _FPU_RC_ZERO;   // both rounding-control bits
constexpr fpu_control_t kExceptionMasks =
    _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;

// MXCSR: all six exception masks (bits 7-12), round to nearest, no flush-to-zero and no
// denormals-are-zero, no pending flags.
constexpr unsigned kSseDefault = 0x1F80;
} // namespace

void SetFloatEnvironment() {
    std::feclearexcept(FE_ALL_EXCEPT);
    fpu_control_t cw;
    _FPU_GETCW(cw);
    cw = (cw & ~(kPrecisionMask | kRoundingMask)) | _FPU_EXTENDED | _FPU_RC_NEAREST |
         kExceptionMasks;
    _FPU_SETCW(cw);
    _mm_setcsr(kSseDefault);
}

bool FloatEnvironmentIsExtended() {
    fpu_control_t cw;
    _FPU_GETCW(cw);
    return (cw & kPrecisionMask) == _FPU_EXTENDED && (cw & kRoundingMask) == _FPU_RC_NEAREST;
}

#else

// Without an x87 unit the arithmetic model runs on the software extended type, which computes
// with integers whatever the environment; the floating-point defaults need no change.
void SetFloatEnvironment() {
    std::feclearexcept(FE_ALL_EXCEPT);
}
bool FloatEnvironmentIsExtended() {
    return true;
}

#endif

} // namespace velomat
