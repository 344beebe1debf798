#pragma once
// The history kept between runs: its entries in memory and its file beside the settings file.
//
// The file (history/HistoryFile.h) is named after the settings file: "velomat.ini" gives
// "velomat-history.csv" in the same folder. It is read once, at the first use of the history
// (the main window asks for it as soon as it has shown itself).
// Every change (an entry added, entries deleted, all cleared) is written a moment later, or at
// once by SaveNow() and when the keeper goes; the file is replaced through a temporary file,
// only when completely written (settings/NativeFile.h), so a failed write leaves the file as it
// was. A file that was not changed is never written: a damaged file keeps its unreadable lines
// until the user changes the history. A file that exists but cannot be read is never replaced.
//
// What the user should know is said once through Said() and stays in Notice(): how many lines
// of the file were skipped, that the history cannot be kept in the file (a folder the user
// cannot write), or that the file could not be read.

#include "history/HistoryEntry.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <span>
#include <vector>

class QTimer;

namespace velomat {

class HistoryKeeper : public QObject {
    Q_OBJECT
public:
    /// The history of the file at `path` (the file system's bytes, settings/PathBytes.h).
    HistoryKeeper(QByteArray path, QObject* parent);
    /// Writes a change not yet written.
    ~HistoryKeeper() override;

    /// "…/velomat-history.csv" for the settings file "…/velomat.ini"; empty (the history kept
    /// for the run only) when there is no settings path.
    static QByteArray PathBeside(const QByteArray& settingsPath);

    const QByteArray& FilePath() const { return path_; }
    /// Oldest first, at most kMaxHistoryEntries.
    std::span<const HistoryEntry> Entries();
    /// Adds the newest entry; beyond kMaxHistoryEntries the oldest goes.
    void Add(HistoryEntry entry);
    /// Removes the entries at these indices of Entries().
    void Remove(std::vector<std::size_t> indices);
    void Clear();
    /// Writes a change not yet written now; false when the write failed.
    bool SaveNow();
    /// The notices said so far, one per line; empty when there was nothing to say.
    const QString& Notice() const { return notice_; }

signals:
    void Changed();
    void Said(const QString& notice);

private:
    void Load();
    void Touch();
    void Say(const QString& notice);

    QByteArray path_;
    /// The entries from first_ on are the history; those before it are gone, and erased from
    /// the vector now and then rather than one by one.
    std::vector<HistoryEntry> entries_;
    std::size_t first_ = 0;
    QTimer* saveTimer_ = nullptr;
    QString notice_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool neverWrite_ = false; ///< the file exists but could not be read
    bool saidCannotKeep_ = false;
};

} // namespace velomat
