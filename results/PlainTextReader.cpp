#include "results/PlainTextReader.h"

#include <QStringDecoder>
#include <algorithm>

namespace velomat {
namespace {

QString Decode(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // A byte order mark of UTF-16 is no GB18030 text (0xFF and 0xFE never lead there).
        QStringDecoder utf16(bytes[0] == '\xFF' ? QStringConverter::Utf16LE
                                                : QStringConverter::Utf16BE);
        return utf16.decode(bytes.sliced(2));
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes); // drops a leading byte order mark
    if (!utf8.hasError())
        return text;
    QStringDecoder gb18030("GB18030");
    if (gb18030.isValid())
        return gb18030.decode(bytes);
    QStringDecoder system(QStringConverter::System);
    return system.decode(bytes);
}

} // namespace

QString ReadPlainText(QByteArrayView bytes) {
    QString text = Decode(bytes);
    const auto needsCare = [](QChar c) { return c == u'\r' || c == u'\0'; };
    const auto first = std::find_if(text.cbegin(), text.cend(), needsCare);
    if (first == text.cend())
        return text;
    // In place: CR LF and a lone CR become LF, NUL the replacement character; the text only
    // gets shorter, so the write position never passes the read position.
    QChar* const data = text.data();
    const qsizetype size = text.size();
    qsizetype to = first - text.cbegin();
    for (qsizetype from = to; from < size; ++from) {
        const QChar c = data[from];
        if (c == u'\r') {
            data[to++] = u'\n';
            if (from + 1 < size && data[from + 1] == u'\n')
                ++from;
        } else {
            data[to++] = c == u'\0' ? QChar(QChar::ReplacementCharacter) : c;
        }
    }
    text.truncate(to);
    return text;
}

} // namespace velomat
