/*
 * Holds an unbounded natural number as a vector of 32-bit limbs, built from a 64-bit value, from
 * powers of ten by repeated multiplication, or from powers of two by shifting. Products,
 * differences and shifts return new values, while MultiplyBy works in place. Each of them ends in
 * Trim, so zero is the empty vector and comparison can rank by limb count first. NearestExtended
 * rounds the value to 64 significant bits, and ToNearestExtended hands those parts to the
 * program's extended type.
 */
#pragma once
// Exact natural numbers of any size, for tests that check the number text against exact
// arithmetic (powers of ten and two, the extended value nearest to one). Deliberately plain:
// 32-bit limbs, schoolbook steps, no cleverness that could share a mistake with the code under
// test.

#include "motion/Arithmetic.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <vector>

namespace velomat::testing {

class BigNatural {
public:
    BigNatural() = default;
    // Zero leaves no limbs; 2^32 + 5 gives limbs {5, 1}.
    explicit BigNatural(std::uint64_t value) {
        while (value != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(value));
            value >>= 32;
        }
    }

    static BigNatural PowerOfTen(int exponent) {
        BigNatural result(1);
        for (int i = 0; i < exponent; ++i) {
            // An exponent of zero or below leaves the result at one.
            result.MultiplyBy(10);
        }
        return result;
    }

    static BigNatural PowerOfTwo(int exponent) { return BigNatural(1).ShiftedLeft(exponent); }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
        // A factor of zero turns every limb into zero, which Trim then removes.
        Trim();
    }

    BigNatural operator*(const BigNatural& other) const {
        BigNatural result;
        result.limbs_.assign(limbs_.size() + other.limbs_.size(), 0);
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < other.limbs_.size(); ++j) {
                const std::uint64_t sum =
                    std::uint64_t{limbs_[i]} * other.limbs_[j] + result.limbs_[i + j] + carry;
                result.limbs_[i + j] = static_cast<std::uint32_t>(sum);
                carry = sum >> 32;
            }
            // Earlier rows wrote only up to slot i-1+other.size(), so the row's final carry lands
            // in a slot still zero.
            result.limbs_[i + other.limbs_.size()] = static_cast<std::uint32_t>(carry);
        }
        result.Trim();
        return result;
    }

    BigNatural ShiftedLeft(int bits) const {
        if (limbs_.empty()) {
            return *this;
        }
        BigNatural result;
        result.limbs_.assign(static_cast<std::size_t>(bits / 32), 0);
        const int shift = bits % 32;
        std::uint32_t carry = 0;
        for (const auto limb : limbs_) {
            result.limbs_.push_back((limb << shift) | carry);
            // A shift of zero needs its own case, because shifting a 32-bit limb right by 32 is
            // undefined. For example, 1 shifted by 40 gives one zero limb, then 256.
            carry = shift == 0 ? 0 : limb >> (32 - shift);
        }
        result.limbs_.push_back(carry);
        result.Trim();
        return result;
    }

    /// |this - other|.
    BigNatural DistanceTo(const BigNatural& other) const {
        const bool larger = *this >= other;
        const BigNatural& big = larger ? *this : other;
        const BigNatural& small = larger ? other : *this;
        BigNatural result = big;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < result.limbs_.size(); ++i) {
            std::int64_t difference = std::int64_t{result.limbs_[i]} - borrow -
                                      (i < small.limbs_.size() ? small.limbs_[i] : 0);
            borrow = difference < 0 ? 1 : 0;
            // A negative difference borrows 2^32 from the next limb: 0 - 1 becomes 2^32 - 1 with a
            // borrow of 1.
            result.limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        result.Trim();
        return result;
    }

    int BitLength() const {
        if (limbs_.empty()) {
            return 0;
        }
        // For limbs {0, 256} this is 32 plus the 9 bits of 256, so 41.
        int bits = 32 * static_cast<int>(limbs_.size() - 1);
        for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) {
            ++bits;
        }
        return bits;
    }

    bool Bit(int index) const {
        const auto limb = static_cast<std::size_t>(index / 32);
        // Indexes beyond the top limb read as zero.
        return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1) != 0;
    }

    /// The extended value nearest to this number (ties to even), as significand * 2^exponent
    /// with a significand of at most 64 bits.
    void NearestExtended(std::uint64_t& significand, int& exponent) const {
        const int length = BitLength();
        // Keeps the top 64 bits; a number of 64 bits or fewer is exact and returns here with
        // exponent 0.
        exponent = std::max(0, length - 64);
        significand = 0;
        for (int i = length - 1; i >= exponent; --i) {
            significand = (significand << 1) | (Bit(i) ? 1 : 0);
        }
        if (exponent == 0) {
            return;
        }
        bool sticky = false;
        for (int i = 0; i < exponent - 1; ++i) {
            sticky = sticky || Bit(i);
        }
        // Rounds up when the first dropped bit is set and either a lower dropped bit is set or the
        // kept value is odd. For example, 2^64 + 1 has length 65: it keeps 2^63 with exponent 1,
        // drops a lone 1 bit, and stays at 2^63 because that is even.
        if (Bit(exponent - 1) && (sticky || (significand & 1) != 0)) {
            if (++significand == 0) { // 2^64: one bit longer
                significand = std::uint64_t{1} << 63;
                ++exponent;
            }
        }
    }

    Ext ToNearestExtended() const {
        std::uint64_t significand = 0;
        int exponent = 0;
        NearestExtended(significand, exponent);
        return ExtFromParts(significand, exponent);
    }

    friend std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b) {
        // Correct only because Trim leaves no leading zero limbs, so more limbs always means a
        // larger number.
        if (a.limbs_.size() != b.limbs_.size()) {
            return a.limbs_.size() <=> b.limbs_.size();
        }
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) {
                return a.limbs_[i] <=> b.limbs_[i];
            }
        }
        return std::strong_ordering::equal;
    }
    // The defaulted equality compares the limb vectors directly, relying on the same trimmed form.
    friend bool operator==(const BigNatural& a, const BigNatural& b) = default;

private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) {
            limbs_.pop_back();
        }
    }

    std::vector<std::uint32_t> limbs_; // least significant first, no leading zero limbs
};

} // namespace velomat::testing
