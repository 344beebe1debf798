#include "results/AreaDocument.h"

#include "results/AreaFormat.h"
#include "results/ResultMemo.h"
#include "results/RtfWriter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <unordered_map>
#include <vector>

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

namespace {

/// Characters inserted in one piece while a document is built: small enough for the progress
/// to move a few times a second, large enough to cost nothing in calls.
constexpr qsizetype kPiece = qsizetype(1) << 20;
/// Formatted runs applied between two progress reports.
constexpr std::size_t kRunsPerReport = 4096;
/// Share of the building that goes to the text; the rest is formatting (when there is any).
constexpr double kTextShare = 0.8;

/// The end of the piece of `text` that starts at `start`: just after the first '\n' at or
/// after start + kPiece, or the text's end.
qsizetype PieceEnd(const QString& text, qsizetype start) {
    if (text.size() - start <= kPiece)
        return text.size();
    const qsizetype lineEnd = text.indexOf(u'\n', start + kPiece);
    return lineEnd < 0 ? text.size() : lineEnd + 1;
}

/// The character format of each of the content's formats over the box's font `areaDefault`:
/// computed once per format, however many runs share it.
std::vector<QTextCharFormat> CharFormatsOf(const RtfContent& content,
                                           const RtfFormat& areaDefault) {
    std::vector<QTextCharFormat> formats;
    formats.reserve(content.formats.size());
    for (const RtfFormat& format : content.formats)
        formats.push_back(CharFormatFor(format, areaDefault));
    return formats;
}

/// True when a run's format differs from the box's font.
bool HasFormats(const RtfContent& content, const std::vector<QTextCharFormat>& formats) {
    return std::any_of(content.runs.begin(), content.runs.end(), [&](const RtfContent::Run& run) {
        return !formats[static_cast<std::size_t>(run.format)].properties().isEmpty();
    });
}

/// Applies the runs' formats that differ from the box's font; false when told to stop.
bool ApplyFormats(QTextDocument& document, const RtfContent& content,
                  const std::vector<QTextCharFormat>& formats, const WorkProgress& progress,
                  double from) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock(); // one change for all runs, and no layout of each
    for (std::size_t i = 0; i < content.runs.size(); ++i) {
        if (progress && i % kRunsPerReport == kRunsPerReport - 1 &&
            !progress(from + (1 - from) * double(i) / double(content.runs.size()))) {
            cursor.endEditBlock();
            return false;
        }
        const QTextCharFormat& format = formats[static_cast<std::size_t>(content.runs[i].format)];
        if (format.properties().isEmpty())
            continue; // in the box's font already
        const qsizetype end =
            i + 1 < content.runs.size() ? content.runs[i + 1].start : content.text.size();
        // Positions in the document are those in the text: each '\n' became one block break.
        cursor.setPosition(static_cast<int>(content.runs[i].start));
        cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    cursor.endEditBlock();
    return true;
}

} // namespace

bool ShowAreaContent(QPlainTextEdit& memo, const RtfContent& content,
                     const WorkProgress& progress) {
    QTextDocument* const previous = memo.document();
    auto* document = new QTextDocument(&memo);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setUndoRedoEnabled(false); // a load is no step of the user's history
    document->setDefaultFont(previous->defaultFont());
    document->setDefaultTextOption(previous->defaultTextOption());
    document->setDocumentMargin(previous->documentMargin());
    document->setUseDesignMetrics(previous->useDesignMetrics());
    // Called off, the box gets back its document as it showed it: caret, scrolling, wrapping.
    const QTextCursor caret = memo.textCursor();
    const int scrolled = memo.verticalScrollBar()->value();
    const QTextOption::WrapMode wrap = memo.wordWrapMode();
    const auto callOff = [&] {
        ResultMemo::SwapDocument(memo, previous);
        delete document;
        memo.setWordWrapMode(wrap);
        memo.setTextCursor(caret);
        memo.verticalScrollBar()->setValue(scrolled);
        return false;
    };
    ResultMemo::SwapDocument(memo, document);
    if (auto* box = qobject_cast<ResultMemo*>(&memo))
        box->ChooseWrapFor(content.text);

    const std::vector<QTextCharFormat> charFormats =
        CharFormatsOf(content, DefaultRtfFormat(previous->defaultFont()));
    const bool formats = HasFormats(content, charFormats);
    const double textShare = formats ? kTextShare : 1.0;
    const QString& text = content.text;
    QTextCursor cursor(document); // the box's own caret stays at the start
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = PieceEnd(text, start);
        cursor.insertText(start == 0 && end == text.size() ? text
                                                           : text.sliced(start, end - start));
        start = end;
        // The box shows or hides its scroll bar for the new length now, by a queued call: any
        // change of the text's width makes it lay every line out again, and keep all of their
        // layouts, which takes time and memory for each line. It is cheap while little text
        // is in, and once the first piece filled the box, no later piece changes the width.
        QCoreApplication::sendPostedEvents(&memo, QEvent::MetaCall);
        if (progress && start < text.size() &&
            !progress(textShare * double(start) / double(text.size())))
            return callOff();
    }
    if (formats && !ApplyFormats(*document, content, charFormats, progress, textShare))
        return callOff();
    document->setUndoRedoEnabled(previous->isUndoRedoEnabled());
    delete previous;
    return true;
}

} // namespace velomat
