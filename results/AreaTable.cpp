#include "results/AreaTable.h"

#include "results/ResultArea.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

namespace velomat {
namespace {

/// The text of the blocks from `first` to `last`, each followed by "\n" but the last.
QString BlocksText(const QTextBlock& first, const QTextBlock& last) {
    QString text;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        text += block.text();
        if (block == last)
            break;
        text += QLatin1Char('\n');
    }
    return text;
}

/// The first and last block of the table's text: the ones the selection touches, or all.
std::pair<QTextBlock, QTextBlock> TableBlocks(QPlainTextEdit* memo) {
    QTextDocument* document = memo->document();
    const QTextCursor cursor = memo->textCursor();
    if (!cursor.hasSelection())
        return {document->begin(), document->lastBlock()};
    const QTextBlock first = document->findBlock(cursor.selectionStart());
    QTextBlock last = document->findBlock(cursor.selectionEnd());
    // Lines selected with Shift+Down end at the start of the next line, which is not meant.
    if (cursor.selectionEnd() == last.position() && last != first)
        last = last.previous();
    return {first, last};
}

/// `text` as UTF-8 in `out`; plain ASCII, which batch lines are, without a detour.
void ToUtf8(QStringView text, std::string& out) {
    out.resize(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80) {
            out = text.toUtf8().toStdString();
            return;
        }
        out[static_cast<std::size_t>(i)] = static_cast<char>(c);
    }
}

/// Hands every line of the table's text to `take` (UTF-8, no line break) until it returns
/// false: the lines of AreaTableText(area), read one block at a time, so that a table of a
/// million lines is read without a copy of all of its text. As in the document's plain text,
/// a line separator inside a block (Shift+Enter) ends a line and a no-break space is a space.
template <class Take> void ForEachTableLine(ResultArea& area, Take take) {
    area.Flush();
    const auto [first, last] = TableBlocks(area.Widget());
    std::string line;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        QString text = block.text();
        text.replace(QChar::Nbsp, QLatin1Char(' '));
        QStringView rest(text);
        for (;;) {
            const qsizetype end = rest.indexOf(QChar::LineSeparator);
            ToUtf8(end < 0 ? rest : rest.left(end), line);
            if (!take(std::string_view(line)))
                return;
            if (end < 0)
                break;
            rest = rest.mid(end + 1);
        }
        if (block == last)
            break;
    }
}

} // namespace

std::string AreaTableText(ResultArea& area) {
    area.Flush();
    QPlainTextEdit* memo = area.Widget();
    if (!memo->textCursor().hasSelection())
        return memo->document()->toPlainText().toStdString();
    const auto [first, last] = TableBlocks(memo);
    return BlocksText(first, last).toStdString();
}

BatchTable ReadAreaTable(ResultArea& area, long long wholeTextLimit) {
    area.Flush();
    const auto [first, last] = TableBlocks(area.Widget());
    const long long characters = last.position() + last.length() - first.position();
    if (characters <= wholeTextLimit)
        return ReadBatchTable(AreaTableText(area));
    BatchTableBuilder builder;
    ForEachTableLine(area, [&builder](std::string_view line) {
        builder.Add(line);
        return true;
    });
    return builder.Take();
}

bool AreaHasBatchLine(ResultArea& area) {
    bool found = false;
    ForEachTableLine(area, [&found](std::string_view line) {
        found = ReadBatchLine(line).has_value();
        return !found;
    });
    return found;
}

} // namespace velomat
