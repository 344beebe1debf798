#pragma once
// Surface gravity to fill in as A, with the sign for "up is positive": Earth's standard
// gravity exactly (9.80665 m/s², the definition of g), the Moon, Mars and Jupiter rounded to
// the figures usually quoted (approximate: they vary over each body's surface).

#include "motion/TextLanguage.h"

#include <array>
#include <string>
#include <string_view>

namespace velomat {

struct GravityPreset {
    std::string_view english;
    std::string_view chinese;
    double a;         ///< m/s², negative: downwards
    bool approximate; ///< a rounded figure, not a definition
};

inline constexpr std::array<GravityPreset, 4> kGravityPresets = {{
    {"Earth", "地球", -9.80665, false},
    {"Moon", "月球", -1.62, true},
    {"Mars", "火星", -3.71, true},
    {"Jupiter", "木星", -24.79, true},
}};

/// The menu text of a preset: "Earth -9.80665 m/s²", "Moon -1.62 m/s² (approximate)"; in
/// Chinese "地球 -9.80665 m/s²", "月球 -1.62 m/s²（近似值）". Numbers in the program's text.
std::string GravityPresetText(const GravityPreset& preset, TextLanguage language);

} // namespace velomat
