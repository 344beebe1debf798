/*
 * Maps each NoSolution value to its English and Chinese text through a table indexed by the
 * enumerator's value, so the table has to stay in the enumeration's order.
 */
#include "motion/NoSolution.h"

#include <array>

namespace velomat {

namespace {

struct ReasonTexts {
    std::string_view english;
    std::string_view chinese;
};

// In the order of the enumeration.
constexpr std::array<ReasonTexts, 15> kReasons = {{
    {"at least three of V0, Vt, A, T and S must be known", "V0、Vt、A、T、S中须至少已知三个"},
    {"no real solution", "无实数解"},
    {"T = 0 leaves A undetermined", "T = 0，A不确定"},
    {"T = 0 and S = 0 leave V0 = Vt undetermined", "T = 0且S = 0，V0 = Vt不确定"},
    {"inconsistent: T = 0 but V0 and Vt differ", "矛盾：T = 0但V0与Vt不等"},
    {"inconsistent: T = 0 but S is not 0", "矛盾：T = 0但S不为0"},
    {"A = 0 and V0 = Vt leave T undetermined", "A = 0且V0 = Vt，T不确定"},
    {"inconsistent: A = 0 but V0 and Vt differ", "矛盾：A = 0但V0与Vt不等"},
    {"V0 + Vt = 0 and S = 0 leave A and T undetermined", "V0 + Vt = 0且S = 0，A和T不确定"},
    {"inconsistent: V0 + Vt = 0 but S is not 0", "矛盾：V0 + Vt = 0但S不为0"},
    {"S = 0 and V0 = Vt give T = 0 and leave A undetermined", "S = 0且V0 = Vt，得T = 0，A不确定"},
    {"inconsistent: S = 0 needs T = 0, but V0 and Vt differ", "矛盾：S = 0须T = 0，但V0与Vt不等"},
    {"at rest (A = 0, no velocity) and S = 0: T undetermined",
     "静止（A = 0，速度为0）且S = 0，T不确定"},
    {"inconsistent: at rest (A = 0, no velocity) but S is not 0",
     "矛盾：静止（A = 0，速度为0）但S不为0"},
    {"inconsistent", "矛盾"},
}};

// Ties the table size to the last enumerator: a reason added without a text, or a text without a
// reason, fails to compile. Two swapped entries still compile.
static_assert(kReasons.size() == static_cast<std::size_t>(NoSolution::Inconsistent) + 1);

} // namespace

std::string_view ReasonText(NoSolution reason, TextLanguage language) {
    const ReasonTexts& texts = kReasons[static_cast<std::size_t>(reason)];
    // Any language other than Chinese gets the English text.
    return language == TextLanguage::Chinese ? texts.chinese : texts.english;
}

} // namespace velomat
