// The result file the web page's tests load (tests/web/cases/saved-area.rtf) is the window's
// save of a small area, byte for byte. When the writer changes, this test fails until the
// file is written anew: run it with VELOMAT_WRITE_FIXTURES=1 set.
#include "ResultAreaFixture.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace velomat {
namespace {

using SavedAreaFile = testing::ResultAreaTest;
using testing::ReadTestFile;
using testing::WriteTestFile;

TEST_F(SavedAreaFile, HoldsWhatTheWindowSaves) {
    area_.AppendLine("ID:0,T=0,Vt=1,St=1");
    area_.AppendLine("ID:1,T=0.01,Vt=1.01,St=1.01005");
    area_.AppendLine("Vt=-2.5E-5 {\\x} \t 就绪");
    const QString path = Path(QStringLiteral("saved.rtf"));
    area_.SaveArea(path);
    const QByteArray saved = ReadTestFile(path);

    const QString fixture = QStringLiteral(VELOMAT_WEB_CASES "/saved-area.rtf");
    if (qEnvironmentVariableIsSet("VELOMAT_WRITE_FIXTURES"))
        WriteTestFile(fixture, saved);
    EXPECT_EQ(ReadTestFile(fixture), saved);
}

} // namespace
} // namespace velomat
