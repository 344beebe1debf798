/*
 * Turns pending bytes into UTF-16 text and builds the document's runs, font table and colour
 * table. PushByte routes each byte by the current destination: body and font-name bytes collect in
 * pending_, while an unescaped semicolon closes a font name or a colour entry. Flush decodes
 * pending_ with the code page of the current font, or 65001 once utf8_ is set. It sends body text
 * to AppendText, which starts a new run through EnsureRun whenever the character state changed.
 * Finish, run once at the end, turns each distinct CharState into an RtfDocumentFormat and
 * resolves font names and colours by index.
 */
#include "motion/RtfParser.h"

#include <algorithm>

namespace velomat::rtf {
namespace {

// More entries than any real document has; beyond them a hostile table is not stored.
constexpr std::size_t kMaxTableEntries = 4096;

// These characters move AppendText off its bulk append into the per-character loop.
bool NeedsCare(char16_t c) {
    return c == u'\r' || c == u'\n' || c == u'\0';
}

// True for an empty view as well; the cast stops bytes 0x80 and above from comparing as negative
// chars.
bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// White space as font names are trimmed of: controls 9 to 13 and U+0085, and the Unicode
// space, line and paragraph separators.
bool IsSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Strips IsSpace characters from both ends, so u"  Arial " gives u"Arial" and a name made only of
// spaces becomes empty.
std::u16string Trimmed(const std::u16string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

} // namespace

// escaped is true for \'hh and for \\, \{ and \} bytes, so an escaped semicolon stays part of a
// font name. Font-table bytes are kept only while the current entry exists and is still unnamed;
// colour-table and skipped bytes are dropped.
void Parser::PushByte(char byte, bool escaped) {
    switch (g_.destination) {
    case Destination::Body:
        pending_.push_back(byte);
        break;
    case Destination::FontTable:
        if (byte == ';' && !escaped) {
            Flush();
            EndFontName();
        } else if (const FontEntry* font = CurrentFontEntry(); font != nullptr && !font->named) {
            pending_.push_back(byte);
        }
        break;
    case Destination::ColourTable:
        if (byte == ';' && !escaped)
            EndColourEntry();
        break;
    case Destination::Skip:
        break;
    }
}

// Font-table bytes are appended to the name, not put in its place, so a name split by control
// words builds up piece by piece. Without a current font entry, the bytes are discarded.
void Parser::Flush() {
    if (pending_.empty())
        return;
    if (g_.destination == Destination::Body) {
        decoded_.clear();
        Decode(CodePageForBody(), decoded_);
        AppendText(decoded_);
    } else if (FontEntry* font = CurrentFontEntry();
               g_.destination == Destination::FontTable && font != nullptr) {
        Decode(CodePageOfFont(font), font->name);
    }
    pending_.clear();
}

void Parser::Decode(int codePage, std::u16string& out) {
    // Nearly all text of result files is ASCII, which every supported code page keeps.
    if (IsAscii(pending_))
        out.append(pending_.begin(), pending_.end());
    else
        decode_(codePage, pending_, out);
}

int Parser::CodePageForBody() const {
    if (utf8_)
        return 65001;
    return CodePageOfFont(FontAt(g_.chars.font < 0 ? defaultFont_ : g_.chars.font));
}

// An explicit \cpgN wins over \fcharsetN. The charset is mapped by CodePageOfCharset, with the
// ansi code page as its fallback. An unknown font, or one stating neither, uses the ansi code
// page.
int Parser::CodePageOfFont(const FontEntry* font) const {
    if (font == nullptr)
        return ansiCodePage_;
    if (font->codePage > 0)
        return font->codePage;
    if (font->charset >= 0)
        return CodePageOfCharset(font->charset, ansiCodePage_);
    return ansiCodePage_;
}

// Creates the entry on first use. Once kMaxTableEntries fonts are stored, a new index gets
// nullptr, so its name and settings are dropped; existing entries are still returned.
FontEntry* Parser::CurrentFontEntry() {
    if (fontBeingNamed_ < 0)
        return nullptr;
    auto found = fonts_.find(fontBeingNamed_);
    if (found != fonts_.end())
        return &found->second;
    if (fonts_.size() >= kMaxTableEntries)
        return nullptr;
    return &fonts_[fontBeingNamed_];
}

const FontEntry* Parser::FontAt(int index) const {
    const auto found = fonts_.find(index);
    return found == fonts_.end() ? nullptr : &found->second;
}

// lastWasCr_ lasts across calls, so a CR ending one flush and an LF starting the next still make
// one break. Example: u"a\r\nb" gives "a\nb", while u"a\n\rb" gives two breaks.
void Parser::AppendText(std::u16string_view text) {
    if (text.empty())
        return;
    EnsureRun();
    if (std::none_of(text.begin(), text.end(), NeedsCare)) {
        out_.text.append(text);
        lastWasCr_ = false;
        return;
    }
    // A CR or LF character in the text is a line break, CR LF one break; a NUL would end
    // the text for many programs and is shown as U+FFFD instead.
    for (const char16_t c : text) {
        if (c == u'\n' && lastWasCr_) {
            lastWasCr_ = false;
            continue;
        }
        lastWasCr_ = c == u'\r';
        if (c == u'\r' || c == u'\n')
            out_.text.push_back(u'\n');
        else
            out_.text.push_back(c == u'\0' ? char16_t{0xFFFD} : c);
    }
}

// Explicit breaks clear lastWasCr_, so an LF character right after \par counts as a break of its
// own.
void Parser::AppendBreak() {
    EnsureRun();
    out_.text.push_back(u'\n');
    lastWasCr_ = false;
}

// Each distinct CharState gets one format index, in order of first use. formatIndex_ finds the
// index, and formatStates_ keeps the order for Finish. runState_ holds the last state, so text in
// an unchanged state skips the map lookup.
void Parser::EnsureRun() {
    if (runState_ == g_.chars)
        return;
    runState_ = g_.chars;
    auto [found, added] = formatIndex_.emplace(g_.chars, static_cast<int>(formatStates_.size()));
    if (added)
        formatStates_.push_back(g_.chars);
    const int format = found->second;
    auto& runs = out_.runs;
    if (!runs.empty() && runs.back().start == out_.text.size())
        runs.pop_back(); // a format change that no text followed
    if (runs.empty() || runs.back().format != format)
        runs.push_back({out_.text.size(), format});
}

// Runs on ';', on the next \f and on the font table's closing brace. Setting named stops a second
// trim and keeps later bytes from extending the name.
void Parser::EndFontName() {
    FontEntry* font = CurrentFontEntry();
    if (font == nullptr || font->named)
        return;
    font->name = Trimmed(font->name);
    font->named = true;
}

// An entry with no \red, \green or \blue gives nullopt, so the empty first entry of
// "{\colortbl;...}" is index 0. Stated parts are packed below a top byte of FF:
// \red255\green128\blue0 gives 0xFFFF8000.
void Parser::EndColourEntry() {
    if (colours_.size() < kMaxTableEntries)
        colours_.push_back(colourStated_
                               ? std::optional<std::uint32_t>(
                                     0xFF000000U | static_cast<std::uint32_t>(red_) << 16U |
                                     static_cast<std::uint32_t>(green_) << 8U |
                                     static_cast<std::uint32_t>(blue_))
                               : std::nullopt);
    red_ = green_ = blue_ = 0;
    colourStated_ = false;
}

// Formats are emitted in formatStates_ order, so the run indices stay valid. A colour index beyond
// the table, or a font index with no entry, leaves that field unset. out_ is moved out, so this
// runs once per Parser.
RtfDocument Parser::Finish() {
    if (!out_.runs.empty() && out_.runs.back().start == out_.text.size())
        out_.runs.pop_back();
    out_.formats.reserve(formatStates_.size());
    for (const CharState& state : formatStates_) {
        RtfDocumentFormat format;
        if (const FontEntry* font = FontAt(state.font < 0 ? defaultFont_ : state.font))
            format.family = font->name;
        format.halfPoints = state.halfPoints;
        format.bold = state.bold;
        format.italic = state.italic;
        format.underline = state.underline;
        if (state.colour >= 0 && static_cast<std::size_t>(state.colour) < colours_.size())
            format.colour = colours_[static_cast<std::size_t>(state.colour)];
        out_.formats.push_back(format);
    }
    return std::move(out_);
}

} // namespace velomat::rtf
