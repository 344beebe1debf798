#pragma once
// Decoding 8-bit text of old documents: the RTF font character sets and Windows code pages.

#include "motion/RtfDocument.h"

#include <QByteArrayView>
#include <QString>
#include <map>
#include <memory>

class QStringDecoder;

namespace velomat {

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
