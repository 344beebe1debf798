#pragma once
// The case files under tests/web/cases, shared with the page's tests under node: one case a
// line, fields separated by tabs, lists inside a field by "|"; "#" starts a comment line.

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace velomat::test {

inline std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos;
         start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

/// A field with \\t, \\r and \\n standing for tab, CR and LF.
inline std::string Unescaped(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size()) {
            const char c = field[++i];
            text += c == 't' ? '\t' : c == 'r' ? '\r' : c == 'n' ? '\n' : c;
        } else {
            text += field[i];
        }
    }
    return text;
}

/// The cases of tests/web/cases/<name>, each its fields; throws when the file is missing.
inline std::vector<std::vector<std::string>> ReadCases(const std::string& name) {
    std::ifstream file(std::string(VELOMAT_WEB_CASES) + "/" + name);
    if (!file)
        throw std::runtime_error("cannot read case file " + name);
    std::vector<std::vector<std::string>> cases;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#')
            cases.push_back(Split(line, "\t"));
    }
    return cases;
}

} // namespace velomat::test
