#pragma once
// Powers of ten in x87 extended precision, and scaling an extended value by one.
//
// Both directions of the number text scale by a power of ten through the same three tables,
// so that a text and its value agree to the last bit of the extended format:
//   kUnits[i]  = 10^i        i = 0 .. 31   (exact up to 10^27)
//   kMiddle[j] = 10^(32*j)   j = 1 .. 15   (kMiddle[0] is 1 and never used)
//   kHigh[m]   = 10^(512*m)  m = 1 .. 9    (kHigh[0] is 1 and never used)
// Each entry is the extended value nearest to its power. The entries are written as an
// integer significand of 64 bits and a power of two, so that they are exact in either form of
// the extended type, without a decimal-to-binary rounding of the compiler's own; they were
// derived from the exact integers 10^n, and test_PowersOfTen checks every one of them against
// an independent big-integer computation.

#include "motion/Arithmetic.h"

#include <cassert>
#include <cstdint>

namespace velomat {

inline constexpr Ext kUnits[32] = {
    ExtFromParts(0x0000000000000001, 0),  ExtFromParts(0x000000000000000A, 0),
    ExtFromParts(0x0000000000000064, 0),  ExtFromParts(0x00000000000003E8, 0),
    ExtFromParts(0x0000000000002710, 0),  ExtFromParts(0x00000000000186A0, 0),
    ExtFromParts(0x00000000000F4240, 0),  ExtFromParts(0x0000000000989680, 0),
    ExtFromParts(0x0000000005F5E100, 0),  ExtFromParts(0x000000003B9ACA00, 0),
    ExtFromParts(0x00000002540BE400, 0),  ExtFromParts(0x000000174876E800, 0),
    ExtFromParts(0x000000E8D4A51000, 0),  ExtFromParts(0x000009184E72A000, 0),
    ExtFromParts(0x00005AF3107A4000, 0),  ExtFromParts(0x00038D7EA4C68000, 0),
    ExtFromParts(0x002386F26FC10000, 0),  ExtFromParts(0x016345785D8A0000, 0),
    ExtFromParts(0x0DE0B6B3A7640000, 0),  ExtFromParts(0x8AC7230489E80000, 0),
    ExtFromParts(0xAD78EBC5AC620000, 3),  ExtFromParts(0xD8D726B7177A8000, 6),
    ExtFromParts(0x878678326EAC9000, 10), ExtFromParts(0xA968163F0A57B400, 13),
    ExtFromParts(0xD3C21BCECCEDA100, 16), ExtFromParts(0x84595161401484A0, 20),
    ExtFromParts(0xA56FA5B99019A5C8, 23), ExtFromParts(0xCECB8F27F4200F3A, 26),
    ExtFromParts(0x813F3978F8940984, 30), ExtFromParts(0xA18F07D736B90BE5, 33),
    ExtFromParts(0xC9F2C9CD04674EDF, 36), ExtFromParts(0xFC6F7C4045812296, 39),
};

inline constexpr Ext kMiddle[16] = {
    ExtFromParts(1, 0),
    ExtFromParts(0x9DC5ADA82B70B59E, 43),
    ExtFromParts(0xC2781F49FFCFA6D5, 149),
    ExtFromParts(0xEFB3AB16C59B14A3, 255),
    ExtFromParts(0x93BA47C980E98CE0, 362),
    ExtFromParts(0xB616A12B7FE617AA, 468),
    ExtFromParts(0xE070F78D3927556B, 574),
    ExtFromParts(0x8A5296FFE33CC930, 681),
    ExtFromParts(0xAA7EEBFB9DF9DE8E, 787),
    ExtFromParts(0xD226FC195C6A2F8C, 893),
    ExtFromParts(0x81842F29F2CCE376, 1000),
    ExtFromParts(0x9FA42700DB900AD2, 1106),
    ExtFromParts(0xC4C5E310AEF8AA17, 1212),
    ExtFromParts(0xF28A9C07E9B09C59, 1318),
    ExtFromParts(0x957A4AE1EBF7F3D4, 1425),
    ExtFromParts(0xB83ED8DC0795A262, 1531),
};

inline constexpr Ext kHigh[10] = {
    ExtFromParts(1, 0),
    ExtFromParts(0xE319A0AEA60E91C7, 1637),
    ExtFromParts(0xC976758681750C17, 3338),
    ExtFromParts(0xB2B8353B3993A7E4, 5039),
    ExtFromParts(0x9E8B3B5DC53D5DE5, 6740),
    ExtFromParts(0x8CA554C020A1F0A6, 8441),
    ExtFromParts(0xF9895D25D88B5A8B, 10141),
    ExtFromParts(0xDD5DC8A2BF27F3F8, 11842),
    ExtFromParts(0xC46052028A20979B, 13543),
    ExtFromParts(0xAE3511626ED559F0, 15244),
};

/// The exponent from which a negative scaling gives 0 outright.
inline constexpr std::int64_t kScaleUnderflowExponent = 5120;

/// v times 10^k, for k < 5120, rounded to extended after each of up to three steps:
///   k > 0:  v * kUnits[k mod 32], then * kMiddle[(k div 32) mod 16] unless that index is 0,
///           then * kHigh[k div 512] unless that index is 0;
///   k < 0:  the same with division, n = -k in place of k; n >= 5120 gives 0;
///   k = 0:  v unchanged.
/// The steps are not merged: splitting 10^k differently would round differently. The
/// divisions need no check for a zero divisor: no entry is zero.
inline Ext ScaleByPowerOfTen(Ext v, std::int64_t k) {
    if (k > 0) {
        assert(k < kScaleUnderflowExponent);
        v = Mul(v, kUnits[k % 32]);
        if (const std::int64_t j = (k / 32) % 16; j != 0) {
            v = Mul(v, kMiddle[j]);
        }
        if (const std::int64_t m = k / 512; m != 0) {
            v = Mul(v, kHigh[m]);
        }
    } else if (k < 0) {
        if (k <= -kScaleUnderflowExponent) {
            return Ext{};
        }
        const std::int64_t n = -k;
        v = detail::Quotient(v, kUnits[n % 32]);
        if (const std::int64_t j = (n / 32) % 16; j != 0) {
            v = detail::Quotient(v, kMiddle[j]);
        }
        if (const std::int64_t m = n / 512; m != 0) {
            v = detail::Quotient(v, kHigh[m]);
        }
    }
    return v;
}

} // namespace velomat
