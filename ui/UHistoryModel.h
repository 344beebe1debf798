#pragma once
// The history window's table: one row per entry, newest first, with the local time, the kind
// of solve and the quantities in the program's number text.
//
// Columns: time, solve ("Vt, St" for the page's Vt-and-St button, "S0" … "T" for the others,
// "求解全部 V0 A S" / "Solve All V0 A S" for Solve All with its givens), S0, V0, Vt, A, T, S,
// St (of the first solution), and a note: the reason of a problem without a solution, or the
// values of the second solution where they differ from the first ("解2：Vt = -15.556349186104，
// T = 2.81187236592898" / "Solution 2: Vt = -15.556349186104, T = 2.81187236592898").

#include "history/HistoryEntry.h"
#include "motion/TextLanguage.h"

#include <QAbstractTableModel>
#include <span>

namespace velomat {

class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit HistoryModel(QObject* parent) : QAbstractTableModel(parent) {}

    /// Shows these entries (oldest first, as the keeper holds them); Show() or Reset() must
    /// follow every change of them.
    void Show(std::span<const HistoryEntry> entries, TextLanguage language);
    void Reset(std::span<const HistoryEntry> entries);

    /// The index in the entries of a row.
    std::size_t EntryIndex(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::span<const HistoryEntry> entries_;
    TextLanguage language_ = TextLanguage::Chinese;
};

} // namespace velomat
