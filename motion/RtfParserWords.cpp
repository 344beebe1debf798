#include "motion/RtfParser.h"

#include <algorithm>
#include <unordered_map>

namespace velomat::rtf {
namespace {

// These are the actions a known word can trigger; several names share one, for example \par,
// \line, \sect, \page and \row all map to Break.
enum class Word {
    URtf,
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCpg,
    Deff,
    FontTable,
    ColourTable,
    Skip,
    Break,
    Tab,
    Unicode,
    Uc,
    Plain,
    Font,
    FontSize,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Colour,
    Charset,
    CodePage,
    Red,
    Green,
    Blue,
    Char,
};

struct WordInfo {
    Word word;
    char16_t character = 0; ///< for Word::Char
};

// The function-local static is built once, on first call, and only read after that. emplace leaves
// an existing key as it is, so the loops cannot override the entries listed first. Names missing
// from the map are ignored.
const std::unordered_map<std::string_view, WordInfo>& Words() {
    static const std::unordered_map<std::string_view, WordInfo> words = [] {
        std::unordered_map<std::string_view, WordInfo> w{
            {"urtf", {Word::URtf}},
            {"ansi", {Word::Ansi}},
            {"mac", {Word::Mac}},
            {"pc", {Word::Pc}},
            {"pca", {Word::Pca}},
            {"ansicpg", {Word::AnsiCpg}},
            {"deff", {Word::Deff}},
            {"fonttbl", {Word::FontTable}},
            {"colortbl", {Word::ColourTable}},
            {"par", {Word::Break}},
            {"line", {Word::Break}},
            {"sect", {Word::Break}},
            {"page", {Word::Break}},
            {"row", {Word::Break}},
            {"tab", {Word::Tab}},
            {"cell", {Word::Tab}},
            {"nestcell", {Word::Tab}},
            {"u", {Word::Unicode}},
            {"uc", {Word::Uc}},
            {"plain", {Word::Plain}},
            {"f", {Word::Font}},
            {"fs", {Word::FontSize}},
            {"b", {Word::Bold}},
            {"i", {Word::Italic}},
            {"ul", {Word::Underline}},
            {"ulnone", {Word::UnderlineNone}},
            {"cf", {Word::Colour}},
            {"fcharset", {Word::Charset}},
            {"cpg", {Word::CodePage}},
            {"red", {Word::Red}},
            {"green", {Word::Green}},
            {"blue", {Word::Blue}},
            {"emdash", {Word::Char, 0x2014}},
            {"endash", {Word::Char, 0x2013}},
            {"lquote", {Word::Char, 0x2018}},
            {"rquote", {Word::Char, 0x2019}},
            {"ldblquote", {Word::Char, 0x201C}},
            {"rdblquote", {Word::Char, 0x201D}},
            {"bullet", {Word::Char, 0x2022}},
            {"emspace", {Word::Char, 0x2003}},
            {"enspace", {Word::Char, 0x2002}},
            {"qmspace", {Word::Char, 0x2005}},
            {"zwj", {Word::Char, 0x200D}},
            {"zwnj", {Word::Char, 0x200C}},
            {"ltrmark", {Word::Char, 0x200E}},
            {"rtlmark", {Word::Char, 0x200F}},
        };
        // Underline styles all count as underline.
        for (std::string_view name :
             {"uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
              "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
            w.emplace(name, WordInfo{Word::Underline});
        // Destinations whose content is not text of the document.
        for (std::string_view name : {"stylesheet",
                                      "info",
                                      "pict",
                                      "header",
                                      "headerl",
                                      "headerr",
                                      "headerf",
                                      "footer",
                                      "footerl",
                                      "footerr",
                                      "footerf",
                                      "footnote",
                                      "fldinst",
                                      "xe",
                                      "tc",
                                      "txe",
                                      "rxe",
                                      "objdata",
                                      "template",
                                      "filetbl",
                                      "revtbl",
                                      "listtable",
                                      "listoverridetable",
                                      "rsidtbl",
                                      "themedata",
                                      "colorschememapping",
                                      "latentstyles",
                                      "datastore",
                                      "xmlnstbl",
                                      "generator",
                                      "fchars",
                                      "lchars",
                                      "author",
                                      "operator",
                                      "title",
                                      "subject",
                                      "keywords",
                                      "comment",
                                      "doccomm",
                                      "annotation",
                                      "atnid",
                                      "atnauthor",
                                      "userprops",
                                      "nonshppict",
                                      "shpinst",
                                      "ftnsep",
                                      "ftnsepc",
                                      "ftncn",
                                      "aftnsep",
                                      "aftnsepc",
                                      "aftncn",
                                      "private",
                                      "bkmkstart",
                                      "bkmkend",
                                      "pgdsctbl",
                                      "mmathPr"})
            w.emplace(name, WordInfo{Word::Skip});
        return w;
    }();
    return words;
}

} // namespace

void Parser::HandleControl(const Control& control) {
    if (control.kind == Control::Kind::None)
        return;
    if (control.kind == Control::Kind::Word && control.name == "bin") {
        Flush();
        SkipBinary(control);
        return;
    }
    if (ucSkip_ > 0) {
        --ucSkip_; // part of the fallback of the last \uN
        return;
    }
    switch (control.kind) {
    case Control::Kind::Hex:
        // Hex bytes wait in pending_ without a flush, so the two escapes of a double-byte
        // character decode together.
        PushByte(static_cast<char>(control.param), true);
        break;
    case Control::Kind::Symbol:
        HandleSymbol(control.symbol);
        break;
    default:
        // Words flush first because they can change the font or destination that decoding depends
        // on.
        Flush();
        HandleWord(control);
        break;
    }
}

// Escaped braces and backslashes become literal bytes. \* turns the current group into a skipped
// one; the group's closing brace restores the saved state. Other symbols matter only in the body:
// \<CR> or \<LF> is a break, \~ a no-break space, \_ a non-breaking hyphen, and the rest, such as
// \-, produce nothing.
void Parser::HandleSymbol(char symbol) {
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        PushByte(symbol, true);
        return;
    case '*':
        Flush();
        g_.destination = Destination::Skip;
        return;
    default:
        break;
    }
    Flush();
    if (g_.destination != Destination::Body)
        return;
    if (symbol == '\r' || symbol == '\n')
        AppendBreak();
    else if (symbol == '~')
        AppendText(u"\u00A0");
    else if (symbol == '_')
        AppendText(u"\u2011");
}

void Parser::HandleWord(const Control& control) {
    if (control.name == "rtf")
        return;
    switch (g_.destination) {
    case Destination::Body:
        HandleBodyWord(control.name, control.hasParam, control.param);
        break;
    case Destination::FontTable:
        if (control.name == "u" && control.hasParam) {
            HandleUnicode(control.param);
        } else {
            const auto found = Words().find(control.name);
            if (found != Words().end() && found->second.word == Word::Skip)
                g_.destination = Destination::Skip;
            else
                HandleFontTableWord(control.name, control.param);
        }
        break;
    case Destination::ColourTable:
        HandleColourTableWord(control.name, control.param);
        break;
    case Destination::Skip:
        break;
    }
}

// on follows the toggle rule: \b and \b1 switch on, \b0 switches off. \fonttbl, \colortbl and skip
// words change only the current group's destination, so the group's closing brace returns to the
// body. \deff with no number sets font 0.
void Parser::HandleBodyWord(std::string_view name, bool hasParam, int param) {
    const auto found = Words().find(name);
    if (found == Words().end())
        return;
    const bool on = !hasParam || param != 0;
    CharState& chars = g_.chars;
    switch (found->second.word) {
    case Word::URtf:
        utf8_ = true;
        break;
    case Word::Ansi:
        ansiCodePage_ = 1252;
        break;
    case Word::Mac:
        ansiCodePage_ = 10000;
        break;
    case Word::Pc:
        ansiCodePage_ = 437;
        break;
    case Word::Pca:
        ansiCodePage_ = 850;
        break;
    case Word::AnsiCpg:
        // A missing or non-positive \ansicpg leaves the previous code page.
        if (hasParam && param > 0)
            ansiCodePage_ = param;
        break;
    case Word::Deff:
        defaultFont_ = param;
        break;
    case Word::FontTable:
        g_.destination = Destination::FontTable;
        break;
    case Word::ColourTable:
        g_.destination = Destination::ColourTable;
        break;
    case Word::Skip:
        g_.destination = Destination::Skip;
        break;
    case Word::Break:
        AppendBreak();
        break;
    case Word::Tab:
        AppendText(u"\t");
        break;
    case Word::Unicode:
        if (hasParam)
            HandleUnicode(param);
        break;
    case Word::Uc:
        // A negative count becomes 0. The count belongs to the group state, so the outer value
        // returns when the group closes.
        g_.uc = std::max(0, param);
        break;
    case Word::Plain:
        chars = CharState{};
        break;
    case Word::Font:
        chars.font = param;
        break;
    case Word::FontSize:
        // \fs0 and negative sizes are ignored; other sizes are clamped, so \fs100000 gives 3276
        // half-points.
        if (param > 0)
            chars.halfPoints = std::clamp(param, 2, 3276);
        break;
    case Word::Bold:
        chars.bold = on;
        break;
    case Word::Italic:
        chars.italic = on;
        break;
    case Word::Underline:
        chars.underline = on;
        break;
    case Word::UnderlineNone:
        chars.underline = false;
        break;
    case Word::Colour:
        chars.colour = std::max(0, param);
        break;
    case Word::Char:
        // The character lives in the static table, so this one-character view stays valid.
        AppendText(std::u16string_view(&found->second.character, 1));
        break;
    default:
        break;
    }
}

// \fN ends the previous font's name before entry N starts; the entry is created by
// CurrentFontEntry on first use. \fcharset or \cpg with no current font is dropped, and other
// words, such as family words, are ignored.
void Parser::HandleFontTableWord(std::string_view name, int param) {
    if (name == "f") {
        EndFontName();
        fontBeingNamed_ = param;
    } else if (FontEntry* font = CurrentFontEntry()) {
        if (name == "fcharset")
            font->charset = param;
        else if (name == "cpg")
            font->codePage = param;
    }
}

// Parts are clamped, so \red300 gives 255. Only these three words mark the entry as stated.
void Parser::HandleColourTableWord(std::string_view name, int param) {
    const int value = std::clamp(param, 0, 255);
    if (name == "red")
        red_ = value;
    else if (name == "green")
        green_ = value;
    else if (name == "blue")
        blue_ = value;
    else
        return;
    colourStated_ = true;
}

void Parser::HandleUnicode(int value) {
    // \uN is a signed 16-bit number: negative values stand for code units from 0x8000.
    if (value < 0)
        value += 0x10000;
    const char16_t unit = (value >= 0 && value <= 0xFFFF) ? static_cast<char16_t>(value) : 0xFFFD;
    if (g_.destination == Destination::Body) {
        AppendText(std::u16string_view(&unit, 1));
    } else if (FontEntry* font = CurrentFontEntry(); font != nullptr && !font->named) {
        font->name.push_back(unit);
    }
    // This is set after the character is stored, so the next g_.uc bytes, escapes or words are
    // dropped as its fallback.
    ucSkip_ = g_.uc;
}

} // namespace velomat::rtf
