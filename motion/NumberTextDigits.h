#pragma once
// Internal to the number text: writing unsigned integers as decimal digits two at a time.
// A division by 100 (a multiplication after optimisation) yields two digits, which are
// copied from a table of the hundred pairs "00" to "99".

#include <cstdint>
#include <cstring>

namespace velomat::digits {

inline constexpr char kPairs[201] = "00010203040506070809"
                                    "10111213141516171819"
                                    "20212223242526272829"
                                    "30313233343536373839"
                                    "40414243444546474849"
                                    "50515253545556575859"
                                    "60616263646566676869"
                                    "70717273747576777879"
                                    "80818283848586878889"
                                    "90919293949596979899";

/// Writes the two digits of value (< 100) at out.
inline void WritePair(char* out, std::uint32_t value) {
    std::memcpy(out, kPairs + 2 * value, 2);
}

/// Writes value (< 10^8) as exactly 8 digits, with leading zeros, at out.
inline void WriteEight(char* out, std::uint32_t value) {
    const std::uint32_t high = value / 10000;
    const std::uint32_t low = value % 10000;
    WritePair(out, high / 100);
    WritePair(out + 2, high % 100);
    WritePair(out + 4, low / 100);
    WritePair(out + 6, low % 100);
}

/// Writes value (< 10^15) as exactly 15 digits, with leading zeros, at out.
inline void WriteFifteen(char* out, std::uint64_t value) {
    const auto high = static_cast<std::uint32_t>(value / 100000000); // 7 digits
    const auto low = static_cast<std::uint32_t>(value % 100000000);  // 8 digits
    out[0] = static_cast<char>('0' + high / 1000000);
    const std::uint32_t rest = high % 1000000;
    WritePair(out + 1, rest / 10000);
    WritePair(out + 3, rest / 100 % 100);
    WritePair(out + 5, rest % 100);
    WriteEight(out + 7, low);
}

/// The number of decimal digits of value, 1 for 0.
inline int CountDigits(std::uint64_t value) {
    int count = 1;
    while (value >= 100) {
        value /= 100;
        count += 2;
    }
    return value >= 10 ? count + 1 : count;
}

/// Writes value in plain decimal, without leading zeros; returns the end of the digits.
inline char* WriteUnsigned(char* out, std::uint64_t value) {
    const int count = CountDigits(value);
    char* p = out + count;
    while (value >= 100) {
        p -= 2;
        WritePair(p, static_cast<std::uint32_t>(value % 100));
        value /= 100;
    }
    if (value >= 10) {
        WritePair(p - 2, static_cast<std::uint32_t>(value));
    } else {
        *(p - 1) = static_cast<char>('0' + value);
    }
    return out + count;
}

} // namespace velomat::digits
