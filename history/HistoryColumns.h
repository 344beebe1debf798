#pragma once
// The columns of the history as a table, shared by the history file and the copies of entries:
//   Time, Solve, Given, S0, V0, Vt, A, T, S, St, V0 (2), Vt (2), A (2), T (2), S (2), St (2),
//   No solution
// "Solve" is HistorySolveName, "Given" the quantities given to Solve All separated by spaces
// ("V0 A S"), the value columns the entry's first values, the "(2)" columns its second
// solution, "No solution" the reason when there was none. A cell without a value is empty.
//
// The file form is for programs: the time in UTC (history/HistoryTime.h), the numbers with "."
// and the reason by its name ("NoRealSolution"). The copy form is for people: the local time,
// the numbers with the decimal separator in force and the reason in the language given.
//
// Example (file form), the page's Vt-and-St solver on the sample values:
//   2025-12-13T14:07:32Z, VtSt, "", 1, 1, 2, 1, 1, "", 2.5, "", "", "", "", "", "", ""

#include "history/HistoryEntry.h"
#include "motion/TextLanguage.h"

#include <array>
#include <string>
#include <string_view>

namespace velomat {

inline constexpr std::size_t kHistoryColumnCount = 17;

/// The column names, in order.
const std::array<std::string_view, kHistoryColumnCount>& HistoryColumnNames();

/// The quantities of the value columns, in order: S0, V0, Vt, A, T, S, St.
inline constexpr std::array<Quantity, 7> kHistoryValueColumns = {
    Quantity::S0, Quantity::V0, Quantity::Vt, Quantity::A, Quantity::T, Quantity::S, Quantity::St};

/// The quantities of the second solution's columns: V0, Vt, A, T, S, St (S0 is the first's).
inline constexpr std::array<Quantity, 6> kHistorySecondColumns = {
    Quantity::V0, Quantity::Vt, Quantity::A, Quantity::T, Quantity::S, Quantity::St};

enum class HistoryForm { File, Copy };

/// The cells of one entry, in column order.
std::array<std::string, kHistoryColumnCount> HistoryCells(const HistoryEntry& entry,
                                                          HistoryForm form, TextLanguage language);

/// "V0 A S" for the givens V0, A, S.
std::string GivenText(const std::vector<Quantity>& givens);

} // namespace velomat
