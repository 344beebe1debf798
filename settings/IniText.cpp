#include "settings/IniText.h"

#include <optional>

namespace velomat {
namespace {

// The texts the syntax is made of, in each kind of character.
template <typename Char> struct Texts;

template <> struct Texts<char> {
    static constexpr std::string_view kBlanks = " \t";
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    static constexpr std::string_view kLf = "\n";
    static constexpr std::string_view kCrLf = "\r\n";
};

template <> struct Texts<char16_t> {
    static constexpr std::u16string_view kBlanks = u" \t";
    static constexpr std::u16string_view kByteOrderMark = u"\uFEFF";
    static constexpr std::u16string_view kLf = u"\n";
    static constexpr std::u16string_view kCrLf = u"\r\n";
};

template <typename Char> using View = std::basic_string_view<Char>;

// An ASCII text of the caller (section, key, value) in the content's kind of character.
template <typename Char> std::basic_string<Char> Widen(std::string_view ascii) {
    std::basic_string<Char> text;
    text.reserve(ascii.size());
    for (char c : ascii)
        text.push_back(static_cast<Char>(static_cast<unsigned char>(c)));
    return text;
}

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

template <typename Char> View<Char> Trim(View<Char> s) {
    const std::size_t first = s.find_first_not_of(Texts<Char>::kBlanks);
    if (first == View<Char>::npos)
        return {};
    return s.substr(first, s.find_last_not_of(Texts<Char>::kBlanks) - first + 1);
}

template <typename Char> Char AsciiLower(Char c) {
    return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c - Char('A') + Char('a')) : c;
}

template <typename Char> bool SameName(View<Char> text, std::string_view name) {
    if (text.size() != name.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (AsciiLower(text[i]) !=
            AsciiLower(static_cast<Char>(static_cast<unsigned char>(name[i]))))
            return false;
    return true;
}

// One line of the content: [begin, end) its text, [end, next) its line ending ("\n" or
// "\r\n"; empty for a last line without one).
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    bool HasEnding() const { return next > end; }
};

template <typename Char> Line LineAt(View<Char> content, std::size_t begin) {
    const std::size_t newline = content.find(Char('\n'), begin);
    if (newline == View<Char>::npos)
        return {begin, content.size(), content.size()};
    Line line{begin, newline, newline + 1};
    if (line.end > begin && content[line.end - 1] == Char('\r'))
        --line.end;
    return line;
}

// Where the text starts: after the byte order mark that editors on Windows like to put first.
template <typename Char> std::size_t StartOfText(View<Char> content) {
    return content.starts_with(Texts<Char>::kByteOrderMark) ? Texts<Char>::kByteOrderMark.size()
                                                            : 0;
}

// What the scan found: the value of the first matching key, and where a missing key would
// go in the first matching section (the end of its last key line, or of its header).
struct Lookup {
    std::optional<Span> value;
    std::optional<Line> sectionAnchor;
};

template <typename Char>
Lookup Find(View<Char> content, std::string_view section, std::string_view key) {
    Lookup found;
    bool inSection = false;
    bool firstSection = false; // inside the first section of that name
    for (std::size_t pos = StartOfText(content); pos < content.size();) {
        const Line line = LineAt(content, pos);
        pos = line.next;
        const View<Char> text = content.substr(line.begin, line.end - line.begin);
        const std::size_t lead = text.find_first_not_of(Texts<Char>::kBlanks);
        if (lead == View<Char>::npos || text[lead] == Char(';'))
            continue;
        if (text[lead] == Char('[')) {
            const std::size_t close = text.find(Char(']'), lead);
            inSection = close != View<Char>::npos &&
                        SameName(Trim(text.substr(lead + 1, close - lead - 1)), section);
            firstSection = inSection && !found.sectionAnchor;
            if (firstSection)
                found.sectionAnchor = line;
            continue;
        }
        const std::size_t equals = text.find(Char('='));
        if (!inSection || equals == View<Char>::npos)
            continue;
        if (firstSection)
            found.sectionAnchor = line;
        if (!SameName(Trim(text.substr(0, equals)), key))
            continue;
        // Only the value text itself is replaced later: an empty value is an empty span
        // right after "=".
        const View<Char> rest = text.substr(equals + 1);
        const View<Char> value = Trim(rest);
        std::size_t begin = line.begin + equals + 1;
        if (!value.empty())
            begin += static_cast<std::size_t>(value.data() - rest.data());
        found.value = Span{begin, begin + value.size()};
        return found;
    }
    return found;
}

template <typename Char> View<Char> LineEndingOf(View<Char> content) {
    const std::size_t newline = content.find(Char('\n'));
    if (newline != View<Char>::npos)
        return newline > 0 && content[newline - 1] == Char('\r') ? Texts<Char>::kCrLf
                                                                 : Texts<Char>::kLf;
#ifdef _WIN32
    return Texts<Char>::kCrLf;
#else
    return Texts<Char>::kLf;
#endif
}

template <typename Char>
std::basic_string<Char> Read(View<Char> content, std::string_view section, std::string_view key) {
    const Lookup found = Find(content, section, key);
    if (!found.value)
        return {};
    return std::basic_string<Char>(
        content.substr(found.value->begin, found.value->end - found.value->begin));
}

template <typename Char>
std::basic_string<Char> Write(View<Char> content, std::string_view section, std::string_view key,
                              std::string_view value) {
    const Lookup found = Find(content, section, key);
    std::basic_string<Char> result(content);
    if (found.value) {
        result.replace(found.value->begin, found.value->end - found.value->begin,
                       Widen<Char>(value));
        return result;
    }
    const std::basic_string<Char> eol(LineEndingOf(content));
    const std::basic_string<Char> keyLine = Widen<Char>(key) + Char('=') + Widen<Char>(value);
    if (found.sectionAnchor) {
        const Line anchor = *found.sectionAnchor;
        if (anchor.HasEnding())
            result.insert(anchor.next, keyLine + eol);
        else
            result.append(eol + keyLine);
        return result;
    }
    // A byte order mark alone is no line that needs ending.
    if (result.size() > StartOfText(content) && result.back() != Char('\n'))
        result.append(eol);
    result.append(Widen<Char>("[")).append(Widen<Char>(section)).append(Widen<Char>("]"));
    result.append(eol).append(keyLine).append(eol);
    return result;
}

} // namespace

std::string ReadIniValue(std::string_view content, std::string_view section, std::string_view key) {
    return Read(content, section, key);
}

std::u16string ReadIniValue(std::u16string_view content, std::string_view section,
                            std::string_view key) {
    return Read(content, section, key);
}

std::string WriteIniValue(std::string_view content, std::string_view section, std::string_view key,
                          std::string_view value) {
    return Write(content, section, key, value);
}

std::u16string WriteIniValue(std::u16string_view content, std::string_view section,
                             std::string_view key, std::string_view value) {
    return Write(content, section, key, value);
}

} // namespace velomat
