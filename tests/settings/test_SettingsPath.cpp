// The settings file is named after the executable, in its folder.
#include "settings/SettingsPath.h"

#include <gtest/gtest.h>

namespace velomat {
namespace {

struct PathCase {
    const char* name;
    const char16_t* executable;
    const char16_t* separators;
    const char16_t* expected;
};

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
    EXPECT_EQ(SettingsPathFor(QStringView(c.executable), QStringView(c.separators)),
              QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Paths, SettingsPathTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsPath, NativeSeparatorsOfThisSystem) {
#ifdef Q_OS_WIN
    EXPECT_EQ(NativePathSeparators(), u"/\\:");
#else
    EXPECT_EQ(NativePathSeparators(), u"/");
#endif
    EXPECT_EQ(SettingsPathFor(u"/opt/v.1/velomat"), QStringLiteral("/opt/v.1/velomat.ini"));
}

} // namespace
} // namespace velomat
