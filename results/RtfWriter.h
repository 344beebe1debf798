#pragma once
// Writes a Rich Text Format document piece by piece.
//
// The document declares the ANSI code page 936 and gives every font the GB2312 character
// set. Non-ASCII characters are written as \uN escapes followed by their code page 936
// bytes as \'hh (or "?" for a character the code page lacks), with \ucN always telling how
// many bytes follow, so that readers with and without Unicode support show the same text.
// Backslash and braces are escaped; a tab is \tab, a line separator \line.

#include <QByteArray>
#include <QRgb>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

class QIODevice;

namespace velomat {

class RtfWriter {
public:
    /// Character formatting by table index.
    struct Format {
        int font = 0; ///< index into the font table
        int halfPoints = 24;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        int colour = 0; ///< index into the colour table; 0 is the automatic colour

        friend bool operator==(const Format&, const Format&) = default;
    };

    /// The document goes to `out` in pieces of about 64 KiB.
    explicit RtfWriter(QIODevice& out);

    /// Writes the header with the font table (`fonts`, \f0 first, the default font) and
    /// the colour table (`colours` become entries 1, 2, ...). Call once, first.
    void Begin(const QStringList& fonts, const std::vector<QRgb>& colours);
    /// Makes `format` the formatting of the text that follows (written only on a change).
    void SetFormat(const Format& format);
    /// Writes text of the current paragraph; it holds no paragraph break.
    void Text(QStringView text);
    /// Ends the current paragraph (\par).
    void ParagraphBreak();
    /// Closes the document and hands over the rest. False when any write to the device
    /// failed or wrote less than it was given.
    bool Finish();

private:
    void PutNumber(long long value);
    void PutFontName(QStringView name);
    void PutUnicode(char16_t unit, const QByteArray& fallback, int& uc);
    void FlushIfFull();
    void Flush();

    QIODevice& out_;
    QByteArray buffer_;
    bool failed_ = false;
    int uc_ = 1; ///< the \ucN in force in the document's body
    std::optional<Format> current_;
};

} // namespace velomat
