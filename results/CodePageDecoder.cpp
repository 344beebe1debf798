/*
 * Decodes 8-bit byte runs to text by Windows code page. It keeps one stateless QStringDecoder per
 * code page in a map, so each converter is created only once. Pure-ASCII runs skip the decoder and
 * are appended directly as Latin-1.
 */
#include "results/CodePageDecoder.h"

#include <QStringDecoder>
#include <algorithm>
#include <string>

namespace velomat {
namespace {

bool IsAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

CodePageDecoder::CodePageDecoder() = default;
CodePageDecoder::~CodePageDecoder() = default;

QStringDecoder& CodePageDecoder::DecoderFor(int codePage) {
    auto found = decoders_.find(codePage);
    if (found != decoders_.end())
        return *found->second;
    const std::string name(EncodingOfCodePage(codePage));
    auto decoder =
        std::make_unique<QStringDecoder>(name.c_str(), QStringConverter::Flag::Stateless);
    // When the code page's encoding name has no converter, Windows-1252 is tried, then Latin-1,
    // which Qt always provides.
    if (!decoder->isValid())
        decoder =
            std::make_unique<QStringDecoder>("windows-1252", QStringConverter::Flag::Stateless);
    if (!decoder->isValid())
        decoder = std::make_unique<QStringDecoder>(QStringConverter::Latin1,
                                                   QStringConverter::Flag::Stateless);
    return *decoders_.emplace(codePage, std::move(decoder)).first->second;
}

void CodePageDecoder::DecodeInto(int codePage, QByteArrayView bytes, QString& out) {
    if (bytes.isEmpty())
        return;
    // Nearly all text of result files is ASCII, which every supported code page keeps.
    if (IsAscii(bytes)) {
        out.append(QLatin1StringView(bytes.data(), bytes.size()));
        return;
    }
    QStringDecoder& decoder = DecoderFor(codePage);
    // Resetting makes each call independent of bytes left from the previous run.
    decoder.resetState();
    out.append(decoder.decode(bytes));
}

} // namespace velomat
