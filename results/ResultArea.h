#pragma once
// The result area: the text box that receives the batch lines, with its capacity, and
// saving and loading it as a result file.
//
// Lines and blocks: each line of the area is one block of the box's document, and a line
// break between two lines counts as two characters (CR LF). The content "ends with a line
// break" exactly when it has more than one block and the last block is empty, which is
// also what the user sees: the caret can stand on an empty line below the last text.
//
// Undo: the user's own edits can be undone and redone. Appended lines, a clear and a load are
// no steps of that history (undoing them makes no sense, and the history would grow with
// every line): each starts the history afresh. A box that is a ResultMemo also stops the
// user's typing and pasting at the capacity.

#include "motion/AreaCapacity.h"
#include "results/WorkProgress.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string_view>

class QPlainTextEdit;

namespace velomat {

class ResultArea {
public:
    /// Capacity until the first successful load, and after it (characters; a line break
    /// counts as two, CR LF).
    static constexpr qint64 DefaultCapacity = DefaultAreaCapacity;
    static constexpr qint64 LoadedCapacity = LoadedAreaCapacity;

    explicit ResultArea(QPlainTextEdit* memo);

    /// Adds one line (UTF-8, no line break) as the new last line: when the content is empty
    /// or ends with a line break, the line followed by a break; otherwise a break followed
    /// by the line, so that it never joins the text of the last line. Throws
    /// LineInsertionError ("RichEdit line insertion error") when the line and its break do
    /// not fit in the capacity; the line is then left out entirely.
    void AppendLine(std::string_view line);
    /// Removes all text; the capacity and the area's font stay.
    void ClearArea();
    /// Writes the whole content as an RTF document, replacing the file only when all of it
    /// was written. Throws CannotCreateFileError ("Cannot create file <path>") or
    /// SaveStreamError ("Failed to Save Stream").
    void SaveArea(const QString& path);
    /// Replaces the content by the file's (RTF, else plain text) and lifts the capacity to
    /// LoadedCapacity. Throws CannotOpenFileError ("Cannot open file <path>") or
    /// LoadStreamError ("Failed to Load Stream"); the area is then unchanged. A big file
    /// takes a while: `progress` hears how far the load got, several times a second, and
    /// may call it off by answering false; the area is then unchanged too, and the answer
    /// is false. The caret goes to the start.
    bool LoadArea(const QString& path, const WorkProgress& progress = {});

    /// AppendLine for a stream of lines (a batch run): the same capacity check, counting the
    /// lines still queued, so the error comes at the same line; but the line reaches the
    /// document only at the next Flush(), together with the others queued, in one insertion
    /// (one layout and one repaint instead of one per line). Every other operation of the
    /// area flushes first (ClearArea drops the queue, which it would empty anyway), so only
    /// code that reads the document itself can tell a queued line apart: it flushes first.
    void QueueLine(std::string_view line);
    /// Inserts the queued lines at the end as AppendLine, line by line, would have.
    void Flush();
    /// Lines waiting for Flush().
    qsizetype Queued() const { return queued_.size(); }
    /// The text box behind the area.
    QPlainTextEdit* Widget() const { return memo_; }

    qint64 Capacity() const { return capacity_; }
    /// Characters the content holds, a line break counted as two. Taken from the counts
    /// the document keeps itself (characters and blocks), so it costs no recount and is
    /// right after any change, the user's typing included. Queued lines count.
    qint64 Length() const;
    /// Characters that still fit (negative when the user typed past the capacity).
    qint64 Room() const { return capacity_ - Length(); }
    /// What appending `line` adds to Length(): its characters and one line break.
    static qint64 LineCost(QStringView line);

private:
    /// Inserts `line` and its break at the end, as AppendLine describes, without any check.
    void InsertLine(const QString& line);
    /// Forgets the queued lines.
    void DropQueue();

    QPlainTextEdit* memo_;
    qint64 capacity_ = DefaultCapacity;
    QStringList queued_;
    qint64 queuedCost_ = 0; ///< their LineCost sum
};

} // namespace velomat
