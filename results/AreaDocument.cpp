#include "results/AreaDocument.h"

#include "results/AreaFormat.h"
#include "results/ResultMemo.h"
#include "results/RtfWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QPlainTextEdit>
#include <algorithm>
#include <unordered_map>

namespace velomat {
namespace {

/// The font and colour tables of a document and each of its formats by table index.
class FormatTables {
public:
    explicit FormatTables(const RtfFormat& areaDefault) : default_(areaDefault) {
        fonts_.append(areaDefault.family);
    }

    RtfWriter::Format Of(const QTextFragment& fragment) {
        const int index = fragment.charFormatIndex();
        if (auto found = byIndex_.find(index); found != byIndex_.end())
            return found->second;
        const RtfFormat effective = EffectiveRtfFormat(fragment.charFormat(), default_);
        return byIndex_[index] = Indexed(effective);
    }

    RtfWriter::Format Indexed(const RtfFormat& format) {
        RtfWriter::Format indexed;
        indexed.font = static_cast<int>(fonts_.indexOf(format.family));
        if (indexed.font < 0) {
            indexed.font = static_cast<int>(fonts_.size());
            fonts_.append(format.family);
        }
        indexed.halfPoints = format.halfPoints;
        indexed.bold = format.bold;
        indexed.italic = format.italic;
        indexed.underline = format.underline;
        if (format.colour) {
            auto found = std::find(colours_.begin(), colours_.end(), *format.colour);
            if (found == colours_.end())
                found = colours_.insert(colours_.end(), *format.colour);
            indexed.colour = static_cast<int>(found - colours_.begin()) + 1;
        }
        return indexed;
    }

    const QStringList& Fonts() const { return fonts_; }
    const std::vector<QRgb>& Colours() const { return colours_; }

private:
    RtfFormat default_;
    QStringList fonts_;
    std::vector<QRgb> colours_;
    std::unordered_map<int, RtfWriter::Format> byIndex_;
};

} // namespace

bool WriteDocumentRtf(const QTextDocument& document, QIODevice& out) {
    const RtfFormat areaDefault = DefaultRtfFormat(document.defaultFont());
    FormatTables tables(areaDefault);
    const RtfWriter::Format defaultFormat = tables.Indexed(areaDefault);
    // First pass: the tables, which the header holds before any text.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            tables.Of(it.fragment());

    RtfWriter writer(out);
    writer.Begin(tables.Fonts(), tables.Colours());
    writer.SetFormat(defaultFormat);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            writer.SetFormat(tables.Of(fragment));
            writer.Text(fragment.text());
        }
        if (block.next().isValid())
            writer.ParagraphBreak();
    }
    return writer.Finish();
}

void ShowPlainText(QPlainTextEdit& memo, const QString& text) {
    // The box sets a whole new text in the format at its caret: that must be none, not what
    // the text there had, and a selection must not take it either.
    memo.moveCursor(QTextCursor::Start);
    memo.setCurrentCharFormat(QTextCharFormat());
    if (auto* box = qobject_cast<ResultMemo*>(&memo))
        box->SetWholeText(text); // in the wrap mode the text needs
    else
        memo.setPlainText(text);
}

void ShowRtfContent(QPlainTextEdit& memo, const RtfContent& content) {
    ShowPlainText(memo, content.text);
    QTextDocument& document = *memo.document();
    const RtfFormat areaDefault = DefaultRtfFormat(document.defaultFont());
    QTextCursor cursor(&document);
    bool editing = false;
    for (std::size_t i = 0; i < content.runs.size(); ++i) {
        const QTextCharFormat format = CharFormatFor(
            content.formats[static_cast<std::size_t>(content.runs[i].format)], areaDefault);
        if (format.properties().isEmpty())
            continue; // in the box's font already
        if (!editing) {
            cursor.beginEditBlock(); // one change, one layout, for all runs
            editing = true;
        }
        const qsizetype end =
            i + 1 < content.runs.size() ? content.runs[i + 1].start : content.text.size();
        // Positions in the document are those in the text: each '\n' became one block break.
        cursor.setPosition(static_cast<int>(content.runs[i].start));
        cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    if (editing)
        cursor.endEditBlock();
}

} // namespace velomat
