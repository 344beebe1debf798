#include "motion/ReasonMessage.h"

#include <cassert>

namespace velomat {

namespace {

struct FigureTexts {
    std::string_view english;
    std::string_view chinese;
    Quantity quantity;
};

// In the order of FigureKind.
constexpr FigureTexts kFigures[] = {
    {"the highest point is S = ", "最高点为S = ", Quantity::S},
    {"the lowest point is S = ", "最低点为S = ", Quantity::S},
    {"the final speed is at least |Vt| = ", "末速度至少为|Vt| = ", Quantity::Vt},
};

std::string NameAndValue(Quantity q, double value, const ValueStyle& style) {
    std::string text(QuantityName(q));
    text += " = ";
    text += ShownValue(value, q, style);
    return text;
}

} // namespace

std::string_view QuantityWord(Quantity q, TextLanguage language) {
    const bool chinese = language == TextLanguage::Chinese;
    switch (q) {
    case Quantity::V0:
        return chinese ? "初速度" : "initial velocity";
    case Quantity::Vt:
        return chinese ? "末速度" : "final velocity";
    case Quantity::A:
        return chinese ? "加速度" : "acceleration";
    case Quantity::T:
        return chinese ? "时间" : "time";
    default:
        return chinese ? "位移" : "displacement";
    }
}

std::string ReasonMessage(const MotionAnswer& answer, TextLanguage language,
                          const ValueStyle& style) {
    assert(answer.reason);
    const bool chinese = language == TextLanguage::Chinese;
    std::string text(ReasonText(*answer.reason, language));
    if (answer.figure) {
        const FigureTexts& f = kFigures[static_cast<std::size_t>(answer.figure->kind)];
        text += chinese ? "：" : ": ";
        text += chinese ? f.chinese : f.english;
        text += ShownValue(answer.figure->value, f.quantity, style);
    }
    for (std::size_t k = 0; k < answer.determined.size(); ++k) {
        text += k == 0 ? (chinese ? "；" : "; ") : (chinese ? "，" : ", ");
        text += NameAndValue(answer.determined[k].first, answer.determined[k].second, style);
    }
    if (answer.clash) {
        const Clash& c = *answer.clash;
        const std::string_view from0 = QuantityName(c.from[0]), from1 = QuantityName(c.from[1]),
                               from2 = QuantityName(c.from[2]);
        if (chinese) {
            text += "：由";
            (((text += from0) += "、") += from1) += "和";
            text += from2;
            text += "得";
            text += QuantityWord(c.quantity, language);
            text += "为";
            text += ShownValue(c.solved, c.quantity, style);
            text += "，而非";
        } else {
            text += ": from ";
            (((text += from0) += ", ") += from1) += " and ";
            text += from2;
            text += " the ";
            text += QuantityWord(c.quantity, language);
            text += " is ";
            text += ShownValue(c.solved, c.quantity, style);
            text += ", not ";
        }
        text += ShownValue(c.given, c.quantity, style);
    }
    return text;
}

} // namespace velomat
