#pragma once
// The quantities of one motion as the complete solver (motion/SolveMotion.h) names them.

#include <array>
#include <string_view>

namespace velomat {

/// V0 initial velocity, Vt final velocity, A acceleration, T time and S the displacement
/// St - S0: the five the solver works with, any three giving the other two. S0 and St, the
/// positions, only travel along when the caller keeps them.
enum class Quantity { V0, Vt, A, T, S, S0, St };

/// The five solved quantities in their display order.
inline constexpr std::array<Quantity, 5> kMotionQuantities = {
    Quantity::V0, Quantity::Vt, Quantity::A, Quantity::T, Quantity::S};

/// "V0", "Vt", "A", "T", "S", "S0", "St": the names in formulas, working and NAME=TEXT lines.
constexpr std::string_view QuantityName(Quantity q) {
    constexpr std::array<std::string_view, 7> names = {"V0", "Vt", "A", "T", "S", "S0", "St"};
    return names[static_cast<std::size_t>(q)];
}

} // namespace velomat
