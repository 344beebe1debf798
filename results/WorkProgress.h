#pragma once
// How a long piece of work (loading a big result file) tells how far it got.

#include <functional>

namespace velomat {

/// Hears how far the work got (0 to 1) and answers whether to go on.
using WorkProgress = std::function<bool(double done)>;

} // namespace velomat
