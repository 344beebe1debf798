#pragma once
// The result area's text box: a text box that refuses the user's typing, input-method text
// and pastes beyond the area's capacity, as the area refuses appended lines. Typing that
// does not fit is dropped; a paste or input-method text that does not fit is cut to what
// fits (as plain text). No message: the box simply takes no more.
//
// Lines wrap at word boundaries, and anywhere inside a word wider than the box; while the
// content holds a line longer than kLongLine characters, lines wrap anywhere (laying out a
// long line without a break point would take time growing with the square of its length).

#include <QPlainTextEdit>
#include <functional>
#include <memory>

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

    /// Makes `content` the whole new content in the wrap mode it needs (ReplaceDocument).
    void SetWholeDocument(std::unique_ptr<QTextDocument> content);
    /// Makes `content` the document of `box`, which owns it from now on: the caret goes to
    /// the start, typing starts without formatting of its own, and the previous document is
    /// deleted.
    static void ReplaceDocument(QPlainTextEdit& box, std::unique_ptr<QTextDocument> content);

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
