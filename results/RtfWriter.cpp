/*
 * Builds an RTF document in a byte buffer that goes to the device in pieces. Begin writes the
 * header, font table and colour table. SetFormat, Text and ParagraphBreak then add the body, and
 * Finish closes the outer group and writes what is left. Text and ParagraphBreak flush once the
 * buffer reaches kPieceSize. After a failed write, failed_ stays set: later pieces are dropped,
 * but the buffer is still emptied.
 */
#include "results/RtfWriter.h"

#include "results/Cp936Encoder.h"

#include <QIODevice>
#include <charconv>

namespace velomat {
namespace {

// A flush happens only after the call that crossed this size, so the buffer can grow past it; the
// constructor reserves some room beyond it.
constexpr qsizetype kPieceSize = 64 * 1024;
constexpr char kHex[] = "0123456789abcdef";

// These are printable ASCII characters that RTF takes literally. Control characters, non-ASCII
// characters and the three RTF special characters take an escape in the callers.
bool IsPlainAscii(char16_t c) {
    return c >= 0x20 && c < 0x80 && c != u'\\' && c != u'{' && c != u'}';
}

} // namespace

RtfWriter::RtfWriter(QIODevice& out) : out_(out) {
    buffer_.reserve(kPieceSize + 4096);
}

void RtfWriter::Begin(const QStringList& fonts, const std::vector<QRgb>& colours) {
    buffer_.append("{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052{\\fonttbl");
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        buffer_.append("{\\f");
        PutNumber(i);
        buffer_.append("\\fnil\\fcharset134 ");
        PutFontName(fonts[i]);
        buffer_.append(";}");
    }
    // The lone ";" is entry 0, the automatic colour. So `colours` take indexes from 1, which
    // matches Format::colour, where 0 writes no \cf.
    buffer_.append("}\r\n{\\colortbl ;");
    for (QRgb rgb : colours) {
        buffer_.append("\\red");
        PutNumber(qRed(rgb));
        buffer_.append("\\green");
        PutNumber(qGreen(rgb));
        buffer_.append("\\blue");
        PutNumber(qBlue(rgb));
        buffer_.append(';');
    }
    buffer_.append("}\r\n\\viewkind4\\uc1\\pard");
}

void RtfWriter::SetFormat(const Format& format) {
    // current_ starts empty, so the first call always writes a format; after that, only a change
    // writes one.
    if (current_ == format)
        return;
    current_ = format;
    // \plain first: every run states its whole formatting, whatever came before.
    buffer_.append("\\plain\\f");
    PutNumber(format.font);
    buffer_.append("\\fs");
    PutNumber(format.halfPoints);
    if (format.bold)
        buffer_.append("\\b");
    if (format.italic)
        buffer_.append("\\i");
    if (format.underline)
        buffer_.append("\\ul");
    if (format.colour != 0) {
        buffer_.append("\\cf");
        PutNumber(format.colour);
    }
    // The space ends the last control word and is not part of the text, so a following letter or
    // digit is not read as part of the control word.
    buffer_.append(' ');
}

void RtfWriter::Text(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (IsPlainAscii(c)) {
            buffer_.append(static_cast<char>(c));
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            buffer_.append('\\').append(static_cast<char>(c));
        } else if (c == u'\t') {
            buffer_.append("\\tab ");
        } else if (c == 0x2028) {
            buffer_.append("\\line ");
        } else if (c == 0xFFFC) {
            // an embedded object (a pasted picture): the document keeps text only
        } else if (c < 0x20) {
            // Other control characters go out as hex bytes; for example, 0x0B becomes \'0b.
            buffer_.append("\\'").append(kHex[c >> 4]).append(kHex[c & 0xF]);
        } else {
            PutUnicode(c, Cp936Bytes(c), uc_);
        }
    }
    FlushIfFull();
}

void RtfWriter::ParagraphBreak() {
    buffer_.append("\\par\r\n");
    FlushIfFull();
}

bool RtfWriter::Finish() {
    buffer_.append("}\r\n");
    Flush();
    return !failed_;
}

void RtfWriter::PutNumber(long long value) {
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    buffer_.append(digits, result.ptr - digits);
}

void RtfWriter::PutFontName(QStringView name) {
    // Names are written the way word processors write them: as code page 936 bytes, which
    // the font's GB2312 character set announces; ";" would end the name, so it is escaped.
    int uc = 1;
    for (const QChar ch : name) {
        const char16_t c = ch.unicode();
        const QByteArray bytes = Cp936Bytes(c);
        // ";" ends a font table entry, so it goes to the escaped branches with the other non-plain
        // characters.
        if (IsPlainAscii(c) && c != u';') {
            buffer_.append(static_cast<char>(c));
        } else if (c >= 0x20 && !bytes.isEmpty()) {
            for (char b : bytes) {
                const auto byte = static_cast<unsigned char>(b);
                buffer_.append("\\'").append(kHex[byte >> 4]).append(kHex[byte & 0xF]);
            }
        } else if (c >= 0x20) {
            PutUnicode(c, {}, uc);
        }
    }
}

void RtfWriter::PutUnicode(char16_t unit, const QByteArray& fallback, int& uc) {
    const int count = fallback.isEmpty() ? 1 : static_cast<int>(fallback.size());
    if (count != uc) {
        buffer_.append("\\uc");
        PutNumber(count);
        uc = count;
    }
    buffer_.append("\\u");
    PutNumber(static_cast<short>(unit)); // RTF numbers are signed 16-bit
    if (fallback.isEmpty()) {
        buffer_.append('?');
        return;
    }
    for (char b : fallback) {
        const auto byte = static_cast<unsigned char>(b);
        buffer_.append("\\'").append(kHex[byte >> 4]).append(kHex[byte & 0xF]);
    }
}

void RtfWriter::FlushIfFull() {
    if (buffer_.size() >= kPieceSize)
        Flush();
}

void RtfWriter::Flush() {
    if (!buffer_.isEmpty() && !failed_) {
        const qint64 written = out_.write(buffer_.constData(), buffer_.size());
        // A write that takes fewer bytes than given counts as a failure, as does -1.
        failed_ = written != buffer_.size();
    }
    buffer_.resize(0); // keeps the allocation for the next piece
}

} // namespace velomat
