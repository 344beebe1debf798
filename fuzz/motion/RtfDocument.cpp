// Fuzzes the RTF reader without Qt: any bytes end in bounded time with well-formed text and
// runs. The decoder stands in for a code page converter: one UTF-16 unit per byte, and a NUL,
// CR or LF among them to check that the reader handles what a decoder gives back.

#include "motion/RtfDocument.h"

#include "fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using velomat::fuzzing::Check;

namespace {

void CheckWellFormed(const velomat::RtfDocument& document) {
    const std::u16string& text = document.text;
    Check(text.find(u'\r') == std::u16string::npos);
    Check(text.find(u'\0') == std::u16string::npos);
    Check(text.empty() || (!document.runs.empty() && document.runs.front().start == 0));
    for (std::size_t i = 0; i < document.runs.size(); ++i) {
        Check(document.runs[i].start < text.size());
        Check(i == 0 || document.runs[i - 1].start < document.runs[i].start);
        Check(document.runs[i].format >= 0 &&
              static_cast<std::size_t>(document.runs[i].format) < document.formats.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const velomat::RtfDecoder decode = [](int, std::string_view in, std::u16string& out) {
        for (const char byte : in)
            out.push_back(static_cast<char16_t>(static_cast<unsigned char>(byte)));
    };
    // Also read as the body of a document, so the fuzzer need not find the signature.
    for (const std::string& rtf : {std::string(bytes), "{\\rtf1 " + std::string(bytes)}) {
        const auto document = velomat::ReadRtfDocument(rtf, decode);
        if (!document)
            continue;
        Check(document->text.size() <= rtf.size());
        CheckWellFormed(*document);
    }
    return 0;
}
