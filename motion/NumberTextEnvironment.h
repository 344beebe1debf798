#pragma once
// Internal to the number text: the floating-point environment the reader computes in.
//
// The reader must compute with a 64-bit significand, round to nearest and raise no trap,
// whatever the caller has set, and must hand the caller's environment back untouched, its
// sticky fault flags included. Saving and restoring the whole x87 environment costs more than
// reading a short number, so the usual case is cheap: when the caller's control word already
// is what the reader needs (the program sets it so for the whole run), only the status flags
// are read before and after, and flags the reading added are cleared again. Any other control
// word is saved with the whole environment, replaced for the reading and restored after.
//
// The guard's assembly statements order memory accesses and calls, not arithmetic held in
// registers: the computation passed to RunInReaderEnvironment must therefore do its floating
// point work inside a function that is never inlined ([[gnu::noinline]]).

#include <cfenv>
#include <cstdint>

namespace velomat::numtext {

#if defined(__x86_64__) || defined(__i386__)

/// The x87 environment as FNSTENV stores it in 32-bit protected mode (28 bytes).
struct X87Environment {
    std::uint16_t control;
    std::uint16_t unused0;
    std::uint16_t status;
    std::uint16_t unused1;
    std::uint16_t tags;
    std::uint16_t unused2;
    std::uint32_t pointers[4];
};

/// Exception masks all set (bits 0-5), precision control 64-bit (bits 8-9 = 11), rounding
/// to nearest (bits 10-11 = 00).
inline constexpr std::uint16_t kReaderControlBits = 0x0F3F;
inline constexpr std::uint16_t kReaderControlValue = 0x033F;
inline constexpr std::uint16_t kReaderControlWord = 0x037F; // the same, as FNINIT sets it
inline constexpr std::uint16_t kStatusFlags = 0x003F;       // IE DE ZE OE UE PE

inline std::uint16_t X87ControlWord() {
    std::uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word)::"memory");
    return word;
}

inline std::uint16_t X87StatusWord() {
    std::uint16_t word;
    __asm__ volatile("fnstsw %0" : "=m"(word)::"memory");
    return word;
}

template <typename Result, typename Function> Result RunInReaderEnvironment(Function&& compute) {
    const std::uint16_t control = X87ControlWord();
    if ((control & kReaderControlBits) == kReaderControlValue) [[likely]] {
        const std::uint16_t before = X87StatusWord() & kStatusFlags;
        const Result result = compute();
        const std::uint16_t after = X87StatusWord() & kStatusFlags;
        if ((after & ~before) != 0) {
            if (before == 0) {
                __asm__ volatile("fnclex" ::: "memory");
            } else {
                X87Environment environment;
                __asm__ volatile("fnstenv %0" : "=m"(environment)::"memory");
                environment.status =
                    static_cast<std::uint16_t>((environment.status & ~kStatusFlags) | before);
                __asm__ volatile("fldenv %0" ::"m"(environment) : "memory");
            }
        }
        return result;
    }
    X87Environment saved;
    __asm__ volatile("fnstenv %0" : "=m"(saved)::"memory");
    const std::uint16_t readerControl = kReaderControlWord;
    __asm__ volatile("fnclex\n\tfldcw %0" ::"m"(readerControl) : "memory");
    const Result result = compute();
    __asm__ volatile("fldenv %0" ::"m"(saved) : "memory");
    return result;
}

#else

template <typename Result, typename Function> Result RunInReaderEnvironment(Function&& compute) {
    std::fenv_t saved;
    std::feholdexcept(&saved);
    std::fesetround(FE_TONEAREST);
    const Result result = compute();
    std::fesetenv(&saved);
    return result;
}

#endif

} // namespace velomat::numtext
