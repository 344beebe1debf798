#include "motion/Arithmetic.h"
// TODO(stub): replaced by the real arithmetic model.
namespace velomat {
Ext Widen(double value) { return value; }
Ext Add(Ext a, Ext b) { return a + b; }
Ext Sub(Ext a, Ext b) { return a - b; }
Ext Mul(Ext a, Ext b) { return a * b; }
Ext Div(Ext a, Ext b) { return a / b; }
double Store(Ext value) { return static_cast<double>(value); }
} // namespace velomat
