// The arithmetic model: extended rounding of each operation, the store to double, and the
// three faults with their messages. Expected values are exact binary fractions worked out by
// hand (each row says why); inputs pass through Opaque() so that the x87 unit, not the
// compiler's constant folding, computes them.

#include "ExtendedValue.h"
#include "FaultOf.h"
#include "motion/Arithmetic.h"
#include "motion/Errors.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>

namespace velomat {
namespace {

using testing::FaultOf;

using testing::ExtOf;

/// The value, hidden from the compiler's constant folding where the hardware computes.
template <class T> T Opaque(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        volatile T hidden = value;
        return hidden;
    } else {
        return value;
    }
}

constexpr const char* kZeroDivide = "Floating point division by zero";
constexpr const char* kInvalid = "Invalid floating point operation";
constexpr const char* kOverflow = "Floating point overflow";

struct DivisionCase {
    const char* name;
    double dividend;
    double divisor;
    const char* fault; // "" when the division succeeds
};

TEST(Arithmetic, DivisionByZeroFaultsByDividend) {
    const DivisionCase cases[] = {
        {"one by zero", 1.0, 0.0, kZeroDivide},
        {"negative by zero", -2.5, 0.0, kZeroDivide},
        {"one by negative zero", 1.0, -0.0, kZeroDivide},
        {"smallest subnormal by zero", 0x1p-1074, 0.0, kZeroDivide},
        {"zero by zero", 0.0, 0.0, kInvalid},
        {"negative zero by zero", -0.0, 0.0, kInvalid},
        {"zero by negative zero", 0.0, -0.0, kInvalid},
        {"zero by one", 0.0, 1.0, ""},
        {"one by smallest subnormal", 1.0, 0x1p-1074, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FaultOf([&] { Div(Widen(Opaque(c.dividend)), Widen(Opaque(c.divisor))); }),
                  c.fault);
    }
}

TEST(Arithmetic, FaultsAreTheProgramsErrorClasses) {
    const Ext zero = Widen(Opaque(0.0));
    EXPECT_THROW(Div(Widen(1.0), zero), ZeroDivideError);
    EXPECT_THROW(Div(zero, zero), InvalidOpError);
    EXPECT_THROW(Store(Mul(Widen(Opaque(DBL_MAX)), Widen(2.0))), OverflowError);
}

TEST(Arithmetic, DivisionBySubnormalStaysInsideTheExtendedRange) {
    // 1 / 2^-1074 = 2^1074: an extended value, too large only for a double.
    const Ext quotient = Div(Widen(Opaque(1.0)), Widen(Opaque(0x1p-1074)));
    EXPECT_EQ(quotient, ExtOf(0x1p1074L));
    EXPECT_EQ(FaultOf([&] { Store(quotient); }), kOverflow);
}

struct StoreCase {
    const char* name;
    Ext value;
    double stored;     // ignored when fault is set
    const char* fault; // "" when the store succeeds
};

TEST(Arithmetic, StoreRoundsToNearestEvenAndFaultsOnlyOnOverflow) {
    // The largest double is (2^53 - 1) * 2^971; the midpoint to 2^1024 is 2^1024 - 2^970, and
    // ties go to the even neighbour, which is 2^1024: infinity.
    const StoreCase cases[] = {
        {"largest double", ExtOf(DBL_MAX), DBL_MAX, ""},
        {"just below the midpoint", ExtOf(0x1p1024L - 0x1p970L - 0x1p960L), DBL_MAX, ""},
        {"midpoint above the largest double", ExtOf(0x1p1024L - 0x1p970L), 0, kOverflow},
        {"two to the 1024", ExtOf(0x1p1024L), 0, kOverflow},
        {"two to the 1030", ExtOf(0x1p1030L), 0, kOverflow},
        {"negative midpoint", ExtOf(-(0x1p1024L - 0x1p970L)), 0, kOverflow},
        {"negative, just below the midpoint", ExtOf(-(0x1p1024L - 0x1p970L - 0x1p960L)), -DBL_MAX,
         ""},
        {"half an ulp above one is a tie to even", ExtOf(1 + 0x1p-53L), 1.0, ""},
        {"a little more than half an ulp above one", ExtOf(1 + 0x1p-53L + 0x1p-63L), 1 + 0x1p-52,
         ""},
        {"three halves of an ulp above one is a tie to even", ExtOf(1 + 0x1p-52L + 0x1p-53L),
         1 + 0x1p-51, ""},
        {"subnormal", ExtOf(0x1p-1070L), 0x1p-1070, ""},
        {"half the smallest subnormal rounds to zero", ExtOf(0x1p-1075L), 0.0, ""},
        {"just above half the smallest subnormal", ExtOf(0x1p-1075L + 0x1p-1100L), 0x1p-1074, ""},
        {"one and a half smallest subnormals tie to even", ExtOf(0x1p-1074L + 0x1p-1075L),
         0x1p-1073, ""},
        {"far below the double range", ExtOf(0x1p-5000L), 0.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double stored = -1.0;
        EXPECT_EQ(FaultOf([&] { stored = Store(Opaque(c.value)); }), c.fault);
        if (*c.fault == '\0') {
            EXPECT_EQ(stored, c.stored);
        } else {
            EXPECT_EQ(stored, -1.0) << "a failed store assigns nothing";
        }
    }
}

TEST(Arithmetic, StoreKeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(Store(ExtOf(-0x1p-1100L))));
    EXPECT_TRUE(std::signbit(Store(ExtOf(-0.0L))));
}

TEST(Arithmetic, StoreOfNaNIsAnInvalidOperation) {
    EXPECT_EQ(FaultOf([] { Store(ExtOf(std::nanl(""))); }), kInvalid);
}

struct RoundingCase {
    const char* name;
    Ext result;
    long double expected; // exact in every long double that holds the extended values
};

TEST(Arithmetic, EachOperationRoundsToASixtyFourBitSignificand) {
    const Ext one = Widen(Opaque(1.0));
    const RoundingCase cases[] = {
        // 1 + 2^-60 needs 61 bits: kept whole (a 53-bit unit would give 1).
        {"sum keeps 61 bits", Sub(Add(one, Widen(Opaque(0x1p-60))), one), 0x1p-60L},
        // 1 + 2^-64 is half an ulp above 1: tie to the even neighbour, 1.
        {"sum tie to even down", Add(one, Widen(Opaque(0x1p-64))), 1.0L},
        // 1 + 3*2^-64 lies halfway between 1 + 2^-63 (odd) and 1 + 2^-62 (even).
        {"sum tie to even up", Add(one, Widen(Opaque(0x3p-64))), 1 + 0x1p-62L},
        // (1 + 2^-32)(1 + 2^-31) = 1 + 3*2^-32 + 2^-63: exactly 64 bits.
        {"product exact in 64 bits", Mul(Widen(Opaque(1 + 0x1p-32)), Widen(Opaque(1 + 0x1p-31))),
         1 + 0x3p-32L + 0x1p-63L},
        // (1 + 2^-32)^2 = 1 + 2^-31 + 2^-64: a tie, to the even 1 + 2^-31.
        {"product tie to even", Mul(Widen(Opaque(1 + 0x1p-32)), Widen(Opaque(1 + 0x1p-32))),
         1 + 0x1p-31L},
        // 1/3 = 1.0101...b * 2^-2; 63 fraction bits 0101...010, the rest 1010... > half: up.
        {"quotient one third", Div(one, Widen(Opaque(3.0))), 0x1.5555555555555556p-2L},
        {"difference exact", Sub(Widen(Opaque(1 + 0x1p-52)), one), 0x1p-52L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, ExtOf(c.expected));
    }
}

TEST(Arithmetic, SquareRootRoundsOnceToExtended) {
    // A 64-bit significand is 1 and 63 bits: 15 hex digits and 3 bits of the 16th.
    // sqrt(2) = 1.6a09e667f3bcc90 8b2fb... (hex): 8 = 100|0, and 0 8b2f... is below half: down.
    // sqrt(3) = 1.bb67ae8584caa73 b25742d...: b = 101|1, and 1 2574... is above half: up to c.
    const RoundingCase cases[] = {
        {"two", Sqrt(Widen(Opaque(2.0))), 0x1.6a09e667f3bcc908p0L},
        {"three", Sqrt(Widen(Opaque(3.0))), 0x1.bb67ae8584caa73cp0L},
        {"a square", Sqrt(Widen(Opaque(242.0 * 242.0))), 242.0L},
        {"zero", Sqrt(Widen(Opaque(0.0))), 0.0L},
        {"beyond the double range", Sqrt(ExtOf(0x1p2050L)), 0x1p1025L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, ExtOf(c.expected));
    }
    EXPECT_TRUE(std::signbit(Store(Sqrt(Widen(Opaque(-0.0))))));
}

TEST(Arithmetic, SquareRootOfANegativeValueIsAnInvalidOperation) {
    EXPECT_EQ(FaultOf([] { Sqrt(Widen(Opaque(-1.0))); }), kInvalid);
    EXPECT_EQ(FaultOf([] { Sqrt(Widen(Opaque(-0x1p-1074))); }), kInvalid);
}

TEST(Arithmetic, StoreRoundsTheExtendedResultOnce) {
    // 0x1.5555555555555556p-2 rounds to the double nearest one third.
    EXPECT_EQ(Store(Div(Widen(Opaque(1.0)), Widen(Opaque(3.0)))), 0x1.5555555555555p-2);
}

} // namespace
} // namespace velomat
