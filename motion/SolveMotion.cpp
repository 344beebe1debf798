/*
 * Dispatches a problem of three knowns to the case for its two unknowns, hands four or five knowns
 * to SolveChecked, and supplies the helpers the cases share. Each case starts from StartSolution,
 * records each result through SetSolved (or SetSolvedDisplacement for S), and wraps its solutions
 * or its reason with Answer. After a case returns, AddPositions gives every solution its St when S
 * was known and an origin kept. KnownOf, ValueOf and FieldOf map a Quantity onto the matching
 * field of the knowns or of a solution.
 */
#include "motion/SolveMotion.h"

#include "motion/SolveMotionCases.h"

#include <cassert>
#include <cmath>
#include <utility>

namespace velomat {

namespace {

using enum Quantity;

// For S0 and St the optional is made present first, keeping its value or starting at 0.0, so that
// SetSolved can assign through the reference.
double& FieldOf(MotionSolution& s, Quantity q) {
    switch (q) {
    case V0:
        return s.V0;
    case Vt:
        return s.Vt;
    case A:
        return s.A;
    case T:
        return s.T;
    case S:
        return s.S;
    case S0:
        return s.S0.emplace(s.S0.value_or(0.0));
    case St:
        return s.St.emplace(s.St.value_or(0.0));
    }
    assert(false && "a quantity outside the enumeration");
    return s.S;
}

/// The field of q in k, const or not.
template <class Knowns> auto& FieldIn(Knowns& k, Quantity q) {
    switch (q) {
    case V0:
        return k.V0;
    case Vt:
        return k.Vt;
    case A:
        return k.A;
    case T:
        return k.T;
    case S:
        return k.S;
    case S0:
        return k.S0;
    case St:
        return k.St;
    }
    assert(false && "a quantity outside the enumeration");
    return k.S;
}

using CaseFunction = MotionAnswer (*)(const detail::Problem&);

struct CaseEntry {
    Quantity first, second;
    CaseFunction solve;
};

// Each pair lists first before second in the order V0, Vt, A, T, S. SolveMotion collects its
// unknowns in that same order, so each of the ten possible pairs matches exactly one entry.
constexpr CaseEntry kCases[] = {
    {V0, Vt, detail::SolveV0Vt}, {V0, A, detail::SolveV0A}, {V0, T, detail::SolveV0T},
    {V0, S, detail::SolveV0S},   {Vt, A, detail::SolveVtA}, {Vt, T, detail::SolveVtT},
    {Vt, S, detail::SolveVtS},   {A, T, detail::SolveAT},   {A, S, detail::SolveAS},
    {T, S, detail::SolveTS},
};

/// With S known and the origin kept: the working starts from the positions S came from, and
/// St is the one given or, without it, S0 + S.
void AddPositions(MotionSolution& s, const MotionKnowns& k) {
    // Called only when S and S0 are known. A given St is echoed unchanged, and its step goes first
    // because the case's working already used S. Without St, St = S0 + S is appended as a solved
    // step.
    if (k.St) {
        s.St = *k.St;
        s.steps.insert(s.steps.begin(),
                       WorkingStep{S, "{St} - {S0}", {{St, *k.St}, {S0, *k.S0}}, s.S});
        return;
    }
    detail::SetSolved(s, St, "{S0} + {S}", {{S0, *k.S0}, {S, s.S}}, Add(Widen(*k.S0), Widen(s.S)));
}

} // namespace

namespace detail {

MotionSolution StartSolution(const Problem& p, Quantity first, Quantity second) {
    MotionSolution s;
    s.V0 = p.V0;
    s.Vt = p.Vt;
    s.A = p.A;
    s.T = p.T;
    s.S = p.S;
    s.S0 = p.S0;
    s.unknowns = {first, second};
    return s;
}

void SetSolved(MotionSolution& s, Quantity q, std::string_view expression,
               std::initializer_list<std::pair<Quantity, double>> inputs, Ext value) {
    // Store rounds once; an overflow throws before the field or the steps change.
    const double stored = Store(value);
    FieldOf(s, q) = stored;
    s.steps.push_back(WorkingStep{q, expression, inputs, stored});
}

void SetSolvedDisplacement(MotionSolution& s, const Problem& p, std::string_view expression,
                           std::initializer_list<std::pair<Quantity, double>> inputs, Ext value) {
    SetSolved(s, S, expression, inputs, value);
    if (p.S0) {
        // From the extended S: St is rounded once, not twice.
        SetSolved(s, St, "{S0} + {S}", {{S0, *p.S0}, {S, s.S}}, Add(Widen(*p.S0), value));
    }
}

MotionAnswer Answer(MotionSolution s) {
    MotionAnswer answer;
    answer.solutions.push_back(std::move(s));
    return answer;
}

MotionAnswer Answer(MotionSolution first, MotionSolution second) {
    MotionAnswer answer;
    // Equal times keep the order the case gave.
    if (second.T < first.T) {
        std::swap(first, second);
    }
    answer.solutions.push_back(std::move(first));
    answer.solutions.push_back(std::move(second));
    return answer;
}

MotionAnswer Answer(NoSolution reason) {
    MotionAnswer answer;
    answer.reason = reason;
    return answer;
}

MotionAnswer Answer(NoSolution reason, std::initializer_list<std::pair<Quantity, double>> known) {
    MotionAnswer answer = Answer(reason);
    answer.determined.assign(known.begin(), known.end());
    return answer;
}

} // namespace detail

std::optional<double>& KnownOf(MotionKnowns& k, Quantity q) {
    return FieldIn(k, q);
}

const std::optional<double>& KnownOf(const MotionKnowns& k, Quantity q) {
    return FieldIn(k, q);
}

// E.g. Displacement(2, 7) is 5.
double Displacement(double s0, double st) {
    return Store(Sub(Widen(st), Widen(s0)));
}

double ValueOf(const MotionSolution& s, Quantity q) {
    switch (q) {
    case V0:
        return s.V0;
    case Vt:
        return s.Vt;
    case A:
        return s.A;
    case T:
        return s.T;
    case S:
        return s.S;
    case S0:
        // Without asserts, an absent S0 or St reads as 0.0.
        assert(s.S0);
        return s.S0.value_or(0.0);
    case St:
        assert(s.St);
        return s.St.value_or(0.0);
    }
    assert(false && "a quantity outside the enumeration");
    return 0.0;
}

MotionAnswer SolveMotion(const MotionKnowns& k) {
    const std::pair<Quantity, const std::optional<double>*> given[] = {
        {V0, &k.V0}, {Vt, &k.Vt}, {A, &k.A}, {T, &k.T}, {S, &k.S}};
    Quantity unknown[2]{};
    int unknownCount = 0;
    // A third missing known returns NotThreeKnowns at once, so at most two unknowns are recorded,
    // in the table's order.
    for (const auto& [q, value] : given) {
        if (!value->has_value()) {
            if (unknownCount == 2) {
                return detail::Answer(NoSolution::NotThreeKnowns);
            }
            unknown[unknownCount++] = q;
        }
    }
    // Zero or one unknown means four or five knowns. SolveChecked calls back here with three of
    // them kept, so the recursion goes only one level deep.
    if (unknownCount < 2) {
        return detail::SolveChecked(k);
    }
    const bool fromPositions = k.S && k.S0 && k.St;
    // Unknowns enter as 0.0. positionsMagnitude is set only when S came with both positions, e.g.
    // S0 = -3, St = 5 gives 8, which widens the double-root bound; otherwise it is 0.
    const detail::Problem p{
        k.V0.value_or(0.0),
        k.Vt.value_or(0.0),
        k.A.value_or(0.0),
        k.T.value_or(0.0),
        k.S.value_or(0.0),
        k.S0,
        fromPositions ? Store(Add(Widen(std::fabs(*k.S0)), Widen(std::fabs(*k.St)))) : 0.0};
    for (const CaseEntry& c : kCases) {
        if (c.first == unknown[0] && c.second == unknown[1]) {
            MotionAnswer answer = c.solve(p);
            // With S solved, the case has already set St through SetSolvedDisplacement or
            // SolveVtS. This loop covers only a known S.
            if (k.S && k.S0) {
                for (MotionSolution& s : answer.solutions) {
                    AddPositions(s, k);
                }
            }
            return answer;
        }
    }
    assert(false && "every pair of unknowns has its case");
    return detail::Answer(NoSolution::NotThreeKnowns);
}

} // namespace velomat
