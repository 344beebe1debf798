#include "settings/IniText.h"

#include <optional>

namespace velomat {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::string_view Trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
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

Line LineAt(std::string_view content, std::size_t begin) {
    const std::size_t newline = content.find('\n', begin);
    if (newline == std::string_view::npos)
        return {begin, content.size(), content.size()};
    Line line{begin, newline, newline + 1};
    if (line.end > begin && content[line.end - 1] == '\r')
        --line.end;
    return line;
}

// What the scan found: the value of the first matching key, and where a missing key would
// go in the first matching section (the end of its last key line, or of its header).
struct Lookup {
    std::optional<Span> value;
    std::optional<Line> sectionAnchor;
};

Lookup Find(std::string_view content, std::string_view section, std::string_view key) {
    Lookup found;
    bool inSection = false;
    bool firstSection = false; // inside the first section of that name
    // Editors on Windows like to start UTF-8 files with a byte order mark.
    const std::size_t start = content.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
    for (std::size_t pos = start; pos < content.size();) {
        const Line line = LineAt(content, pos);
        pos = line.next;
        const std::string_view text = content.substr(line.begin, line.end - line.begin);
        const std::size_t lead = text.find_first_not_of(kBlanks);
        if (lead == std::string_view::npos || text[lead] == ';')
            continue;
        if (text[lead] == '[') {
            const std::size_t close = text.find(']', lead);
            inSection = close != std::string_view::npos &&
                        SameName(Trim(text.substr(lead + 1, close - lead - 1)), section);
            firstSection = inSection && !found.sectionAnchor;
            if (firstSection)
                found.sectionAnchor = line;
            continue;
        }
        const std::size_t equals = text.find('=');
        if (!inSection || equals == std::string_view::npos)
            continue;
        if (firstSection)
            found.sectionAnchor = line;
        if (!SameName(Trim(text.substr(0, equals)), key))
            continue;
        // Only the value text itself is replaced later: an empty value is an empty span
        // right after "=".
        const std::string_view rest = text.substr(equals + 1);
        const std::string_view value = Trim(rest);
        std::size_t begin = line.begin + equals + 1;
        if (!value.empty())
            begin += static_cast<std::size_t>(value.data() - rest.data());
        found.value = Span{begin, begin + value.size()};
        return found;
    }
    return found;
}

std::string_view LineEndingOf(std::string_view content) {
    const std::size_t newline = content.find('\n');
    if (newline != std::string_view::npos)
        return newline > 0 && content[newline - 1] == '\r' ? "\r\n" : "\n";
#ifdef _WIN32
    return "\r\n";
#else
    return "\n";
#endif
}

} // namespace

std::string ReadIniValue(std::string_view content, std::string_view section, std::string_view key) {
    const Lookup found = Find(content, section, key);
    if (!found.value)
        return {};
    return std::string(content.substr(found.value->begin, found.value->end - found.value->begin));
}

std::string WriteIniValue(std::string_view content, std::string_view section, std::string_view key,
                          std::string_view value) {
    const Lookup found = Find(content, section, key);
    std::string result(content);
    if (found.value) {
        result.replace(found.value->begin, found.value->end - found.value->begin, value);
        return result;
    }
    const std::string_view eol = LineEndingOf(content);
    const std::string keyLine = std::string(key) + "=" + std::string(value);
    if (found.sectionAnchor) {
        const Line anchor = *found.sectionAnchor;
        if (anchor.HasEnding())
            result.insert(anchor.next, keyLine + std::string(eol));
        else
            result.append(std::string(eol) + keyLine);
        return result;
    }
    if (!result.empty() && result.back() != '\n')
        result.append(eol);
    result.append("[").append(section).append("]").append(eol);
    result.append(keyLine).append(eol);
    return result;
}

} // namespace velomat
