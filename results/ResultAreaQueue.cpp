#include "results/ResultArea.h"
// The queue of lines that wait for one insertion (see ResultArea::QueueLine).

#include "results/ResultErrors.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

namespace velomat {
namespace {

bool EndsWithBreak(const QString& text) {
    if (text.isEmpty())
        return false;
    const QChar last = text.back();
    return last == u'\n' || last == u'\r' || last == QChar::ParagraphSeparator;
}

/// The text that AppendLine would insert for each of `lines` in turn, given whether the
/// content ends with a line break (or is empty) before the first.
QString InsertionText(const QStringList& lines, bool endsWithBreak, qint64 cost) {
    QString text;
    text.reserve(static_cast<qsizetype>(cost));
    for (const QString& line : lines) {
        if (endsWithBreak) {
            text.append(line);
            text.append(u'\n');
        } else {
            // The break goes first; an empty line (or one ending in a break) leaves the
            // content ending with a break, and the next line goes before its own break.
            text.append(u'\n');
            text.append(line);
            endsWithBreak = line.isEmpty() || EndsWithBreak(line);
        }
    }
    return text;
}

} // namespace

void ResultArea::QueueLine(std::string_view line) {
    QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    const qint64 cost = LineCost(text);
    if (!AreaLineFits(cost, Room()))
        throw LineInsertionError();
    queued_.append(std::move(text));
    queuedCost_ += cost;
}

void ResultArea::Flush() {
    if (queued_.isEmpty())
        return;
    // Taken out first, so that whatever the insertion sets off finds an empty queue and the
    // length counts each line once. Where the breaks go is decided now, from the content as
    // it is, exactly as AppendLine would decide it line by line.
    const QStringList lines = std::exchange(queued_, QStringList());
    const qint64 cost = std::exchange(queuedCost_, 0);
    QTextDocument* document = memo_->document();
    const QString text = InsertionText(lines, document->lastBlock().length() <= 1, cost);
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false); // no undo step for appended lines, as AppendLine
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    document->setUndoRedoEnabled(undo);
    // The caret follows the new lines, as it does for AppendLine.
    memo_->setTextCursor(cursor);
}

void ResultArea::DropQueue() {
    queued_.clear();
    queuedCost_ = 0;
}

} // namespace velomat
