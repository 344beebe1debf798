/*
 * Reads RTF bytes into the result area's content. ReadRtf gives ReadRtfDocument a decoder that
 * turns 8-bit text into UTF-16 through CodePageDecoder. ToContent then copies the document's text,
 * format table and runs field by field into Qt types.
 */
#include "results/RtfReader.h"

#include "results/CodePageDecoder.h"

namespace velomat {
namespace {

std::string_view View(QByteArrayView bytes) {
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

QString ToQString(const std::u16string& text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

RtfContent ToContent(const RtfDocument& document) {
    RtfContent content;
    content.text = ToQString(document.text);
    content.formats.reserve(document.formats.size());
    for (const RtfDocumentFormat& in : document.formats) {
        RtfFormat format;
        format.family = ToQString(in.family);
        format.halfPoints = in.halfPoints;
        format.bold = in.bold;
        format.italic = in.italic;
        format.underline = in.underline;
        // A format without a colour keeps `colour` empty, which is the automatic colour.
        if (in.colour)
            format.colour = static_cast<QRgb>(*in.colour);
        content.formats.push_back(format);
    }
    content.runs.reserve(document.runs.size());
    for (const RtfDocument::Run& run : document.runs)
        content.runs.push_back({static_cast<qsizetype>(run.start), run.format});
    return content;
}

} // namespace

bool LooksLikeRtf(QByteArrayView bytes) {
    return StartsLikeRtf(View(bytes));
}

std::optional<RtfContent> ReadRtf(QByteArrayView bytes) {
    CodePageDecoder decoder;
    QString decoded;
    // The decoder may be called for many 8-bit pieces, each with its own code page. It reuses one
    // CodePageDecoder and one QString across all calls; resize(0) empties the QString but keeps
    // its allocation. It appends rather than assigns, so `out` keeps the text that came before.
    const RtfDecoder decode = [&](int codePage, std::string_view in, std::u16string& out) {
        decoded.resize(0);
        decoder.DecodeInto(codePage, QByteArrayView(in.data(), static_cast<qsizetype>(in.size())),
                           decoded);
        out.append(reinterpret_cast<const char16_t*>(decoded.utf16()),
                   static_cast<std::size_t>(decoded.size()));
    };
    const std::optional<RtfDocument> document = ReadRtfDocument(View(bytes), decode);
    if (!document)
        return std::nullopt;
    return ToContent(*document);
}

} // namespace velomat
