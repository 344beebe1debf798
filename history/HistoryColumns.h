#pragma once
// The columns of the history as a table, shared by the history file and the copies of entries:
//   Time, Solve, Given, Units, S0, V0, Vt, A, T, S, St, V0 (2), Vt (2), A (2), T (2), S (2),
//   St (2), Note
// "Solve" is HistorySolveName, "Given" the quantities given to Solve All separated by spaces
// ("V0 A S"), "Units" the units other than SI (UnitsText: "V0=km/h A=g"), the value columns the
// entry's first values, the "(2)" columns its second solution, "Note" the reason when there was
// no solution, or that four or five values given were checked. A cell without a value is empty.
//
// The file form is for programs: the time in UTC (history/HistoryTime.h), the numbers in SI
// with ".", the reason by its name ("NoRealSolution") and "Checked". The copy form is for
// people: the local time, the numbers in the entry's units with the decimal separator in force,
// the reason and the check in the language given.
//
// Example (file form), the page's Vt-and-St solver on the sample values:
//   2025-12-13T14:07:32Z, VtSt, "", "", 1, 1, 2, 1, 1, "", 2.5, "", "", "", "", "", "", ""

#include "history/HistoryEntry.h"
#include "motion/TextLanguage.h"

#include <array>
#include <string>
#include <string_view>

namespace velomat {

inline constexpr std::size_t kHistoryColumnCount = 18;
/// The first value column (S0).
inline constexpr std::size_t kHistoryFirstValueColumn = 4;

/// The column names, in order.
const std::array<std::string_view, kHistoryColumnCount>& HistoryColumnNames();

/// The quantities of the value columns, in order: S0, V0, Vt, A, T, S, St.
inline constexpr std::array<Quantity, 7> kHistoryValueColumns = {
    Quantity::S0, Quantity::V0, Quantity::Vt, Quantity::A, Quantity::T, Quantity::S, Quantity::St};

/// The quantities of the second solution's columns: V0, Vt, A, T, S, St (S0 is the first's).
inline constexpr std::array<Quantity, 6> kHistorySecondColumns = {
    Quantity::V0, Quantity::Vt, Quantity::A, Quantity::T, Quantity::S, Quantity::St};

enum class HistoryForm { File, Copy };

/// The file form's note of four or five values checked.
inline constexpr std::string_view kCheckedName = "Checked";

/// The cells of one entry, in column order.
std::array<std::string, kHistoryColumnCount> HistoryCells(const HistoryEntry& entry,
                                                          HistoryForm form, TextLanguage language);

/// "V0 A S" for the givens V0, A, S.
std::string GivenText(const std::vector<Quantity>& givens);

} // namespace velomat
