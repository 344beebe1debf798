/*
 * Keeps the history in memory and in a file: loaded lazily at the first Entries, Add, Remove or
 * Clear, and written back whole by a single-shot timer that every change restarts. entries_ can
 * hold entries already gone from the front; first_ marks where the history starts, and gone
 * entries are erased in batches. Notices pile up in notice_, and Said carries each new one to the
 * window.
 */
#include "ui/UHistoryStore.h"

#include "history/HistoryFile.h"
#include "settings/NativeFile.h"
#include "settings/PathBytes.h"

#include <QTimer>
#include <algorithm>

namespace velomat {
namespace {

/// A change is written this long after it, so that a row of solves writes the file once.
constexpr int kSaveDelayMilliseconds = 400;
/// Larger files are not read: 10,000 entries take about 1.5 MiB.
constexpr qint64 kMaxHistoryFileBytes = qint64(64) * 1024 * 1024;
/// Entries gone from a full history are erased from memory this many at a time.
constexpr std::size_t kEraseGone = 1024;

} // namespace

// The timer is single-shot and Touch restarts it, so a burst of changes is written once,
// kSaveDelayMilliseconds after the last.
HistoryKeeper::HistoryKeeper(QByteArray path, QObject* parent)
    : QObject(parent), path_(std::move(path)), saveTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("HistoryKeeper"));
    saveTimer_->setSingleShot(true);
    saveTimer_->setInterval(kSaveDelayMilliseconds);
    connect(saveTimer_, &QTimer::timeout, this, [this] { SaveNow(); });
}

// Writes a change still pending, so closing within the save delay loses nothing.
HistoryKeeper::~HistoryKeeper() {
    SaveNow();
}

// "x.ini" gives "x-history.csv"; any other name keeps its suffix, so "x.conf" gives
// "x.conf-history.csv".
QByteArray HistoryKeeper::PathBeside(const QByteArray& settingsPath) {
    if (settingsPath.isEmpty())
        return {}; // no settings file known: the history is kept for the run only
    QByteArray path = settingsPath;
    if (path.endsWith(".ini"))
        path.chop(4);
    return path + "-history.csv";
}

// The span starts at first_, skipping gone entries, and is valid until the next change.
std::span<const HistoryEntry> HistoryKeeper::Entries() {
    Load();
    return std::span<const HistoryEntry>(entries_).subspan(first_);
}

// loaded_ is set first, so a failed read is never retried. A missing file is an empty history that
// will still be written; a file that exists but cannot be read sets neverWrite_, so it is never
// replaced.
void HistoryKeeper::Load() {
    if (loaded_)
        return;
    loaded_ = true;
    if (path_.isEmpty() || !PathExists(path_))
        return;
    const std::optional<std::string> content = ReadRegularFile(path_, kMaxHistoryFileBytes);
    if (!content) {
        neverWrite_ = true;
        Say(QStringLiteral("无法读取历史记录文件 %1，本次运行不保存历史记录 / Cannot read the "
                           "history file %1; the history of this run is not kept")
                .arg(PathForDisplay(path_)));
        return;
    }
    HistoryRead read = ReadHistoryText(*content);
    entries_ = std::move(read.entries);
    if (read.skippedLines > 0) {
        Say(QStringLiteral("历史记录文件中有 %1 行无法读取，已跳过 / %1 %2 of the history file "
                           "could not be read and %3 skipped")
                .arg(read.skippedLines)
                .arg(QLatin1String(read.skippedLines == 1 ? "line" : "lines"),
                     QLatin1String(read.skippedLines == 1 ? "was" : "were")));
    }
}

// Each Add exceeds the cap by at most one, so advancing first_ by one keeps the history at
// kMaxHistoryEntries; the vector is compacted only once kEraseGone entries are gone.
void HistoryKeeper::Add(HistoryEntry entry) {
    Load();
    entries_.push_back(std::move(entry));
    if (entries_.size() - first_ > kMaxHistoryEntries)
        ++first_;
    if (first_ >= kEraseGone) {
        entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(first_));
        first_ = 0;
    }
    Touch();
}

// Gone entries are erased first, so indices match Entries(). Sorting and unique allow any order
// and repeats; one stable pass then keeps the others in order. Indices past the end never match
// and are ignored.
void HistoryKeeper::Remove(std::vector<std::size_t> indices) {
    Load();
    entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(first_));
    first_ = 0;
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    std::size_t next = 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (next < indices.size() && indices[next] == i) {
            ++next;
            continue;
        }
        if (kept != i)
            entries_[kept] = std::move(entries_[i]);
        ++kept;
    }
    entries_.resize(kept);
    Touch();
}

void HistoryKeeper::Clear() {
    Load();
    entries_.clear();
    first_ = 0;
    Touch();
}

void HistoryKeeper::Touch() {
    dirty_ = true;
    saveTimer_->start();
    emit Changed();
}

// With nothing pending it returns true. When writing is barred or there is no path, a pending
// change yields false. A failed write keeps dirty_, so the next change or the destructor tries
// again; the notice is said only once.
bool HistoryKeeper::SaveNow() {
    saveTimer_->stop();
    if (!dirty_ || neverWrite_ || path_.isEmpty())
        return !dirty_;
    if (ReplaceFileContent(path_, HistoryFileText(Entries()))) {
        dirty_ = false;
        return true;
    }
    if (!saidCannotKeep_) {
        saidCannotKeep_ = true;
        Say(QStringLiteral("无法写入 %1，历史记录只保留到程序退出 / Cannot write %1; the history "
                           "is kept until the program ends")
                .arg(PathForDisplay(path_)));
    }
    return false;
}

// Each notice becomes a new line of Notice(); Said carries only the new one.
void HistoryKeeper::Say(const QString& notice) {
    if (!notice_.isEmpty())
        notice_ += u'\n';
    notice_ += notice;
    emit Said(notice);
}

} // namespace velomat
