#include "results/AreaTable.h"

#include "results/ResultArea.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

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

} // namespace

std::string AreaTableText(ResultArea& area) {
    area.Flush();
    QTextEdit* memo = area.Widget();
    const QTextCursor cursor = memo->textCursor();
    if (!cursor.hasSelection())
        return memo->document()->toPlainText().toStdString();
    QTextDocument* document = memo->document();
    const QTextBlock first = document->findBlock(cursor.selectionStart());
    QTextBlock last = document->findBlock(cursor.selectionEnd());
    // Lines selected with Shift+Down end at the start of the next line, which is not meant.
    if (cursor.selectionEnd() == last.position() && last != first)
        last = last.previous();
    return BlocksText(first, last).toStdString();
}

BatchTable ReadAreaTable(ResultArea& area) {
    return ReadBatchTable(AreaTableText(area));
}

bool AreaHasBatchLine(ResultArea& area) {
    return HasBatchLine(AreaTableText(area));
}

} // namespace velomat
