#include "results/ResultMemo.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <limits>

namespace velomat {
namespace {

bool IsBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

/// The cost of text[i] and the characters it goes with (a CR LF pair, a surrogate pair):
/// sets `units` to their count.
qint64 UnitCost(QStringView text, qsizetype i, qsizetype& units) {
    units = 1;
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
        units = 2;
        return 2;
    }
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        units = 2;
        return 2;
    }
    return IsBreak(text[i]) ? 2 : 1;
}

} // namespace

ResultMemo::ResultMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(document(), &QTextDocument::contentsChange, this, &ResultMemo::ChooseWrap);
}

void ResultMemo::ChooseWrap(int position, int /*removed*/, int added) {
    // Qt looks for a word boundary over the whole rest of a line before it breaks a word, so
    // laying out a line without a break point costs time growing with the square of its
    // length (a megabyte of digits: minutes). While the content holds such long lines, they
    // wrap anywhere; that is what a word wider than the box gets anyway.
    QTextDocument* content = document();
    if (wordWrapMode() == QTextOption::WrapAnywhere) {
        if (content->characterCount() < kLongLine)
            setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return;
    }
    // The blocks the change touched, found once each end: a block's position costs a walk
    // through the whole document's structure, its length and its successor do not.
    const QTextBlock last = content->findBlock(position + added);
    for (QTextBlock block = content->findBlock(position); block.isValid(); block = block.next()) {
        if (block.length() - 1 > kLongLine) { // length() counts the block's break
            setWordWrapMode(QTextOption::WrapAnywhere);
            return;
        }
        if (block == last)
            break;
    }
}

qint64 ResultMemo::TextCost(QStringView text) {
    qint64 cost = 0;
    qsizetype units = 1;
    for (qsizetype i = 0; i < text.size(); i += units)
        cost += UnitCost(text, i, units);
    return cost;
}

void ResultMemo::SwapDocument(QPlainTextEdit& box, QTextDocument* next) {
    box.moveCursor(QTextCursor::Start);
    box.setCurrentCharFormat(QTextCharFormat()); // kept by the box across the change
    QTextDocument* previous = box.document();
    previous->setParent(&box); // the box deletes a document of its own when it changes
    next->setParent(&box);
    box.setDocument(next);
    if (auto* memo = qobject_cast<ResultMemo*>(&box)) {
        disconnect(previous, &QTextDocument::contentsChange, memo, &ResultMemo::ChooseWrap);
        connect(next, &QTextDocument::contentsChange, memo, &ResultMemo::ChooseWrap);
        memo->ChooseWrap(0, 0, next->characterCount());
    }
}

void ResultMemo::ChooseWrapFor(QStringView text) {
    qsizetype lineStart = 0;
    bool longLine = false;
    for (qsizetype i = 0; i <= text.size() && !longLine; ++i) {
        if (i == text.size() || IsBreak(text[i])) {
            longLine = i - lineStart > kLongLine;
            lineStart = i + 1;
        }
    }
    setWordWrapMode(longLine ? QTextOption::WrapAnywhere
                             : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

qint64 ResultMemo::RoomAtCaret() const {
    if (!room_)
        return std::numeric_limits<qint64>::max() / 2;
    return room_() + TextCost(textCursor().selectedText());
}

QString ResultMemo::FittingPart(const QString& text, qint64 room) {
    qint64 cost = 0;
    qsizetype units = 1;
    qsizetype i = 0;
    for (; i < text.size(); i += units) {
        const qint64 next = UnitCost(text, i, units);
        if (cost + next > room)
            break;
        cost += next;
    }
    return text.left(i);
}

void ResultMemo::keyPressEvent(QKeyEvent* event) {
    const bool isBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = isBreak ? QStringLiteral("\n") : event->text();
    const bool inserts = isBreak || (!text.isEmpty() && text.at(0).isPrint() &&
                                     !(event->modifiers() & Qt::ControlModifier));
    if (inserts && TextCost(text) > RoomAtCaret()) {
        event->accept(); // taken, and dropped: the area is full
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ResultMemo::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (!commit.isEmpty() && TextCost(commit) > RoomAtCaret()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(FittingPart(commit, RoomAtCaret()), event->replacementStart(),
                            event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void ResultMemo::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || isReadOnly())
        return;
    const QString text = source->text();
    const qint64 room = RoomAtCaret();
    if (TextCost(text) <= room) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // What does not fit is cut off; the rest goes in as plain text.
    QTextCursor cursor = textCursor();
    cursor.insertText(FittingPart(text, room));
    setTextCursor(cursor);
}

} // namespace velomat
