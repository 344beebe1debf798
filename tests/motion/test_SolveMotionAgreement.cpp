// The complete solver against the five single solvers where both compute the same quantity:
// Vt and St from S0, V0, A, T; V0 from Vt, A, T; A from V0, Vt, T; T from V0, Vt, A. The
// results agree bit for bit, or both fail with the same message. A zero divisor, a fault of
// the single solver, is a reason without a solution for the complete one.

#include "FaultOf.h"
#include "motion/SolveMotion.h"
#include "motion/Solvers.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace velomat {
namespace {

using testing::FaultOf;

enum class Shared { VtSt, V0, A, T };

/// The inputs in the order the single solver's formula names them:
///   VtSt: S0, V0, A, T     V0: Vt, A, T     A: V0, Vt, T     T: V0, Vt, A
struct AgreementCase {
    const char* name;
    Shared which;
    double x, y, z, w = 0.0;
};

struct Outcome {
    std::string fault;
    std::vector<std::uint64_t> bits;
    bool noSolution = false;
};

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

Outcome Single(const AgreementCase& c) {
    MotionRecord r;
    Outcome out;
    switch (c.which) {
    case Shared::VtSt:
        r.S0 = c.x, r.V0 = c.y, r.A = c.z, r.T = c.w;
        out.fault = FaultOf([&] { SolveVtSt(r); });
        out.bits = {Bits(r.St), Bits(r.Vt)};
        break;
    case Shared::V0:
        r.Vt = c.x, r.A = c.y, r.T = c.z;
        out.fault = FaultOf([&] { SolveV0(r); });
        out.bits = {Bits(r.V0)};
        break;
    case Shared::A:
        r.V0 = c.x, r.Vt = c.y, r.T = c.z;
        out.fault = FaultOf([&] { SolveA(r); });
        out.bits = {Bits(r.A)};
        break;
    case Shared::T:
        r.V0 = c.x, r.Vt = c.y, r.A = c.z;
        out.fault = FaultOf([&] { SolveT(r); });
        out.bits = {Bits(r.T)};
        break;
    }
    return out;
}

Outcome Complete(const AgreementCase& c) {
    MotionKnowns k;
    switch (c.which) {
    case Shared::VtSt:
        k = {.V0 = c.y, .A = c.z, .T = c.w, .S0 = c.x};
        break;
    case Shared::V0:
        k = {.Vt = c.x, .A = c.y, .T = c.z};
        break;
    case Shared::A:
        k = {.V0 = c.x, .Vt = c.y, .T = c.z};
        break;
    case Shared::T:
        k = {.V0 = c.x, .Vt = c.y, .A = c.z};
        break;
    }
    MotionAnswer answer;
    Outcome out;
    out.fault = FaultOf([&] { answer = SolveMotion(k); });
    if (!out.fault.empty()) {
        return out;
    }
    out.noSolution = answer.solutions.empty();
    if (out.noSolution) {
        return out;
    }
    EXPECT_EQ(answer.solutions.size(), 1u);
    const MotionSolution& s = answer.solutions[0];
    switch (c.which) {
    case Shared::VtSt:
        out.bits = {Bits(s.St.value_or(NAN)), Bits(s.Vt)};
        break;
    case Shared::V0:
        out.bits = {Bits(s.V0)};
        break;
    case Shared::A:
        out.bits = {Bits(s.A)};
        break;
    case Shared::T:
        out.bits = {Bits(s.T)};
        break;
    }
    return out;
}

bool DivisorIsZero(const AgreementCase& c) {
    return (c.which == Shared::A || c.which == Shared::T) && c.z == 0;
}

/// Returns true when the two agree; reports the difference otherwise.
bool ExpectAgreement(const AgreementCase& c) {
    const Outcome single = Single(c);
    const Outcome complete = Complete(c);
    if (DivisorIsZero(c)) {
        EXPECT_NE(single.fault, "");
        EXPECT_EQ(complete.fault, "");
        EXPECT_TRUE(complete.noSolution);
        return complete.noSolution;
    }
    EXPECT_EQ(complete.fault, single.fault) << c.x << " " << c.y << " " << c.z << " " << c.w;
    if (!single.fault.empty()) {
        return complete.fault == single.fault;
    }
    EXPECT_EQ(complete.bits, single.bits)
        << std::hexfloat << c.x << " " << c.y << " " << c.z << " " << c.w;
    return complete.fault == single.fault && complete.bits == single.bits;
}

TEST(SolveMotionAgreement, TableOfCases) {
    const AgreementCase cases[] = {
        {"sample, Vt and St", Shared::VtSt, 1, 1, 1, 1},
        {"thrown up, Vt and St", Shared::VtSt, 5, 12, -9.8, 2},
        // (V0*T) + S0 = 2^64 + 1 is a tie, rounding to 2^64; plus -2^64 gives 0.
        {"St adds left to right", Shared::VtSt, 1, 0x1p64, -0x1p65, 1},
        {"Vt and St, St overflows", Shared::VtSt, 0, 0, 1e308, 10},
        {"Vt and St, only Vt overflows", Shared::VtSt, 0, 1.7e308, 1.7e308, 0.5},
        {"Vt and St, negative time", Shared::VtSt, -3, 2, 0.25, -7},
        // A*T = 1 + 2^-29 + 2^-60 is exact in extended.
        {"V0 keeps the extended product", Shared::V0, 1 + 0x1p-29, 1 + 0x1p-30, 1 + 0x1p-30},
        // A*T = 1 + 2^-51 + 2^-104 rounds to 1 + 2^-51 before the subtraction.
        {"V0 rounds the product before subtracting", Shared::V0, 1 + 0x1p-51, 1 + 0x1p-52,
         1 + 0x1p-52},
        {"V0, overflow", Shared::V0, -1e308, 1e308, 1e10},
        {"A, one third", Shared::A, 0, 1, 3},
        {"A below the normal range", Shared::A, 0, 0x1p-1000, 0x1p70},
        {"A below the subnormal range", Shared::A, 0, 0x1p-1000, 0x1p100},
        {"A by a subnormal T overflows", Shared::A, 0, 1, 0x1p-1074},
        {"A with T = 0, V0 != Vt", Shared::A, 1, 3, 0},
        {"A with T = 0, V0 = Vt", Shared::A, 1, 1, 0},
        {"T, thrown up to the top", Shared::T, 12, 0, -9.8},
        {"T by a subnormal A overflows", Shared::T, 0, 1, 0x1p-1074},
        {"T with A = 0", Shared::T, 1, 3, 0},
        {"T with A = -0, V0 = Vt", Shared::T, 2, 2, -0.0},
        {"T of equal velocities is minus zero", Shared::T, 1, 1, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectAgreement(c);
    }
}

TEST(SolveMotionAgreement, DisplacementIsTheVtStSolversStFromTheOriginZero) {
    const double inputs[][3] = {{12, -9.8, 2}, {0x1p64, -0x1p65, 1}, {-3, 0.1, 0.3}, {0, 0, 5}};
    for (const auto& in : inputs) {
        MotionRecord r;
        r.V0 = in[0], r.A = in[1], r.T = in[2];
        SolveVtSt(r);
        const MotionAnswer answer = SolveMotion({.V0 = in[0], .A = in[1], .T = in[2]});
        ASSERT_EQ(answer.solutions.size(), 1u);
        EXPECT_EQ(answer.solutions[0].S, r.St); // the same value; a zero may differ in sign
    }
}

/// Doubles of the kinds that expose an operation order: zeros, small integers, neighbours of
/// the previous value (cancellation), moderate and wide magnitudes of either sign. Kept
/// within 2^±300 so that no quantity but the shared one could overflow or vanish.
class RandomValues {
public:
    explicit RandomValues(std::uint64_t seed) : random_(seed) {}

    double Next() {
        const auto kind = random_() % 8;
        const double sign = random_() % 2 ? -1.0 : 1.0;
        double value;
        if (kind == 0) {
            value = sign * 0.0;
        } else if (kind == 1) {
            value = static_cast<double>(static_cast<int>(random_() % 41) - 20);
        } else if (kind == 2) {
            value = previous_ * (1 + static_cast<double>(random_() % 9) * 0x1p-52);
        } else {
            const int range = kind == 3 ? 300 : 40;
            const int exponent = static_cast<int>(random_() % (2 * range + 1)) - range;
            value = sign * std::ldexp(1.0 + Unit(), exponent);
        }
        previous_ = value;
        return value;
    }

private:
    double Unit() { return static_cast<double>(random_() >> 11) * 0x1p-53; }

    std::mt19937_64 random_;
    double previous_ = 1.0;
};

TEST(SolveMotionAgreement, SeededRandomCases) {
    RandomValues values(20230616);
    int disagreements = 0;
    for (int n = 0; n < 50000 && disagreements < 10; ++n) {
        for (const Shared which : {Shared::VtSt, Shared::V0, Shared::A, Shared::T}) {
            const AgreementCase c{"random",      which,         values.Next(),
                                  values.Next(), values.Next(), values.Next()};
            if (!ExpectAgreement(c)) {
                ++disagreements;
            }
        }
    }
}

} // namespace
} // namespace velomat
