/*
 * Builds a preset's menu text from its name in the chosen language, its value as FormatNumber
 * writes it, the unit and, for rounded figures, a note.
 */
#include "motion/GravityPresets.h"

#include "motion/NumberText.h"

namespace velomat {

std::string GravityPresetText(const GravityPreset& preset, TextLanguage language) {
    const bool chinese = language == TextLanguage::Chinese;
    std::string text(chinese ? preset.chinese : preset.english);
    text += ' ';
    text += FormatNumber(preset.a);
    text += " m/s²";
    if (preset.approximate) {
        text += chinese ? "（近似值）" : " (approximate)";
    }
    return text;
}

} // namespace velomat
