#pragma once
// Decoding 8-bit text of old documents: the RTF font character sets and Windows code pages.

#include <QByteArrayView>
#include <QString>
#include <map>
#include <memory>

class QStringDecoder;

namespace velomat {

/// The Windows code page that an RTF \fcharsetN stands for. The ANSI and default character
/// sets (0, 1) stand for the document's own code page `ansiCodePage` (its \ansicpgN).
/// Example: 134 (GB2312) gives 936; 204 (Cyrillic) gives 1251.
int CodePageOfCharset(int charset, int ansiCodePage);

/// Decodes byte runs by Windows code page number. Code page 936 is read as GB18030, its
/// superset; a code page without a converter is read as Windows-1252. Invalid byte
/// sequences become U+FFFD. Converters are created once per code page and kept.
class CodePageDecoder {
public:
    CodePageDecoder();
    ~CodePageDecoder();
    CodePageDecoder(const CodePageDecoder&) = delete;
    CodePageDecoder& operator=(const CodePageDecoder&) = delete;

    /// Appends the decoded `bytes` to `out`; each call stands alone (a multi-byte character
    /// cut at the end of `bytes` becomes U+FFFD).
    void DecodeInto(int codePage, QByteArrayView bytes, QString& out);

private:
    QStringDecoder& DecoderFor(int codePage);

    std::map<int, std::unique_ptr<QStringDecoder>> decoders_;
};

} // namespace velomat
