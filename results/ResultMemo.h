#pragma once
// The result area's text box: a text box that refuses the user's typing, input-method text
// and pastes beyond the area's capacity, as the area refuses appended lines. Typing that
// does not fit is dropped; a paste or input-method text that does not fit is cut to what
// fits (as plain text). No message: the box simply takes no more.
//
// It is a plain-text editor: it places lines by their number rather than by the summed
// heights of all lines before them, and lays out only the lines it shows, so that tens of
// millions of lines stay quick to move through, append to and show, at a fraction of the
// memory per line. Its lines still carry character formats (font, size, bold, italic,
// underline, colour), which is all a result file or an appended line brings; pasted rich text
// comes in as plain text.
//
// Lines wrap at word boundaries, and anywhere inside a word wider than the box; while the
// content holds a line longer than kLongLine characters, lines wrap anywhere (laying out a
// long line without a break point would take time growing with the square of its length).

#include <QPlainTextEdit>
#include <functional>

namespace velomat {

class ResultMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ResultMemo(QWidget* parent = nullptr);

    /// Lines longer than this make every line wrap anywhere.
    static constexpr int kLongLine = 4096;

    /// Where the box asks how many characters still fit (a line break counting two); none
    /// set: everything fits.
    void SetRoom(std::function<qint64()> room) { room_ = std::move(room); }

    /// Makes `next` the document of `box` (a child of the box from now on) and keeps the
    /// previous one, reparented to the box, for the caller to delete or to swap back. The
    /// caret goes to the start, and typing starts without formatting of its own. A
    /// ResultMemo then follows the changes of `next` with the wrap mode they need.
    static void SwapDocument(QPlainTextEdit& box, QTextDocument* next);

    /// Chooses the wrap mode for content about to go into the (empty) box: wrapping anywhere
    /// when `text` holds a line longer than kLongLine, else at word boundaries. Chosen before
    /// the text goes in, a long line is never laid out the slow way.
    void ChooseWrapFor(QStringView text);

    /// What inserting `text` adds to the content's length: its characters, a line break
    /// (LF, CR, CR LF, U+2029) counting two.
    static qint64 TextCost(QStringView text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    /// Follows a change of the content with the wrap mode it needs.
    void ChooseWrap(int position, int removed, int added);
    /// Room for an insertion at the caret: the room left plus what the selection frees.
    qint64 RoomAtCaret() const;
    /// The longest beginning of `text` that costs at most `room`.
    static QString FittingPart(const QString& text, qint64 room);

    std::function<qint64()> room_;
};

} // namespace velomat
