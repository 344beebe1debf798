#include "results/RtfReader.h"

#include "results/RtfParser.h"

namespace velomat {

bool LooksLikeRtf(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    qsizetype i = 0;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    bytes = bytes.sliced(i);
    return bytes.startsWith("{\\rtf") || bytes.startsWith("{\\urtf");
}

std::optional<RtfContent> ReadRtf(QByteArrayView bytes) {
    if (!LooksLikeRtf(bytes))
        return std::nullopt;
    return rtf::Parser(bytes).Run();
}

} // namespace velomat
