#include "results/CodePageDecoder.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace velomat {
namespace {

struct CharsetPage {
    int charset;
    int codePage;
};

constexpr std::array<CharsetPage, 24> kCharsetPages{{
    {2, 1252},   {77, 10000}, {78, 10001}, {79, 10003}, {80, 10008}, {81, 10002},
    {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950},  {161, 1253},
    {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251},
    {222, 874},  {238, 1250}, {254, 437},  {255, 850},  {85, 1256},  {3, 1252},
}};

struct PageName {
    int codePage;
    const char* name;
};

// Converter names as ICU knows them. 936 is read as GB18030, which decodes every GBK byte
// sequence the same way and more besides.
constexpr std::array<PageName, 25> kPageNames{{
    {936, "GB18030"},       {54936, "GB18030"},     {20936, "GB2312"},      {10008, "GB2312"},
    {950, "Big5"},          {932, "Shift_JIS"},     {10001, "Shift_JIS"},   {949, "windows-949"},
    {1361, "ibm-1361"},     {874, "windows-874"},   {1250, "windows-1250"}, {1251, "windows-1251"},
    {1252, "windows-1252"}, {1253, "windows-1253"}, {1254, "windows-1254"}, {1255, "windows-1255"},
    {1256, "windows-1256"}, {1257, "windows-1257"}, {1258, "windows-1258"}, {437, "IBM437"},
    {850, "IBM850"},        {10000, "macintosh"},   {65001, "UTF-8"},       {28591, "ISO-8859-1"},
    {10003, "windows-949"},
}};

bool IsAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

int CodePageOfCharset(int charset, int ansiCodePage) {
    if (charset == 0 || charset == 1)
        return ansiCodePage;
    for (const CharsetPage& entry : kCharsetPages)
        if (entry.charset == charset)
            return entry.codePage;
    return ansiCodePage;
}

CodePageDecoder::CodePageDecoder() = default;
CodePageDecoder::~CodePageDecoder() = default;

QStringDecoder& CodePageDecoder::DecoderFor(int codePage) {
    auto found = decoders_.find(codePage);
    if (found != decoders_.end())
        return *found->second;
    const char* name = "windows-1252";
    for (const PageName& entry : kPageNames)
        if (entry.codePage == codePage)
            name = entry.name;
    auto decoder = std::make_unique<QStringDecoder>(name, QStringConverter::Flag::Stateless);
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
    decoder.resetState();
    out.append(decoder.decode(bytes));
}

} // namespace velomat
