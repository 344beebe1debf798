// The settings file is named after the executable, in its folder.
#include "settings/SettingsPath.h"

#include <gtest/gtest.h>

namespace velomat {
namespace {

// One case for the text overload: the full executable path, the set of characters any of which
// ends a folder part, and the path the settings file must get.
struct PathCase {
    const char* name;
    const char16_t* executable;
    const char16_t* separators;
    const char16_t* expected;
};

// The cases fix the rule: the name is what follows the last separator, and its last dot with
// everything after it gives way to ".ini", or ".ini" is appended when the name has no dot. For
// example "a.b:calc" with separators "/\:" has the name "calc", so its dot stays and the result is
// "a.b:calc.ini"; with only "/" the name of "/opt/a.b:c" is "a.b:c" and becomes "a.ini". A leading
// dot counts too, so ".velomat" becomes ".ini".
const PathCase kCases[] = {
    {"LinuxProgram", u"/opt/velomat/bin/velomat", u"/", u"/opt/velomat/bin/velomat.ini"},
    {"SeveralDots", u"/opt/a.b.exe", u"/", u"/opt/a.b.ini"},
    {"DotInFolderName", u"/opt/v.1/velomat", u"/", u"/opt/v.1/velomat.ini"},
    {"DotsInFolderAndName", u"/opt/v.1/velo.mat", u"/", u"/opt/v.1/velo.ini"},
    {"RelativeName", u"a.b.exe", u"/", u"a.b.ini"},
    {"NoFolderNoDot", u"velomat", u"/", u"velomat.ini"},
    {"ChineseAndSpaces", u"/home/用户 一/速度 计算.bin", u"/", u"/home/用户 一/速度 计算.ini"},
    {"ChineseNameWithoutDot", u"/home/用户/运动学", u"/", u"/home/用户/运动学.ini"},
    {"CharacterBeyondBmp", u"/opt/\U00020000.x/prog\U00020001", u"/",
     u"/opt/\U00020000.x/prog\U00020001.ini"},
    {"HiddenName", u"/opt/.velomat", u"/", u"/opt/.ini"},
    {"TrailingDot", u"/opt/velomat.", u"/", u"/opt/velomat.ini"},
    {"ColonIsANameCharacterOnLinux", u"/opt/a.b:c", u"/", u"/opt/a.ini"},
    {"BackslashIsANameCharacterOnLinux", u"/opt/a.b\\c", u"/", u"/opt/a.ini"},
    {"WindowsProgram", u"C:\\Tools\\calc.exe", u"/\\:", u"C:\\Tools\\calc.ini"},
    {"WindowsDotInFolder", u"C:\\v.1\\calc", u"/\\:", u"C:\\v.1\\calc.ini"},
    {"WindowsDriveOnly", u"C:calc", u"/\\:", u"C:calc.ini"},
    {"WindowsDotBeforeDrive", u"a.b:calc", u"/\\:", u"a.b:calc.ini"},
    {"WindowsForwardSlashes", u"C:/v.1/calc", u"/\\:", u"C:/v.1/calc.ini"},
};

class SettingsPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(SettingsPathTest, ReplacesTheExtensionOfTheName) {
    const PathCase& c = GetParam();
    // The expected text is built from UTF-16, so a character outside the Basic Multilingual Plane
    // arrives as a surrogate pair and must come through unchanged.
    EXPECT_EQ(SettingsPathFor(QStringView(c.executable), QStringView(c.separators)),
              QString::fromUtf16(c.expected));
}

// Each instance is named after its case, so a failure reports HiddenName rather than an index;
// gtest accepts only letters, digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(Paths, SettingsPathTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same rule on the bytes the file system names a path with: folder names in GBK or
// Latin-1 bytes (no valid UTF-8) are kept byte for byte, and no byte of them counts as a dot
// or a separator.
struct BytePathCase {
    const char* name;
    const char* executable;
    const char* separators;
    const char* expected;
};

// Each expected path keeps every byte before the name's last dot, so folder bytes that do not
// decode as UTF-8 pass through untouched; the last two rows run the same rule with Windows
// separators.
const BytePathCase kByteCases[] = {
    {"GbkFolder", "/home/li/\xB3\xCC\xD0\xF2/velomat", "/",
     "/home/li/\xB3\xCC\xD0\xF2/velomat.ini"},
    {"GbkFolderAndName", "/\xB3\xCC\xD0\xF2.1/\xD4\xCB\xB6\xAF.exe", "/",
     "/\xB3\xCC\xD0\xF2.1/\xD4\xCB\xB6\xAF.ini"},
    {"Latin1Folder", "/srv/caf\xE9/velomat", "/", "/srv/caf\xE9/velomat.ini"},
    {"Latin1NameWithDots", "/srv/caf\xE9.v2/r\xE9sum\xE9.tar.bin", "/",
     "/srv/caf\xE9.v2/r\xE9sum\xE9.tar.ini"},
    // 0xAE and 0xAF are "." and "/" with the high bit set.
    {"HighBitDotAndSlashAreNameBytes", "/opt/v.1/velo\xAEmat\xAF", "/",
     "/opt/v.1/velo\xAEmat\xAF.ini"},
    {"SpacesQuotesAndLineBreak", "/tmp/my \"odd\" 'tools'\nv2.0/velomat", "/",
     "/tmp/my \"odd\" 'tools'\nv2.0/velomat.ini"},
    {"Utf8ChineseAndSpaces", "/home/\xE7\x94\xA8 \xE6\x88\xB7/\xE9\x80\x9F.bin", "/",
     "/home/\xE7\x94\xA8 \xE6\x88\xB7/\xE9\x80\x9F.ini"},
    {"NoFolderNoDot", "velomat", "/", "velomat.ini"},
    {"WindowsProgram", "C:\\Tools\\calc.exe", "/\\:", "C:\\Tools\\calc.ini"},
    {"WindowsDotInFolder", "C:\\v.1\\calc", "/\\:", "C:\\v.1\\calc.ini"},
};

class SettingsPathBytesTest : public ::testing::TestWithParam<BytePathCase> {};

TEST_P(SettingsPathBytesTest, ReplacesTheExtensionOfTheName) {
    const BytePathCase& c = GetParam();
    EXPECT_EQ(SettingsPathFor(QByteArrayView(c.executable), QByteArrayView(c.separators)),
              QByteArray(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Paths, SettingsPathBytesTest, ::testing::ValuesIn(kByteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The one-argument overloads use the separators of the system the test runs on; the path chosen
// contains only "/", which both separator sets include, so its expectation holds on each system.
TEST(SettingsPath, NativeSeparatorsOfThisSystem) {
#ifdef Q_OS_WIN
    EXPECT_EQ(NativePathSeparators(), u"/\\:");
#else
    EXPECT_EQ(NativePathSeparators(), u"/");
#endif
    EXPECT_EQ(SettingsPathFor(u"/opt/v.1/velomat"), QStringLiteral("/opt/v.1/velomat.ini"));
    // The byte separators must be the Latin-1 form of the text ones, so both overloads split a
    // path at the same characters.
    EXPECT_EQ(NativePathSeparatorBytes(), NativePathSeparators().toLatin1());
    EXPECT_EQ(SettingsPathFor(QByteArrayView("/opt/v.1/caf\xE9")),
              QByteArray("/opt/v.1/caf\xE9.ini"));
}

} // namespace
} // namespace velomat
