/*
 * Maps between values and shares of an axis and computes zoomed and panned ranges. Each step goes
 * through the extended arithmetic of motion/Arithmetic.h and back to double with Store. The local
 * helpers compare extended values, and StoreWithin clamps before storing, so results stop at a
 * limit rather than throwing OverflowError. ZoomRange and PanRange end alike: lo is kept where lo
 * + span stays inside `all`, and hi is capped at all.hi.
 */
#include "motion/AxisScale.h"

#include "motion/Arithmetic.h"

#include <cfloat>

namespace velomat {
namespace {

Ext Least(Ext a, Ext b) {
    return b < a ? b : a;
}
Ext Most(Ext a, Ext b) {
    return a < b ? b : a;
}
// Expects lo <= hi; otherwise the result is lo.
Ext Within(Ext value, Ext lo, Ext hi) {
    return Most(lo, Least(value, hi));
}
Ext Magnitude(Ext value) {
    return value < Widen(0) ? Sub(Widen(0), value) : value;
}

/// Back to double, stopping at +-limit (at most the largest double) instead of overflowing.
double StoreWithin(Ext value, double limit) {
    return Store(Within(value, Widen(-limit), Widen(limit)));
}

} // namespace

double ShareOf(ValueRange axis, double value) {
    // An axis whose lo equals hi gives a zero span, and Div throws.
    const Ext span = Sub(Widen(axis.hi), Widen(axis.lo));
    // On [0, 10], the value 25 gives 2.5, while 1E20 stops at 1E12.
    return StoreWithin(Div(Sub(Widen(value), Widen(axis.lo)), span), kFarShare);
}

double ValueAt(ValueRange axis, double share) {
    const Ext span = Sub(Widen(axis.hi), Widen(axis.lo));
    return StoreWithin(Add(Widen(axis.lo), Mul(Widen(share), span)), DBL_MAX);
}

ValueRange ZoomRange(ValueRange shown, ValueRange all, double factor, double anchor) {
    const Ext allSpan = Sub(Widen(all.hi), Widen(all.lo));
    const Ext size = Most(Magnitude(Widen(all.lo)), Magnitude(Widen(all.hi)));
    // For all [0, 100]: 100 * 1E-6 = 1E-4 against 100 * 1E-12 = 1E-10, so no zoom shows less than
    // 1E-4.
    const Ext least =
        Most(Mul(allSpan, Widen(kLeastShownShare)), Mul(size, Widen(kLeastShownRelative)));
    const Ext shownSpan = Sub(Widen(shown.hi), Widen(shown.lo));
    // The new span lies between that least span and all of the time: [0, 10] by 0.5 gives 5.
    const Ext span = Least(Most(Mul(shownSpan, Widen(factor)), least), allSpan);
    const Ext at = Within(Widen(anchor), Widen(0), Widen(1));
    // The anchor keeps its share: lo + at * shownSpan = from + at * span.
    const Ext from = Add(Widen(shown.lo), Mul(at, Sub(shownSpan, span)));
    // lo is stored first, so hi is built from the lo actually returned.
    const double lo = Store(Within(from, Widen(all.lo), Sub(Widen(all.hi), span)));
    // The cap at all.hi catches lo + span rounding above the end.
    return {lo, Store(Least(Add(Widen(lo), span), Widen(all.hi)))};
}

ValueRange PanRange(ValueRange shown, ValueRange all, double share) {
    const Ext span = Sub(Widen(shown.hi), Widen(shown.lo));
    // A share of -0.5 moves [10, 20] to start at 5, before clamping into `all`.
    const Ext from = Add(Widen(shown.lo), Mul(Widen(share), span));
    const double lo = Store(Within(from, Widen(all.lo), Sub(Widen(all.hi), span)));
    return {lo, Store(Least(Add(Widen(lo), span), Widen(all.hi)))};
}

} // namespace velomat
