#pragma once
// The INI syntax of the settings file, on the file's text in memory.
//
// The same syntax is read in 8-bit text (bytes) and in UTF-16 text (16-bit units; the caller
// has put them in the machine's order). Syntax, as read:
// - a byte order mark at the very start is passed over (UTF-8's in bytes, U+FEFF in UTF-16);
// - a line ends at "\n"; a "\r" just before it belongs to the line ending;
// - blanks are spaces and tabs;
// - a line whose first non-blank character is ";" is a comment;
// - "[name]" starts a section; the name is the trimmed text up to the first "]", and text
//   after that "]" is ignored. A line opening with "[" but without "]" is a broken header:
//   it ends the section before it and opens one that no name matches;
// - "key=value" inside a section: key and value are trimmed of blanks; the value is taken
//   literally (no quotes or inline comments are removed). Key lines before the first
//   section belong to no section;
// - every other line is kept but means nothing;
// - section and key names compare case-insensitively (ASCII letters);
// - a key may stand several times, in one section or in several sections of the same name:
//   the first in file order counts, for reading and for writing.
// Any bytes or units are accepted (NULs, invalid UTF-8, unpaired surrogates, lines of any
// length); nothing is ever rejected. Only ASCII characters have a meaning to the syntax, and
// every other byte or unit is kept as it is.
//
// `section`, `key` and `value` are ASCII texts; in UTF-16 they stand for the same characters.

#include <string>
#include <string_view>

namespace velomat {

/// The trimmed value text of `key` in `section`, or the empty text when missing.
/// Example: ReadIniValue("[setting]\n BCHINESE = 0 \n", "Setting", "bChinese") == "0".
std::string ReadIniValue(std::string_view content, std::string_view section, std::string_view key);
/// The same in UTF-16 text. Example: ReadIniValue(u"[Setting]\nbChinese=0\n", ...) == u"0".
std::u16string ReadIniValue(std::u16string_view content, std::string_view section,
                            std::string_view key);

/// `content` with `value` stored for `key` in `section`, every other byte kept as it was:
/// - a key present: only its value text is replaced (blanks around it, the line ending and
///   all other lines stay);
/// - a section present without the key: the line "key=value" is added after the section's
///   last key line (after its header when it has none);
/// - no such section: "[section]" and "key=value" are added at the end of the content.
/// New lines end like the first line ending of the content ("\n" when it has none; "\r\n"
/// on Windows); a last line without ending gets one before anything is added after it.
/// `value` must hold no line break and no blank at either end.
std::string WriteIniValue(std::string_view content, std::string_view section, std::string_view key,
                          std::string_view value);
/// The same in UTF-16 text: the new lines are UTF-16 too.
std::u16string WriteIniValue(std::u16string_view content, std::string_view section,
                             std::string_view key, std::string_view value);

} // namespace velomat
