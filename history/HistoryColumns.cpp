/*
 * Builds one entry's 18 table cells in column order, either in the file form (UTC time, canonical
 * SI numbers, names) or in the copy form (local time, numbers in the entry's units with the
 * separator in force, texts in the given language). The value cells are filled by walking the
 * first solution's quantities and then the second's, starting at column 4.
 */
#include "history/HistoryColumns.h"

#include "history/HistoryTime.h"
#include "motion/NumberText.h"
#include "motion/ShownValue.h"
#include "motion/SolutionText.h"

namespace velomat {
namespace {

/// The file's SI text, or for the copy the number in the entry's unit of q.
std::string NumberCell(const HistoryEntry& entry, const std::string& canonical, Quantity q,
                       HistoryForm form) {
    // The file form, and any empty cell, take the kept text unchanged.
    if (form == HistoryForm::File || canonical.empty())
        return canonical;
    ValueStyle style;
    style.units = entry.units;
    // When the text does not parse or the unit is SI, the kept text is shown with only its
    // separator changed, so its digits are not reformatted.
    const std::optional<double> si = TryParseNumber(LocalNumberText(canonical));
    if (!si || style.UnitOf(q) == SiUnit(q))
        return LocalNumberText(canonical);
    // Otherwise the SI value is converted and formatted for the entry's unit of q.
    return ShownNumber(*si, q, style);
}

} // namespace

const std::array<std::string_view, kHistoryColumnCount>& HistoryColumnNames() {
    // Must stay in the order HistoryCells fills; the reader compares a whole header line built
    // from these names.
    static constexpr std::array<std::string_view, kHistoryColumnCount> kNames = {
        "Time", "Solve", "Given",  "Units",  "S0",    "V0",    "Vt",    "A",      "T",
        "S",    "St",    "V0 (2)", "Vt (2)", "A (2)", "T (2)", "S (2)", "St (2)", "Note"};
    return kNames;
}

std::string GivenText(const std::vector<Quantity>& givens) {
    std::string text;
    for (const Quantity q : givens) {
        if (!text.empty())
            text += ' ';
        text += QuantityName(q);
    }
    return text;
}

std::array<std::string, kHistoryColumnCount> HistoryCells(const HistoryEntry& entry,
                                                          HistoryForm form, TextLanguage language) {
    std::array<std::string, kHistoryColumnCount> cells;
    cells[0] = form == HistoryForm::File ? UtcTimeText(entry.time) : LocalTimeText(entry.time);
    cells[1] = HistorySolveName(entry.solve);
    cells[2] = GivenText(entry.givens);
    cells[3] = UnitsText(entry.units);
    // The column starts at 4 and advances by 7, then by 6, ending at 17, the Note column.
    std::size_t column = kHistoryFirstValueColumn;
    for (const Quantity q : kHistoryValueColumns)
        cells[column++] = NumberCell(entry, entry.first[static_cast<std::size_t>(q)], q, form);
    // The second solution shares the first one's origin S0.
    for (const Quantity q : kHistorySecondColumns)
        cells[column++] = NumberCell(entry, entry.second[static_cast<std::size_t>(q)], q, form);
    // A reason takes precedence over checked; with neither, Note stays empty.
    if (entry.reason) {
        cells[column] = form == HistoryForm::File ? NoSolutionName(*entry.reason)
                                                  : ReasonText(*entry.reason, language);
    } else if (entry.checked) {
        cells[column] = form == HistoryForm::File ? kCheckedName : CheckedText(language);
    }
    return cells;
}

} // namespace velomat
