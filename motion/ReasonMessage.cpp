/*
 * Builds the full text for an answer that has no solution. It starts with ReasonText for the
 * reason, then adds up to three parts in a fixed order: the figure, the determined name and value
 * pairs, and the clash sentence. The language choice picks both the words and the punctuation; for
 * example, Chinese uses "：" and "；" where English uses ": " and "; ". Every number goes through
 * ShownValue with the caller's style, in the units of its quantity.
 */
#include "motion/ReasonMessage.h"

#include <cassert>

namespace velomat {

namespace {

// One row per figure kind: the lead-in in each language and the quantity whose units ShownValue
// formats the value in.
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

/// The words around the clash's names and values: ": from V0, A and T the displacement is
/// 4.4 m, not 4.6 m" / "：由V0、A和T得位移为4.4 m，而非4.6 m".
struct ClashWords {
    std::string_view from, comma, andWord, the, is, notWord;
};
// The English and Chinese sets fill the same slots, so ReasonMessage appends them in one order
// whichever language is chosen.
constexpr ClashWords kEnglishClash = {": from ", ", ", " and ", " the ", " is ", ", not "};
constexpr ClashWords kChineseClash = {"：由", "、", "和", "得", "为", "，而非"};

// Gives "V0 = 3 m/s" in the same form in both languages; only the formatting in ShownValue depends
// on the style.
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
        // Any quantity not matched above, S included, reads as displacement.
        return chinese ? "位移" : "displacement";
    }
}

std::string ReasonMessage(const MotionAnswer& answer, TextLanguage language,
                          const ValueStyle& style) {
    // Precondition: only answers with a reason have a message.
    assert(answer.reason);
    const bool chinese = language == TextLanguage::Chinese;
    std::string text(ReasonText(*answer.reason, language));
    if (answer.figure) {
        // The kind is cast straight to an index, so kFigures must list its rows in FigureKind
        // order and hold one row for each kind.
        const FigureTexts& f = kFigures[static_cast<std::size_t>(answer.figure->kind)];
        text += chinese ? "：" : ": ";
        text += chinese ? f.chinese : f.english;
        text += ShownValue(answer.figure->value, f.quantity, style);
    }
    for (std::size_t k = 0; k < answer.determined.size(); ++k) {
        // The first pair follows a semicolon and later ones a comma; two pairs give "; V0 = 3 m/s,
        // A = …".
        text += k == 0 ? (chinese ? "；" : "; ") : (chinese ? "，" : ", ");
        text += NameAndValue(answer.determined[k].first, answer.determined[k].second, style);
    }
    if (answer.clash) {
        const Clash& c = *answer.clash;
        const ClashWords& w = chinese ? kChineseClash : kEnglishClash;
        // Always names exactly three source quantities, from c.from[0] to c.from[2].
        text += w.from;
        text += QuantityName(c.from[0]);
        text += w.comma;
        text += QuantityName(c.from[1]);
        text += w.andWord;
        text += QuantityName(c.from[2]);
        text += w.the;
        text += QuantityWord(c.quantity, language);
        text += w.is;
        text += ShownValue(c.solved, c.quantity, style);
        text += w.notWord;
        text += ShownValue(c.given, c.quantity, style);
    }
    return text;
}

} // namespace velomat
