/*
 * Maps RTF character sets to Windows code pages and code pages to converter names, each by a
 * linear search of a constant table with a fallback when nothing matches. ReadRtfDocument checks
 * the opening bytes with StartsLikeRtf and only then hands the bytes and the caller's decoder to
 * rtf::Parser.
 */
#include "motion/RtfDocument.h"

#include "motion/RtfParser.h"

#include <array>

namespace velomat {
namespace {

struct CharsetPage {
    int charset;
    int codePage;
};

// Charsets 0 and 1 are not listed because CodePageOfCharset handles them before the search.
constexpr std::array<CharsetPage, 24> kCharsetPages{{
    {2, 1252},   {77, 10000}, {78, 10001}, {79, 10003}, {80, 10008}, {81, 10002},
    {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950},  {161, 1253},
    {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251},
    {222, 874},  {238, 1250}, {254, 437},  {255, 850},  {85, 1256},  {3, 1252},
}};

struct PageName {
    int codePage;
    std::string_view name;
};

// Converter names as ICU knows them, which browsers' decoders take too. 936 is read as
// GB18030, which decodes every GBK byte sequence the same way and more besides.
constexpr std::array<PageName, 25> kPageNames{{
    {936, "GB18030"},       {54936, "GB18030"},     {20936, "GB2312"},      {10008, "GB2312"},
    {950, "Big5"},          {932, "Shift_JIS"},     {10001, "Shift_JIS"},   {949, "windows-949"},
    {1361, "ibm-1361"},     {874, "windows-874"},   {1250, "windows-1250"}, {1251, "windows-1251"},
    {1252, "windows-1252"}, {1253, "windows-1253"}, {1254, "windows-1254"}, {1255, "windows-1255"},
    {1256, "windows-1256"}, {1257, "windows-1257"}, {1258, "windows-1258"}, {437, "IBM437"},
    {850, "IBM850"},        {10000, "macintosh"},   {65001, "UTF-8"},       {28591, "ISO-8859-1"},
    {10003, "windows-949"},
}};

} // namespace

// The first matching entry wins; an unlisted page such as 1200 gives "windows-1252".
std::string_view EncodingOfCodePage(int codePage) {
    for (const PageName& entry : kPageNames)
        if (entry.codePage == codePage)
            return entry.name;
    return "windows-1252";
}

// Charsets 0 and 1 and any unlisted charset fall back to ansiCodePage; CodePageOfCharset(222,
// 1252) gives 874, while CodePageOfCharset(7, 1252) gives 1252.
int CodePageOfCharset(int charset, int ansiCodePage) {
    if (charset == 0 || charset == 1)
        return ansiCodePage;
    for (const CharsetPage& entry : kCharsetPages)
        if (entry.charset == charset)
            return entry.codePage;
    return ansiCodePage;
}

bool StartsLikeRtf(std::string_view bytes) {
    // Strips at most one byte order mark, before any white space.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::size_t i = 0;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    bytes.remove_prefix(i);
    // The match is case-sensitive, so "{\RTF" is not read.
    return bytes.starts_with("{\\rtf") || bytes.starts_with("{\\urtf");
}

// Bytes without an RTF start give no value without reaching the parser.
std::optional<RtfDocument> ReadRtfDocument(std::string_view bytes, const RtfDecoder& decode) {
    if (!StartsLikeRtf(bytes))
        return std::nullopt;
    return rtf::Parser(bytes, decode).Run();
}

} // namespace velomat
