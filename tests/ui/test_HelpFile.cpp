// Where the help file is looked for, and the exact warning when it is missing.
#include "ui/HelpFile.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

using velomat::HelpFilePath;
using velomat::HelpWarningText;

struct PathCase {
    const char* name;
    const char16_t* executable;
    const char16_t* helpFile;
};

// The help file sits in the executable's folder, whatever the executable and its folders are
// called; only the last folder separator matters.
const PathCase kPathCases[] = {
    {"PlainFolder", u"/opt/calc/velomat", u"/opt/calc/Velomat.chm"},
    {"ExecutableWithExtension", u"/opt/calc/velomat.bin", u"/opt/calc/Velomat.chm"},
    {"SpacesChineseAndDotsInFolders", u"/home/li/my tools/运动 计算.v2.0/velomat",
     u"/home/li/my tools/运动 计算.v2.0/Velomat.chm"},
    {"DotsOnlyInFolders", u"/a.b/c.d.e/velomat", u"/a.b/c.d.e/Velomat.chm"},
    {"RootFolder", u"/velomat", u"/Velomat.chm"},
    {"NoFolderAtAll", u"velomat", u"Velomat.chm"},
    {"ChineseExecutableName", u"/srv/计算器", u"/srv/Velomat.chm"},
#ifdef Q_OS_WIN
    {"BackslashFolders", u"C:\\Tools\\calc.exe", u"C:\\Tools\\Velomat.chm"},
    {"DriveWithoutFolder", u"C:calc.exe", u"C:Velomat.chm"},
#else
    // On Linux a backslash is an ordinary character of a file name.
    {"BackslashIsAName", u"/home/a\\b/velomat", u"/home/a\\b/Velomat.chm"},
    {"ColonIsAName", u"/home/c:d/velomat", u"/home/c:d/Velomat.chm"},
#endif
};

class HelpFilePathCase : public ::testing::TestWithParam<PathCase> {};

TEST_P(HelpFilePathCase, IsTheExecutablesFolderAndTheHelpFileName) {
    const PathCase& c = GetParam();
    EXPECT_EQ(HelpFilePath(QString::fromUtf16(c.executable)), QString::fromUtf16(c.helpFile))
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(Paths, HelpFilePathCase, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HelpWarningText, PutsThePathDirectlyAfterBothTextsWithCrLfBetween) {
    EXPECT_EQ(HelpWarningText(QStringLiteral("/opt/calc/Velomat.chm")),
              QStringLiteral("不能打开帮助文件/opt/calc/Velomat.chm\r\n"
                             "Can not Open Help File/opt/calc/Velomat.chm"));
}

TEST(HelpWarningText, KeepsAPathThatLooksLikeMarkupAsItIs) {
    const QString path = QStringLiteral("/tmp/<b>x</b> &amp;/Velomat.chm");
    EXPECT_EQ(HelpWarningText(path), QStringLiteral("不能打开帮助文件") + path +
                                         QStringLiteral("\r\nCan not Open Help File") + path);
}

} // namespace
