#pragma once
// The state machine behind ReadRtfDocument (internal to motion/).
//
// Bytes are taken one token at a time: a brace, a control word or symbol, or a run of
// text bytes. Text bytes and \'hh bytes wait in `pending_` until something other than a
// byte comes, and are then decoded together, so that double-byte characters split over
// two escapes come out whole.

#include "motion/RtfDocument.h"

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velomat::rtf {

enum class Destination : unsigned char { Body, FontTable, ColourTable, Skip };

/// Character formatting by table index, as the document states it.
struct CharState {
    int font = -1; ///< -1: the \deffN font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0;

    friend auto operator<=>(const CharState&, const CharState&) = default;
};

struct GroupState {
    CharState chars;
    Destination destination = Destination::Body;
    int uc = 1; ///< fallback characters after each \uN
};

struct FontEntry {
    std::u16string name;
    int charset = -1; ///< -1: none stated
    int codePage = 0; ///< \cpgN; 0: none stated
    bool named = false;
};

/// One control word or symbol as read.
struct Control {
    enum class Kind { Word, Symbol, Hex, None } kind = Kind::None;
    std::string_view name; ///< the word's letters (at most 32 kept)
    bool hasParam = false;
    int param = 0;
    char symbol = 0;
};

class Parser {
public:
    Parser(std::string_view bytes, const RtfDecoder& decode);
    std::optional<RtfDocument> Run();

private:
    // tokens (RtfParser.cpp)
    bool Step();
    void SkipStep();
    Control ReadControl();
    void ReadParam(Control& control);
    void SkipBinary(const Control& control);
    void TextBytes();
    bool OpenGroup();
    void CloseGroup();

    // control words and symbols (RtfParserWords.cpp)
    void HandleControl(const Control& control);
    void HandleSymbol(char symbol);
    void HandleWord(const Control& control);
    void HandleBodyWord(std::string_view name, bool hasParam, int param);
    void HandleFontTableWord(std::string_view name, int param);
    void HandleColourTableWord(std::string_view name, int param);
    void HandleUnicode(int value);

    // text and tables (RtfParserText.cpp)
    void PushByte(char byte, bool escaped);
    void Flush();
    void Decode(int codePage, std::u16string& out);
    int CodePageForBody() const;
    int CodePageOfFont(const FontEntry* font) const;
    FontEntry* CurrentFontEntry();
    const FontEntry* FontAt(int index) const;
    void AppendText(std::u16string_view text);
    void AppendBreak();
    void EnsureRun();
    void EndFontName();
    void EndColourEntry();
    RtfDocument Finish();

    std::string_view in_;
    std::size_t pos_ = 0;
    bool ended_ = false;
    bool failed_ = false;

    GroupState g_;
    std::vector<GroupState> stack_;
    int skipDepth_ = 0; ///< groups opened inside the skipped group being passed over
    int ucSkip_ = 0;    ///< fallback characters of the last \uN still to pass over

    int ansiCodePage_ = 1252;
    bool utf8_ = false;
    int defaultFont_ = 0;
    std::map<int, FontEntry> fonts_;
    int fontBeingNamed_ = -1;
    std::vector<std::optional<std::uint32_t>> colours_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colourStated_ = false;

    std::string pending_;
    std::u16string decoded_; ///< reused for decoding pending bytes
    const RtfDecoder& decode_;
    bool lastWasCr_ = false;

    RtfDocument out_;
    std::map<CharState, int> formatIndex_;
    std::vector<CharState> formatStates_;
    std::optional<CharState> runState_;
};

} // namespace velomat::rtf
