#pragma once
// Folder names that text cannot carry or that trip up careless path handling: bytes that are
// not valid UTF-8, as archives unpacked from Windows leave them, and a name with spaces,
// quotes and a line break. Each comes with the text a message shows for it.

#include <ostream>

namespace velomat::testing {

struct OddFolderName {
    const char* name;      ///< row name of the test case
    const char* bytes;     ///< the folder's name as the file system holds it
    const char16_t* shown; ///< the name as text: every byte of a broken UTF-8 sequence U+FFFD
};

inline const OddFolderName kOddFolderNames[] = {
    // "程序" in GBK: B3 is no lead byte; CC, D0 and F2 each lead a sequence whose next byte
    // does not continue it.
    {"GbkBytes", "\xB3\xCC\xD0\xF2", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    // "café" in Latin-1: E9 leads a three-byte sequence that the end of the name breaks.
    {"Latin1Bytes", "caf\xE9", u"caf\uFFFD"},
    {"SpacesQuotesAndLineBreak", "my \"odd\" 'tools'\nv2.0", u"my \"odd\" 'tools'\nv2.0"},
};

/// Test output names a row by its row name, not by its bytes.
inline void PrintTo(const OddFolderName& folder, std::ostream* os) {
    *os << folder.name;
}

} // namespace velomat::testing
