#pragma once
// Internal to the number text: the floating-point environment the reader computes in.
//
// The reader computes with a 64-bit significand, rounding to nearest, no trap, whatever the
// caller has set, and hands the caller's environment back: its control word as it was, and no
// fault flag (invalid, denormal, division by zero, overflow, underflow) that the caller did
// not have already.
//
// Doing that by saving and restoring the environment around every reading would cost more
// than the reading itself: reading the x87 status word waits for every pending x87 operation.
// So the reader takes one of two ways:
//   - When the caller's control word already is the reader's (the program sets it so for the
//     whole run) and the text's digit count and exponent show that no step can overflow,
//     underflow or meet a denormal operand, it computes directly. Such a reading can raise
//     only the inexact flag, which it may leave set like any other arithmetic of the program.
//   - Otherwise it runs in RunInOwnEnvironment: the whole environment is saved, the reader's
//     control word set and the flags cleared, and afterwards everything, flags included, is
//     restored as it was.
//
// The software extended type (VELOMAT_SOFT_EXTENDED) computes with integers alone, whatever
// the environment, and sets no flag: the reader then always computes directly.
//
// The assembly statements order memory accesses and calls, not arithmetic held in registers:
// the computation passed to RunInOwnEnvironment must therefore do its floating-point work
// inside a function that is never inlined ([[gnu::noinline]]).

#include <cfenv>
#include <cstdint>

namespace velomat::numtext {

#if VELOMAT_SOFT_EXTENDED

inline bool ReaderControlInPlace() {
    return true;
}

template <typename Result, typename Function> Result RunInOwnEnvironment(Function&& compute) {
    return compute();
}

#elif defined(__x86_64__) || defined(__i386__)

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

/// True when the x87 unit already computes as the reader needs. Reading the control word
/// does not wait for pending operations.
inline bool ReaderControlInPlace() {
    std::uint16_t control;
    __asm__ volatile("fnstcw %0" : "=m"(control)::"memory");
    return (control & kReaderControlBits) == kReaderControlValue;
}

template <typename Result, typename Function> Result RunInOwnEnvironment(Function&& compute) {
    X87Environment saved;
    __asm__ volatile("fnstenv %0" : "=m"(saved)::"memory");
    const std::uint16_t readerControl = kReaderControlWord;
    __asm__ volatile("fnclex\n\tfldcw %0" ::"m"(readerControl) : "memory");
    const Result result = compute();
    __asm__ volatile("fldenv %0" ::"m"(saved) : "memory");
    return result;
}

#else

inline bool ReaderControlInPlace() {
    return false;
}

template <typename Result, typename Function> Result RunInOwnEnvironment(Function&& compute) {
    std::fenv_t saved;
    std::feholdexcept(&saved);
    std::fesetround(FE_TONEAREST);
    const Result result = compute();
    std::fesetenv(&saved);
    return result;
}

#endif

} // namespace velomat::numtext
