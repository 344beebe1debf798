#include "motion/TurningPoint.h"

#include "motion/Arithmetic.h"
#include "motion/Errors.h"

namespace velomat {
namespace {

int Sign(double value) {
    return (value > 0) - (value < 0);
}

/// The turning point between rows p and q (Vt of opposite signs) where Vt's line meets zero.
TurningPoint Between(std::span<const BatchRow> rows, std::size_t p, std::size_t q) {
    const BatchRow& a = rows[p];
    const BatchRow& b = rows[q];
    // T' = Ta + (Tb - Ta) * Va / (Va - Vb); Va - Vb cannot be zero, the signs differ.
    const Ext t = Add(Widen(a.t), Div(Mul(Sub(Widen(b.t), Widen(a.t)), Widen(a.vt)),
                                      Sub(Widen(a.vt), Widen(b.vt))));
    TurningPoint point{p, q, Store(t), a.st}; // T' lies between two finite times
    try {
        point.st = Store(Add(Widen(a.st), Div(Mul(Widen(a.vt), Sub(t, Widen(a.t))), Widen(2))));
    } catch (const OverflowError&) {
        // only rows no motion could give reach beyond the double range; keep the row's St
    }
    return point;
}

} // namespace

std::optional<TurningPoint> FindTurningPoint(std::span<const BatchRow> rows) {
    int lastSign = 0;
    std::size_t last = 0; // the last row with Vt != 0
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int sign = Sign(rows[i].vt);
        if (sign == 0)
            continue;
        if (lastSign != 0 && sign != lastSign) {
            if (i > last + 1)
                return TurningPoint{last + 1, last + 1, rows[last + 1].t, rows[last + 1].st};
            return Between(rows, last, i);
        }
        lastSign = sign;
        last = i;
    }
    return std::nullopt;
}

} // namespace velomat
