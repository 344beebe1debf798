// Four or five knowns: the solutions of three of them that reproduce the others to their
// typed digits (SolveMotion.h says the rule).

#include "motion/SolveMotionCases.h"

#include <algorithm>
#include <cmath>

namespace velomat::detail {

namespace {

/// 2^-40: the rounding noise allowed beside a known's tolerance, relative to the larger
/// magnitude of the known and the solved value.
constexpr double kNoise = 0x1p-40;

/// The knowns with only `from` of the five kept (and St when S is kept; the origin S0 always).
MotionKnowns KeepOnly(const MotionKnowns& k, const std::array<Quantity, 3>& from) {
    MotionKnowns kept;
    kept.S0 = k.S0;
    for (const Quantity q : from) {
        KnownOf(kept, q) = KnownOf(k, q);
        if (q == Quantity::S) {
            kept.St = k.St;
        }
    }
    return kept;
}

bool Reproduces(const MotionKnowns& k, double solved, Quantity q) {
    const double given = *KnownOf(k, q);
    const double tolerance = k.tolerance[static_cast<std::size_t>(q)];
    const Ext larger = Widen(std::fmax(std::fabs(given), std::fabs(solved)));
    const Ext allowed = Add(Widen(tolerance), Mul(Widen(kNoise), larger));
    const Ext off = Sub(Widen(solved), Widen(given));
    const Ext magnitude = off < Widen(0.0) ? Sub(Widen(0.0), off) : off; // exact
    return !(magnitude > allowed);
}

/// The first known beside `from` that s misses, or nothing when it reproduces them all.
std::optional<Quantity> FirstMiss(const MotionKnowns& k, const MotionSolution& s,
                                  const std::array<Quantity, 3>& from) {
    for (const Quantity q : kMotionQuantities) {
        if (!KnownOf(k, q) || std::find(from.begin(), from.end(), q) != from.end()) {
            continue;
        }
        if (!Reproduces(k, ValueOf(s, q), q)) {
            return q;
        }
    }
    return std::nullopt;
}

} // namespace

MotionAnswer SolveChecked(const MotionKnowns& k) {
    std::vector<Quantity> given;
    for (const Quantity q : kMotionQuantities) {
        if (KnownOf(k, q)) {
            given.push_back(q);
        }
    }
    std::optional<MotionAnswer> firstAnswer;
    std::optional<Clash> clash;
    const std::size_t n = given.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            for (std::size_t m = j + 1; m < n; ++m) {
                const std::array<Quantity, 3> from = {given[i], given[j], given[m]};
                MotionAnswer answer = SolveMotion(KeepOnly(k, from));
                MotionAnswer passed;
                for (const MotionSolution& s : answer.solutions) {
                    const std::optional<Quantity> miss = FirstMiss(k, s, from);
                    if (!miss) {
                        passed.solutions.push_back(s);
                    } else if (!clash) {
                        clash = Clash{from, *miss, ValueOf(s, *miss), *KnownOf(k, *miss)};
                    }
                }
                if (!passed.solutions.empty()) {
                    passed.checked = true;
                    return passed;
                }
                if (!firstAnswer) {
                    firstAnswer = std::move(answer);
                }
            }
        }
    }
    if (!clash) {
        return std::move(*firstAnswer);
    }
    MotionAnswer inconsistent = Answer(NoSolution::Inconsistent);
    inconsistent.clash = clash;
    return inconsistent;
}

} // namespace velomat::detail
