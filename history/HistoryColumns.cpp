#include "history/HistoryColumns.h"

#include "history/HistoryTime.h"

namespace velomat {
namespace {

std::string NumberCell(const std::string& canonical, HistoryForm form) {
    return form == HistoryForm::File ? canonical : LocalNumberText(canonical);
}

} // namespace

const std::array<std::string_view, kHistoryColumnCount>& HistoryColumnNames() {
    static constexpr std::array<std::string_view, kHistoryColumnCount> kNames = {
        "Time", "Solve",  "Given",  "S0",    "V0",    "Vt",    "A",      "T",          "S",
        "St",   "V0 (2)", "Vt (2)", "A (2)", "T (2)", "S (2)", "St (2)", "No solution"};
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
    std::size_t column = 3;
    for (const Quantity q : kHistoryValueColumns)
        cells[column++] = NumberCell(entry.first[static_cast<std::size_t>(q)], form);
    // The second solution shares the first one's origin S0.
    for (const Quantity q : kHistorySecondColumns)
        cells[column++] = NumberCell(entry.second[static_cast<std::size_t>(q)], form);
    if (entry.reason) {
        cells[column] = form == HistoryForm::File ? NoSolutionName(*entry.reason)
                                                  : ReasonText(*entry.reason, language);
    }
    return cells;
}

} // namespace velomat
