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
    if (std::none_of(text.cbegin(), text.cend(), needsCare))
        return text;
    QString lines;
    lines.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            lines.append(u'\n');
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            lines.append(c == u'\0' ? QChar(QChar::ReplacementCharacter) : c);
        }
    }
    return lines;
}

} // namespace velomat
