#pragma once
// Powers of ten in x87 extended precision, and scaling an extended value by one.
//
// Both directions of the number text scale by a power of ten through the same three tables,
// so that a text and its value agree to the last bit of the extended format:
//   kUnits[i]  = 10^i        i = 0 .. 31   (exact up to 10^27)
//   kMiddle[j] = 10^(32*j)   j = 1 .. 15   (kMiddle[0] is 1 and never used)
//   kHigh[m]   = 10^(512*m)  m = 1 .. 9    (kHigh[0] is 1 and never used)
// Each entry is the extended value nearest to its power. The entries are written as
// hexadecimal literals, an integer significand of 64 bits times a power of two, so the
// compiler takes them exactly, without a decimal-to-binary rounding of its own; they were
// derived from the exact integers 10^n, and test_PowersOfTen checks every one of them against
// an independent big-integer computation.

#include <cassert>
#include <cstdint>
#include <limits>

namespace velomat {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the number text needs x87 extended precision (64-bit significand)");

inline constexpr long double kUnits[32] = {
    0x0000000000000001p0L,  0x000000000000000Ap0L,  0x0000000000000064p0L,  0x00000000000003E8p0L,
    0x0000000000002710p0L,  0x00000000000186A0p0L,  0x00000000000F4240p0L,  0x0000000000989680p0L,
    0x0000000005F5E100p0L,  0x000000003B9ACA00p0L,  0x00000002540BE400p0L,  0x000000174876E800p0L,
    0x000000E8D4A51000p0L,  0x000009184E72A000p0L,  0x00005AF3107A4000p0L,  0x00038D7EA4C68000p0L,
    0x002386F26FC10000p0L,  0x016345785D8A0000p0L,  0x0DE0B6B3A7640000p0L,  0x8AC7230489E80000p0L,
    0xAD78EBC5AC620000p3L,  0xD8D726B7177A8000p6L,  0x878678326EAC9000p10L, 0xA968163F0A57B400p13L,
    0xD3C21BCECCEDA100p16L, 0x84595161401484A0p20L, 0xA56FA5B99019A5C8p23L, 0xCECB8F27F4200F3Ap26L,
    0x813F3978F8940984p30L, 0xA18F07D736B90BE5p33L, 0xC9F2C9CD04674EDFp36L, 0xFC6F7C4045812296p39L,
};

inline constexpr long double kMiddle[16] = {
    1.0L,
    0x9DC5ADA82B70B59Ep43L,
    0xC2781F49FFCFA6D5p149L,
    0xEFB3AB16C59B14A3p255L,
    0x93BA47C980E98CE0p362L,
    0xB616A12B7FE617AAp468L,
    0xE070F78D3927556Bp574L,
    0x8A5296FFE33CC930p681L,
    0xAA7EEBFB9DF9DE8Ep787L,
    0xD226FC195C6A2F8Cp893L,
    0x81842F29F2CCE376p1000L,
    0x9FA42700DB900AD2p1106L,
    0xC4C5E310AEF8AA17p1212L,
    0xF28A9C07E9B09C59p1318L,
    0x957A4AE1EBF7F3D4p1425L,
    0xB83ED8DC0795A262p1531L,
};

inline constexpr long double kHigh[10] = {
    1.0L,
    0xE319A0AEA60E91C7p1637L,
    0xC976758681750C17p3338L,
    0xB2B8353B3993A7E4p5039L,
    0x9E8B3B5DC53D5DE5p6740L,
    0x8CA554C020A1F0A6p8441L,
    0xF9895D25D88B5A8Bp10141L,
    0xDD5DC8A2BF27F3F8p11842L,
    0xC46052028A20979Bp13543L,
    0xAE3511626ED559F0p15244L,
};

/// The exponent from which a negative scaling gives 0 outright.
inline constexpr std::int64_t kScaleUnderflowExponent = 5120;

/// v times 10^k, for k < 5120, rounded to extended after each of up to three steps:
///   k > 0:  v * kUnits[k mod 32], then * kMiddle[(k div 32) mod 16] unless that index is 0,
///           then * kHigh[k div 512] unless that index is 0;
///   k < 0:  the same with division, n = -k in place of k; n >= 5120 gives 0;
///   k = 0:  v unchanged.
/// The steps are not merged: splitting 10^k differently would round differently.
inline long double ScaleByPowerOfTen(long double v, std::int64_t k) {
    if (k > 0) {
        assert(k < kScaleUnderflowExponent);
        v = v * kUnits[k % 32];
        if (const std::int64_t j = (k / 32) % 16; j != 0) {
            v = v * kMiddle[j];
        }
        if (const std::int64_t m = k / 512; m != 0) {
            v = v * kHigh[m];
        }
    } else if (k < 0) {
        if (k <= -kScaleUnderflowExponent) {
            return 0.0L;
        }
        const std::int64_t n = -k;
        v = v / kUnits[n % 32];
        if (const std::int64_t j = (n / 32) % 16; j != 0) {
            v = v / kMiddle[j];
        }
        if (const std::int64_t m = n / 512; m != 0) {
            v = v / kHigh[m];
        }
    }
    return v;
}

} // namespace velomat
