// Where the help file is looked for, and the exact warning when it is missing.
#include "ui/HelpFile.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

using velomat::HelpFilePath;
using velomat::HelpFileUrl;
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

// The running program's help path is built on the bytes the file system names its folder
// with, so folders named in GBK or Latin-1 bytes (no valid UTF-8) are kept byte for byte.
struct BytePathCase {
    const char* name;
    const char* executable;
    const char* helpFile;
};

const BytePathCase kBytePathCases[] = {
    {"GbkFolder", "/home/li/\xB3\xCC\xD0\xF2/velomat", "/home/li/\xB3\xCC\xD0\xF2/Velomat.chm"},
    {"GbkExecutableName", "/srv/\xB3\xCC\xD0\xF2.exe", "/srv/Velomat.chm"},
    {"Latin1FolderWithDots", "/srv/caf\xE9.v2/velomat.bin", "/srv/caf\xE9.v2/Velomat.chm"},
    // 0xAF is "/" with the high bit set: a byte of a name, no separator.
    {"HighBitSlashIsANameByte",
     "/opt/a\xAF"
     "b",
     "/opt/Velomat.chm"},
    {"SpacesQuotesAndLineBreak", "/tmp/my \"odd\" 'tools'\nv2.0/velomat",
     "/tmp/my \"odd\" 'tools'\nv2.0/Velomat.chm"},
    {"RootFolder", "/velomat", "/Velomat.chm"},
    {"NoFolderAtAll", "velomat", "Velomat.chm"},
};

class HelpFileBytePathCase : public ::testing::TestWithParam<BytePathCase> {};

TEST_P(HelpFileBytePathCase, IsTheExecutablesFolderAndTheHelpFileName) {
    const BytePathCase& c = GetParam();
    EXPECT_EQ(HelpFilePath(QByteArray(c.executable)), QByteArray(c.helpFile));
}

INSTANTIATE_TEST_SUITE_P(Paths, HelpFileBytePathCase, ::testing::ValuesIn(kBytePathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The URL handed to the desktop names the same file: its path, percent-decoded, gives back
// the path's bytes.
struct UrlCase {
    const char* name;
    const char* helpFile;
    const char* encoded;
};

const UrlCase kUrlCases[] = {
    {"PlainPath", "/opt/calc/Velomat.chm", "file:///opt/calc/Velomat.chm"},
    {"Utf8ChineseAndSpace", "/opt/\xE8\xBF\x90 \xE5\x8A\xA8/Velomat.chm",
     "file:///opt/%E8%BF%90%20%E5%8A%A8/Velomat.chm"},
    {"GbkFolder", "/home/\xB3\xCC\xD0\xF2/Velomat.chm", "file:///home/%B3%CC%D0%F2/Velomat.chm"},
    {"Latin1Folder", "/srv/caf\xE9/Velomat.chm", "file:///srv/caf%E9/Velomat.chm"},
    {"Latin1FolderWithUrlCharacters", "/srv/caf\xE9 #1?%/Velomat.chm",
     "file:///srv/caf%E9%20%231%3F%25/Velomat.chm"},
};

class HelpFileUrlCase : public ::testing::TestWithParam<UrlCase> {};

TEST_P(HelpFileUrlCase, NamesTheSameBytes) {
    const UrlCase& c = GetParam();
    const QUrl url = HelpFileUrl(QByteArray(c.helpFile));
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toEncoded(), QByteArray(c.encoded));
    EXPECT_EQ(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()),
              QByteArray(c.helpFile));
}

INSTANTIATE_TEST_SUITE_P(Urls, HelpFileUrlCase, ::testing::ValuesIn(kUrlCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HelpFileUrl, OfAPathOfValidTextIsTheLocalFileUrl) {
    const QString path = QStringLiteral("/home/li/my tools/运动 计算.v2.0/Velomat.chm");
    EXPECT_EQ(HelpFileUrl(path.toUtf8()), QUrl::fromLocalFile(path));
    EXPECT_EQ(HelpFileUrl(path.toUtf8()).toLocalFile(), path);
}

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
