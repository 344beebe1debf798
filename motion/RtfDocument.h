#pragma once
// Reads Rich Text Format documents: those the program writes, word processors' documents
// and old rich-edit documents in code page 936. Plain C++: the decoding of 8-bit text by
// code page comes from the caller, so each face uses its own converters.
//
// What is read: the text of the document body with \par, \line, \sect, \page and \row as
// line breaks, \tab and \cell as tabs; \uN with its \ucN fallback skipped; \'hh bytes and
// plain 8-bit text decoded by the code page of the current font's \fcharsetN (or \cpgN),
// else the document's \ansicpgN; the font and colour tables; \plain, \fN, \fsN, \b, \i,
// \ul, \ulnone and \cfN. Skipped: style sheets, document information, pictures, \binN data,
// headers, footers, footnotes, field instructions and every \* destination not named here.
//
// The reader works through the bytes in one pass with an explicit stack of at most
// kMaxRtfGroupDepth groups, so any input ends in bounded time and memory.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velomat {

/// Deepest group nesting read; a document nesting deeper is not read as RTF.
inline constexpr int kMaxRtfGroupDepth = 1000;

/// The character formatting an RTF document carries for a run of text.
struct RtfDocumentFormat {
    std::u16string family; ///< font face; empty when the document names none
    int halfPoints = 24;   ///< size in half points (\fsN); 24 is RTF's default
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// 0xFFrrggbb; no value: the automatic (window-text) colour
    std::optional<std::uint32_t> colour;

    friend bool operator==(const RtfDocumentFormat&, const RtfDocumentFormat&) = default;
};

/// Text (UTF-16) and its formatting. Line breaks are '\n'; run i covers
/// text[runs[i].start, runs[i + 1].start) and the last run reaches the end.
struct RtfDocument {
    struct Run {
        std::size_t start = 0;
        int format = 0; ///< index into formats
    };

    std::u16string text;
    std::vector<RtfDocumentFormat> formats;
    std::vector<Run> runs;
};

/// Appends to `out` the text of `bytes` in Windows code page `codePage` (65001 is UTF-8);
/// each call stands alone. Bytes that are all ASCII never reach it.
using RtfDecoder = std::function<void(int codePage, std::string_view bytes, std::u16string& out)>;

/// The Windows code page that an RTF \fcharsetN stands for. The ANSI and default character
/// sets (0, 1) stand for the document's own code page `ansiCodePage` (its \ansicpgN).
/// Example: 134 (GB2312) gives 936; 204 (Cyrillic) gives 1251.
int CodePageOfCharset(int charset, int ansiCodePage);

/// The name of the converter for Windows code page `codePage` (as ICU and browsers name
/// them); "windows-1252" for a code page not listed. A decoder without that converter reads
/// Windows-1252. Example: 936 gives "GB18030", read for code page 936 as its superset.
std::string_view EncodingOfCodePage(int codePage);

/// True when `bytes` start like an RTF document: "{\rtf" (or "{\urtf", whose text is
/// UTF-8) after an optional UTF-8 byte order mark and white space.
bool StartsLikeRtf(std::string_view bytes);

/// The text and character formatting of an RTF document; no value when `bytes` do not
/// look like RTF or nest groups deeper than kMaxRtfGroupDepth. A document that ends before
/// its groups are closed gives what was read. Example: "{\rtf1 a\par b}" gives "a\nb".
std::optional<RtfDocument> ReadRtfDocument(std::string_view bytes, const RtfDecoder& decode);

} // namespace velomat
