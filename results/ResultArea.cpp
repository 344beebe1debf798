#include "results/ResultArea.h"

#include "results/AreaDocument.h"
#include "results/PlainTextReader.h"
#include "results/ResultErrors.h"
#include "results/ResultFile.h"
#include "results/ResultMemo.h"
#include "results/RtfReader.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace velomat {
namespace {

/// Changes the content without an undo step: undoing a batch line or a load makes no sense
/// and the undo history would grow with every line.
class NoUndo {
public:
    explicit NoUndo(QTextDocument* document)
        : document_(document), was_(document->isUndoRedoEnabled()) {
        document_->setUndoRedoEnabled(false);
    }
    ~NoUndo() { document_->setUndoRedoEnabled(was_); }
    NoUndo(const NoUndo&) = delete;
    NoUndo& operator=(const NoUndo&) = delete;

private:
    QTextDocument* document_;
    bool was_;
};

bool IsBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

} // namespace

ResultArea::ResultArea(QPlainTextEdit* memo) : memo_(memo) {
    // The user's typing and pasting stop at the capacity too.
    if (auto* box = qobject_cast<ResultMemo*>(memo))
        box->SetRoom([this] { return Room(); });
}

qint64 ResultArea::Length() const {
    // characterCount() counts every block's characters plus one separator per block (the
    // last block's included); a break between blocks counts two.
    const QTextDocument* document = memo_->document();
    return qint64(document->characterCount()) + document->blockCount() - 2 + queuedCost_;
}

qint64 ResultArea::LineCost(QStringView line) {
    // A break inside the line (against the contract) becomes a block break too, which
    // counts two: one more than its character, or as much as the two of a CR LF.
    qint64 breaks = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\r' && i + 1 < line.size() && line[i + 1] == u'\n')
            ++i;
        else if (IsBreak(line[i]))
            ++breaks;
    }
    return AreaLineCost(line.size()) + breaks;
}

void ResultArea::AppendLine(std::string_view line) {
    Flush();
    const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    if (!AreaLineFits(LineCost(text), Room()))
        throw LineInsertionError();
    InsertLine(text);
}

void ResultArea::InsertLine(const QString& line) {
    QTextDocument* document = memo_->document();
    const NoUndo noUndo(document);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    if (document->lastBlock().length() <= 1) {
        cursor.insertText(line);
        cursor.insertBlock();
    } else {
        cursor.insertBlock();
        cursor.insertText(line);
    }
    // The caret follows the new line, as in a box that appends where the caret stands.
    memo_->setTextCursor(cursor);
}

void ResultArea::ClearArea() {
    DropQueue();
    const NoUndo noUndo(memo_->document());
    memo_->clear();
}

void ResultArea::SaveArea(const QString& path) {
    Flush();
    ResultFileWriter file(path);
    if (!WriteDocumentRtf(*memo_->document(), file.Device()))
        throw SaveStreamError();
    file.Commit();
}

bool ResultArea::LoadArea(const QString& path, const WorkProgress& progress) {
    Flush(); // a load that fails leaves the area as it was, queued lines included
    // Read first, replace after: a file that cannot be read, or a load called off, leaves the
    // area as it was.
    RtfContent content;
    {
        const QByteArray bytes = ReadResultFile(path); // released before the building
        if (std::optional<RtfContent> rtf = ReadRtf(bytes))
            content = std::move(*rtf);
        else
            content.text = ReadPlainText(bytes);
    }
    constexpr double kReadShare = 0.1;
    if (progress && !progress(kReadShare))
        return false;
    const WorkProgress building = [&](double done) {
        return !progress || progress(kReadShare + (1 - kReadShare) * done);
    };
    if (!ShowAreaContent(*memo_, content, building))
        return false;
    capacity_ = LoadedCapacity;
    return true;
}

} // namespace velomat
