// Accuracy of the complete solver (motion/SolveMotion.h) against quadruple precision: a
// program to run by hand, neither a timed benchmark nor a test.
//
//   accuracy_motion_SolveMotion [cases [seed]]      (default 1000000 cases, seed 16)
//
// Each case is one consistent motion: every other case V0, A, T are drawn, the rest V0, Vt, T,
// each with a magnitude spread evenly over the decades 1e-6 ... 1e6 and a random sign; the
// two others follow in quadruple precision, rounded to double. For each of the ten pairs of
// unknowns, the three knowns of the case (doubles) are given to SolveMotion and to a reference
// solver in quadruple precision (113-bit significand, __float128), which solves the same
// problem as exactly as needed here. Reported per pair:
//   residual  the larger of |Vt - V0 - A·T| / max(|Vt|, |V0|, |A·T|) and
//             |S - V0·T - A·T²/2| / max(|S|, |V0·T|, |A·T²/2|), evaluated in quadruple
//             precision on the doubles of each solution (goal <= 1e-13);
//   ulp       |x - x_ref| in units in the last place of the double nearest x_ref, for each of
//             the two unknowns (goal <= 4);
//   cond      the relative condition number of that unknown as a function of the knowns,
//             sum over the knowns k of |k · dx/dk / x|, by differences of the reference;
//   ulp(c<=2048) the largest ulp error among the unknowns with cond <= 2048, where the
//             64-bit intermediates can cost at most one unit of the double;
//   c_eff     max((rel. error - 2^-53) / (cond · 2^-64)): the error beyond the final rounding
//             in units of an extended rounding amplified by the condition, i.e. how many
//             extended roundings' worth of backward error the formulas commit (a small
//             constant for a stable formula, whatever the conditioning).
// The worst case of each pair follows the table, with its knowns as exact hexadecimal
// doubles. A mismatch in the number of solutions is counted and shown. A quadratic whose
// discriminant lies within the rounding of typed decimals (motion/SolveMotion.h) gives one
// solution at the turning point where the reference, exact for the binary knowns, may see two
// or none: such a case is counted as merged, apart from the mismatches.

#include "motion/FloatEnvironment.h"
#include "motion/SolveMotion.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <quadmath.h>
#include <random>
#include <vector>

namespace {

using velomat::MotionAnswer;
using velomat::MotionKnowns;
using velomat::Quantity;

__extension__ typedef __float128 Quad;

Quad Abs(Quad x) {
    return x < 0 ? -x : x;
}

enum Index { kV0, kVt, kA, kT, kS };
constexpr const char* kNames[] = {"V0", "Vt", "A", "T", "S"};

using Values = std::array<double, 5>;
using QValues = std::array<Quad, 5>;

struct Pair {
    Index first, second; // the unknowns
};

constexpr Pair kPairs[] = {
    {kVt, kS}, {kV0, kS}, {kA, kS}, {kT, kS},  {kV0, kVt},
    {kV0, kA}, {kVt, kA}, {kA, kT}, {kVt, kT}, {kV0, kT},
};

// The reference: the same problem in quadruple precision.

/// Every solution of the pair's problem for the knowns in q (unknown entries ignored), as
/// full sets of the five values; empty when there is none or no unique one.
std::vector<QValues> Reference(const Pair& p, QValues q) {
    const Quad u = q[kV0], v = q[kVt], a = q[kA], t = q[kT], s = q[kS];
    const auto with = [&](Index i, Quad x, Index j, Quad y) {
        QValues r = q;
        r[i] = x;
        r[j] = y;
        return r;
    };
    const int f = p.first, g = p.second;
    if (f == kVt && g == kS) {
        return {with(kVt, u + a * t, kS, u * t + a * t * t / 2)};
    }
    if (f == kV0 && g == kS) {
        return {with(kV0, v - a * t, kS, v * t - a * t * t / 2)};
    }
    if (f == kA && g == kS) {
        if (t == 0)
            return {};
        return {with(kA, (v - u) / t, kS, (u + v) * t / 2)};
    }
    if (f == kT && g == kS) {
        if (a == 0)
            return {};
        return {with(kT, (v - u) / a, kS, (v - u) * (v + u) / (2 * a))};
    }
    if (f == kV0 && g == kVt) {
        if (t == 0)
            return {};
        return {with(kV0, s / t - a * t / 2, kVt, s / t + a * t / 2)};
    }
    if (f == kV0 && g == kA) {
        if (t == 0)
            return {};
        return {with(kV0, 2 * s / t - v, kA, 2 * (v * t - s) / (t * t))};
    }
    if (f == kVt && g == kA) {
        if (t == 0)
            return {};
        return {with(kVt, 2 * s / t - u, kA, 2 * (s - u * t) / (t * t))};
    }
    if (f == kA && g == kT) {
        if (u + v == 0 || s == 0)
            return {};
        return {with(kA, (v - u) * (v + u) / (2 * s), kT, 2 * s / (u + v))};
    }
    // The quadratics: the unknown velocity is ±√D; each root's T from the form without
    // cancellation.
    const bool vtUnknown = f == kVt;
    const Quad k = vtUnknown ? u : v;
    if (a == 0) {
        if (k == 0)
            return {};
        return {with(vtUnknown ? kVt : kV0, k, kT, s / k)};
    }
    const Quad d = vtUnknown ? u * u + 2 * a * s : v * v - 2 * a * s;
    if (d < 0)
        return {};
    const Quad w = sqrtq(d);
    const Quad same = k < 0 ? -w : w;
    std::vector<QValues> roots;
    for (const Quad x : {same, -same}) {
        const Quad uu = vtUnknown ? u : x, vv = vtUnknown ? x : v;
        const bool useMean = x == same && d != 0;
        const Quad tt = useMean ? 2 * s / (uu + vv) : (vv - uu) / a;
        roots.push_back(with(vtUnknown ? kVt : kV0, x, kT, tt));
        if (d == 0)
            break;
    }
    if (roots.size() == 2 && roots[1][kT] < roots[0][kT])
        std::swap(roots[0], roots[1]);
    return roots;
}

// The measures.

double UlpsOff(double x, Quad ref) {
    const double nearest = static_cast<double>(ref);
    const double magnitude = std::fabs(nearest);
    const double ulp =
        magnitude >= 0x1p-1022 ? std::ldexp(1.0, std::ilogb(magnitude) - 52) : 0x1p-1074;
    return static_cast<double>(Abs(static_cast<Quad>(x) - ref) / ulp);
}

double Residual(const Values& x) {
    const Quad u = x[kV0], v = x[kVt], a = x[kA], t = x[kT], s = x[kS];
    const auto ratio = [](Quad r, Quad m) {
        return m == 0 ? 0.0 : static_cast<double>(Abs(r) / m);
    };
    const Quad at = a * t, ut = u * t, att = a * t * t / 2;
    const double r1 = ratio(v - u - at, std::max({Abs(v), Abs(u), Abs(at)}));
    const double r2 = ratio(s - ut - att, std::max({Abs(s), Abs(ut), Abs(att)}));
    return std::max(r1, r2);
}

/// The root of roots nearest to x in T (and the velocity), or none.
const QValues* Nearest(const std::vector<QValues>& roots, const QValues& x) {
    const QValues* best = nullptr;
    Quad bestDistance = 0;
    for (const QValues& r : roots) {
        const Quad distance = Abs(r[kT] - x[kT]) + Abs(r[kV0] - x[kV0]) + Abs(r[kVt] - x[kVt]);
        if (!best || distance < bestDistance) {
            best = &r;
            bestDistance = distance;
        }
    }
    return best;
}

/// Relative condition of unknown i of the root ref: sum over the knowns of the relative
/// change of x_i per relative change of the known, from a one-sided difference of 2^-60 (the
/// other side when a move of the known leaves no solution). Infinite for a zero result and
/// for a double root that a move of 2^-60 splits into none: there the condition is unbounded.
double Condition(const Pair& p, const QValues& knowns, const QValues& ref, Index i) {
    if (ref[i] == 0)
        return INFINITY;
    const Quad delta = 0x1p-60;
    Quad sum = 0;
    for (int k = 0; k < 5; ++k) {
        if (k == p.first || k == p.second || knowns[k] == 0)
            continue;
        std::vector<QValues> roots;
        for (const Quad step : {delta, -delta}) {
            QValues moved = knowns;
            moved[k] = knowns[k] * (1 + step);
            roots = Reference(p, moved);
            if (!roots.empty())
                break;
        }
        if (roots.empty())
            return INFINITY;
        const QValues* r = Nearest(roots, ref);
        sum += Abs((*r)[i] - ref[i]) / (Abs(ref[i]) * delta);
    }
    return static_cast<double>(sum);
}

// The cases and the statistics of each pair.

class Generator {
public:
    explicit Generator(std::uint64_t seed) : random_(seed) {}

    Values Next() {
        const Quad u = Draw(), t = Draw();
        Quad v, a;
        if (even_) {
            a = Draw();
            v = u + a * t;
        } else {
            v = Draw();
            a = static_cast<double>((v - u) / t);
        }
        even_ = !even_;
        const double ud = static_cast<double>(u), td = static_cast<double>(t);
        const double ad = static_cast<double>(a);
        const Quad s = u * t + static_cast<Quad>(ad) * t * t / 2;
        return {ud, static_cast<double>(v), ad, td, static_cast<double>(s)};
    }

private:
    double Draw() {
        const double magnitude = std::pow(10.0, decades_(random_));
        return random_() % 2 ? -magnitude : magnitude;
    }

    std::mt19937_64 random_;
    std::uniform_real_distribution<double> decades_{-6.0, 6.0};
    bool even_ = true;
};

struct Worst {
    double value = -1;
    Values knowns{};
    Values computed{};
    QValues reference{};
    double cond = 0;
    Index quantity = kV0;
};

struct PairStats {
    std::uint64_t problems = 0, solutions = 0, countMismatches = 0, over4 = 0, unbounded = 0;
    std::uint64_t merged = 0;
    double maxUlpWell = 0, maxCeff = 0;
    std::uint64_t counts[3][3] = {}; // [solver's number of solutions][reference's], mismatches
    Worst residual, ulp, mismatch;
};

MotionKnowns KnownsOf(const Pair& p, const Values& c) {
    MotionKnowns k;
    std::optional<double>* fields[] = {&k.V0, &k.Vt, &k.A, &k.T, &k.S};
    for (int i = 0; i < 5; ++i) {
        if (i != p.first && i != p.second)
            *fields[i] = c[i];
    }
    return k;
}

Values ValuesOf(const velomat::MotionSolution& s) {
    return {s.V0, s.Vt, s.A, s.T, s.S};
}

void Measure(const Pair& p, const Values& c, PairStats& st) {
    ++st.problems;
    QValues known{};
    for (int i = 0; i < 5; ++i)
        known[i] = (i == p.first || i == p.second) ? 0 : c[i];
    const MotionAnswer answer = velomat::SolveMotion(KnownsOf(p, c));
    const std::vector<QValues> roots = Reference(p, known);
    if (answer.solutions.size() == 1 && answer.solutions[0].turningPoint && roots.size() != 1) {
        ++st.merged;
        return;
    }
    if (answer.solutions.size() != roots.size()) {
        ++st.countMismatches;
        ++st.counts[answer.solutions.size()][roots.size()];
        st.mismatch.knowns = c;
        return;
    }
    for (std::size_t r = 0; r < roots.size(); ++r) {
        ++st.solutions;
        const Values x = ValuesOf(answer.solutions[r]);
        const double res = Residual(x);
        if (res > st.residual.value) {
            st.residual = {res, c, x, roots[r], 0, p.first};
        }
        for (const Index i : {p.first, p.second}) {
            const double ulps = UlpsOff(x[i], roots[r][i]);
            const double cond = Condition(p, known, roots[r], i);
            if (ulps > 4)
                ++st.over4;
            if (cond <= 2048 && ulps > st.maxUlpWell)
                st.maxUlpWell = ulps;
            if (!std::isfinite(cond))
                ++st.unbounded;
            if (roots[r][i] != 0 && std::isfinite(cond)) {
                const double rel = static_cast<double>(Abs(x[i] - roots[r][i]) / Abs(roots[r][i]));
                const double ceff = std::max(0.0, rel - 0x1p-53) / (std::max(cond, 1.0) * 0x1p-64);
                st.maxCeff = std::max(st.maxCeff, ceff);
            }
            if (ulps > st.ulp.value) {
                st.ulp = {ulps, c, x, roots[r], cond, i};
            }
        }
    }
}

void PrintValues(const char* label, const Values& v, const std::array<bool, 5>& show) {
    std::printf("    %-9s", label);
    for (int i = 0; i < 5; ++i) {
        if (show[i])
            std::printf(" %s=%-24.17g", kNames[i], v[i]);
    }
    std::printf("\n");
}

void PrintWorst(const Pair& p, const PairStats& st) {
    std::array<bool, 5> knownMask{}, unknownMask{};
    for (int i = 0; i < 5; ++i) {
        knownMask[i] = i != p.first && i != p.second;
        unknownMask[i] = !knownMask[i];
    }
    std::printf("%s,%s: worst ulp %.3g in %s (cond %.3g)\n", kNames[p.first], kNames[p.second],
                st.ulp.value, kNames[st.ulp.quantity], st.ulp.cond);
    std::printf("    knowns   ");
    for (int i = 0; i < 5; ++i) {
        if (knownMask[i])
            std::printf(" %s=%a", kNames[i], st.ulp.knowns[i]);
    }
    std::printf("\n");
    PrintValues("computed", st.ulp.computed, unknownMask);
    Values ref{};
    for (int i = 0; i < 5; ++i)
        ref[i] = static_cast<double>(st.ulp.reference[i]);
    PrintValues("reference", ref, unknownMask);
    std::printf("  worst residual %.3g, knowns", st.residual.value);
    for (int i = 0; i < 5; ++i) {
        if (knownMask[i])
            std::printf(" %s=%a", kNames[i], st.residual.knowns[i]);
    }
    std::printf("\n");
    if (st.countMismatches) {
        std::printf("  solution counts differ:");
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b) {
                if (st.counts[a][b]) {
                    std::printf(" %" PRIu64 " times %d instead of %d;", st.counts[a][b], a, b);
                }
            }
        }
        std::printf(" the last for knowns");
        for (int i = 0; i < 5; ++i) {
            if (knownMask[i])
                std::printf(" %s=%a", kNames[i], st.mismatch.knowns[i]);
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    velomat::SetFloatEnvironment();
    const std::uint64_t cases = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 16;

    std::array<PairStats, 10> stats{};
    Generator generator(seed);
    for (std::uint64_t n = 0; n < cases; ++n) {
        const Values c = generator.Next();
        for (std::size_t p = 0; p < stats.size(); ++p) {
            Measure(kPairs[p], c, stats[p]);
        }
    }

    std::printf("%" PRIu64 " consistent cases, seed %" PRIu64 "\n\n", cases, seed);
    std::printf("%-7s %9s %9s %9s %9s %9s %12s %6s %7s %7s %6s %6s\n", "pair", "problems",
                "solutions", "residual", "max ulp", "its cond", "ulp(c<=2048)", "c_eff", ">4 ulp",
                "cond=inf", "counts", "merged");
    for (std::size_t p = 0; p < stats.size(); ++p) {
        const PairStats& st = stats[p];
        char name[16];
        std::snprintf(name, sizeof name, "%s,%s", kNames[kPairs[p].first],
                      kNames[kPairs[p].second]);
        std::printf("%-7s %9" PRIu64 " %9" PRIu64 " %9.2e %9.3g %9.3g %12.3g %6.3f %7" PRIu64
                    " %7" PRIu64 " %6" PRIu64 " %6" PRIu64 "\n",
                    name, st.problems, st.solutions, st.residual.value, st.ulp.value, st.ulp.cond,
                    st.maxUlpWell, st.maxCeff, st.over4, st.unbounded, st.countMismatches,
                    st.merged);
    }
    std::printf("\n");
    for (std::size_t p = 0; p < stats.size(); ++p) {
        PrintWorst(kPairs[p], stats[p]);
    }
    return 0;
}
