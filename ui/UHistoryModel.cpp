/*
 * Shows the keeper's entries, held oldest first, as rows newest first by mapping each row through
 * EntryIndex; the columns are time, solve, seven values and a note. The model does not own the
 * entries: entries_ is a span into the keeper's vector, so Show or Reset must follow every change
 * of it. Display and tooltip roles return the same text, so a cut-off cell can be read in full on
 * hover.
 */
#include "ui/UHistoryModel.h"

#include "history/HistoryColumns.h"
#include "history/HistoryTime.h"
#include "motion/NumberText.h"
#include "motion/ShownValue.h"
#include "motion/SolutionText.h"

#include <QStringList>

namespace velomat {
namespace {

// Time, solve, the seven values of kValueColumns and the note: 2 + 7 + 1.
constexpr int kColumns = 10;
// Order of columns 2 to 8; data and headerData index this array by column minus 2.
constexpr Quantity kValueColumns[] = {Quantity::S0, Quantity::V0, Quantity::Vt, Quantity::A,
                                      Quantity::T,  Quantity::S,  Quantity::St};

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The Vt-and-St kind has a fixed text; other single kinds use HistorySolveName; Solve All adds its
// givens in the chosen language.
QString SolveText(const HistoryEntry& entry, TextLanguage language) {
    if (entry.solve == HistorySolve::VtSt)
        return QStringLiteral("Vt, St");
    if (entry.solve != HistorySolve::All)
        return FromUtf8(HistorySolveName(entry.solve));
    return (language == TextLanguage::Chinese ? QStringLiteral("求解全部 ")
                                              : QStringLiteral("Solve All ")) +
           QString::fromStdString(GivenText(entry.givens));
}

/// The value in the entry's unit of q, with the unit's symbol when it is not SI: "36 km/h".
QString ValueText(const HistoryEntry& entry, const HistoryValues& values, Quantity q) {
    // The value becomes the program's number text first; an empty text, meaning no value, is shown
    // as it stands.
    const std::string text = LocalNumberText(values[static_cast<std::size_t>(q)]);
    ValueStyle style;
    style.units = entry.units;
    // Values already in their SI unit are shown as plain numbers, without a symbol.
    if (text.empty() || style.UnitOf(q) == SiUnit(q))
        return QString::fromStdString(text);
    // The number text is parsed back and converted by ShownValue; if parsing fails, the plain text
    // is shown.
    const std::optional<double> si = TryParseNumber(text);
    return QString::fromStdString(si ? ShownValue(*si, q, style) : text);
}

// A reason for no solution outranks everything else. Otherwise the note is the checked mark, if
// any, followed by the second solution's values when there are at least two solutions.
QString NoteText(const HistoryEntry& entry, TextLanguage language) {
    const bool chinese = language == TextLanguage::Chinese;
    if (entry.reason)
        return (chinese ? QStringLiteral("无解：") : QStringLiteral("No solution: ")) +
               FromUtf8(ReasonText(*entry.reason, language));
    const QString checked = entry.checked ? FromUtf8(CheckedText(language)) : QString();
    if (entry.SolutionCount() < 2)
        return checked;
    // The quantities the second solution differs in: those not given (and St with S).
    QStringList values;
    for (const Quantity q :
         {Quantity::V0, Quantity::Vt, Quantity::A, Quantity::T, Quantity::S, Quantity::St}) {
        const auto index = static_cast<std::size_t>(q);
        if (entry.second[index] != entry.first[index])
            values << FromUtf8(QuantityName(q)) + QStringLiteral(" = ") +
                          ValueText(entry, entry.second, q);
    }
    const QString second = (chinese ? QStringLiteral("解2：") : QStringLiteral("Solution 2: ")) +
                           values.join(chinese ? QStringLiteral("，") : QStringLiteral(", "));
    // The checked mark and the second solution are joined by "; ", with the full-width semicolon
    // in Chinese.
    return checked.isEmpty() ? second : checked + (chinese ? u'；' : u';') + u' ' + second;
}

} // namespace

// A full model reset, because both the rows and every formatted text may change; views drop their
// old rows and selection.
void HistoryModel::Show(std::span<const HistoryEntry> entries, TextLanguage language) {
    beginResetModel();
    entries_ = entries;
    language_ = language;
    endResetModel();
}

// Keeps the language; used when only the entries change.
void HistoryModel::Reset(std::span<const HistoryEntry> entries) {
    beginResetModel();
    entries_ = entries;
    endResetModel();
}

// Row 0 is the last entry: with 5 entries row 0 gives 4 and row 4 gives 0. The row must be below
// the number of entries.
std::size_t HistoryModel::EntryIndex(int row) const {
    return entries_.size() - 1 - static_cast<std::size_t>(row);
}

// A flat table: a valid parent has no children.
int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const HistoryEntry& entry = entries_[EntryIndex(index.row())];
    const int column = index.column();
    if (column == 0)
        return QString::fromStdString(LocalTimeText(entry.time));
    if (column == 1)
        return SolveText(entry, language_);
    if (column == kColumns - 1)
        return NoteText(entry, language_);
    return ValueText(entry, entry.first, kValueColumns[column - 2]);
}

// Vertical headers number rows from 1, so row 1 is the newest entry.
QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const bool chinese = language_ == TextLanguage::Chinese;
    if (section == 0)
        return chinese ? QStringLiteral("时间") : QStringLiteral("Time");
    if (section == 1)
        return chinese ? QStringLiteral("求解") : QStringLiteral("Solve");
    if (section == kColumns - 1)
        return chinese ? QStringLiteral("备注") : QStringLiteral("Note");
    return FromUtf8(QuantityName(kValueColumns[section - 2]));
}

} // namespace velomat
