// Appending lines: where a line goes, and the capacity before and after a load.
#include "ResultAreaFixture.h"
#include "support/TestFiles.h"

namespace velomat {
namespace {

using testing::ResultAreaTest;
using AppendTest = ResultAreaTest;
using testing::WriteTestFile;

// The design line is two Chinese characters plus five letters, 7 in all, with no break after it,
// so Length counts characters and nothing for a missing break.
TEST_F(AppendTest, StartsWithTheDesignLineCountedAsSeven) {
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("就绪Ready")});
    EXPECT_EQ(area_.Length(), 7);
    EXPECT_EQ(area_.Capacity(), ResultArea::DefaultCapacity);
}

// On an emptied area each line is written with a break after it, so Lines ends with an empty entry
// and each break adds 2 to Length.
TEST_F(AppendTest, OnAnEmptyAreaEachLineIsFollowedByABreak) {
    area_.ClearArea();
    area_.AppendLine("ID:0,T=0,Vt=1,St=1");
    area_.AppendLine("ID:1,T=0.01,Vt=1.01,St=1.01005");
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("ID:0,T=0,Vt=1,St=1"),
                                    QStringLiteral("ID:1,T=0.01,Vt=1.01,St=1.01005"), QString()}));
    // "ID:0,T=0,Vt=1,St=1" has 18 characters and the second line has 30, and each break costs 2,
    // so the total is 52.
    EXPECT_EQ(area_.Length(), 18 + 2 + 30 + 2);
}

// The design line ends without a break, so each append puts a break first and then the line, and
// the last line stays unbroken: 7 + 2 + 18 + 2 + 1 = 30, with no empty last entry.
TEST_F(AppendTest, AfterALineWithoutBreakTheLineStartsOnItsOwn) {
    area_.AppendLine("ID:0,T=0,Vt=1,St=1");
    area_.AppendLine("就");
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("就绪Ready"),
                                    QStringLiteral("ID:0,T=0,Vt=1,St=1"), QStringLiteral("就")}));
    EXPECT_EQ(area_.Length(), 7 + 2 + 18 + 2 + 1);
}

// An empty line costs only its break, so two of them give 2 + 2 = 4 and three blocks, the last one
// empty.
TEST_F(AppendTest, EmptyLinesAreLinesToo) {
    area_.ClearArea();
    area_.AppendLine("");
    area_.AppendLine("");
    EXPECT_EQ(Lines(), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(area_.Length(), 4);
}

// Every spelling gives "a" (1), one break (2) and "b" (1), 6 in all; CR LF counts as a single
// break, not as two.
TEST_F(AppendTest, ABreakInsideALineIsCountedAsTheBreakItBecomes) {
    // Not what the batch sends, but what it would cost: "a", a break, "b", a break.
    for (const char* line : {"a\nb", "a\rb", "a\r\nb"}) {
        area_.ClearArea();
        // LineCost is static and reckons the cost without appending, and the next check confirms
        // that Length grows by exactly that amount.
        EXPECT_EQ(ResultArea::LineCost(QString::fromUtf8(line)), 6) << line;
        area_.AppendLine(line);
        EXPECT_EQ(area_.Length(), 6) << line;
    }
}

// The lines in `before` are appended to an emptied area, so each costs its length plus 2; `last`
// is then checked against the room that is left.
struct CapacityCase {
    const char* name;
    std::vector<int> before; ///< lengths of the lines appended first (all fit)
    int last;                ///< length of the line that decides
    bool fits;
};

class AppendCapacity : public ResultAreaTest, public ::testing::WithParamInterface<CapacityCase> {};

// The default capacity is 65536 with breaks counted as two. A lone line of 65534 plus its break
// fills it exactly, while 65535 + 2 = 65537 is one over. After 65 lines of 1000, 406 remain, so
// 404 fits and 405 does not; an empty line after 65534 + 2 needs 2 more and fails.
TEST_P(AppendCapacity, ALineFitsExactlyUpTo65536CharactersWithBreaksAsTwo) {
    area_.ClearArea();
    for (int length : GetParam().before)
        area_.AppendLine(std::string(static_cast<std::size_t>(length), 'x'));
    const QStringList before = Lines();
    const std::string last(static_cast<std::size_t>(GetParam().last), 'y');
    if (GetParam().fits) {
        EXPECT_NO_THROW(area_.AppendLine(last));
        EXPECT_EQ(Lines().size(), before.size() + 1);
    } else {
        // The exact message text is part of what is checked, not only the type of the error.
        EXPECT_EQ(MessageOf<LineInsertionError>([&] { area_.AppendLine(last); }),
                  "RichEdit line insertion error");
        // A rejected line leaves no trace, neither a partial line nor a break.
        EXPECT_EQ(Lines(), before); // the line is left out entirely
    }
}

// 65 lines of 1000 characters take 65 * 1002 = 65130; 406 remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppendCapacity,
    ::testing::Values(CapacityCase{"OneLineExactlyFull", {}, 65534, true},
                      CapacityCase{"OneLineOneOver", {}, 65535, false},
                      CapacityCase{"LastLineExactlyFull", std::vector<int>(65, 1000), 404, true},
                      CapacityCase{"LastLineOneOver", std::vector<int>(65, 1000), 405, false},
                      CapacityCase{"EmptyLineOnFullArea", {65534}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// "就" is three bytes in the UTF-8 given to AppendLine but counts as one character, so 65534 of
// them plus the break fill exactly 65536, and even an empty line after that throws.
TEST_F(AppendTest, ChineseCharactersCountOneEach) {
    area_.ClearArea();
    std::string line;
    for (int i = 0; i < 65534; ++i)
        line += "就";
    EXPECT_NO_THROW(area_.AppendLine(line));
    EXPECT_EQ(area_.Length(), 65536);
    EXPECT_THROW(area_.AppendLine(""), LineInsertionError);
}

// Lines are appended until the first LineInsertionError, and `expected` is raised only after an
// append succeeds, so it never includes the line that was refused.
TEST_F(AppendTest, ABatchOfBatchLinesStopsAtTheFirstThatDoesNotFit) {
    // From the design line on, as a run with the automatic clearing off would.
    int appended = 0;
    qint64 expected = 7;
    try {
        for (int i = 0; i < 10000; ++i) {
            const std::string line = "ID:" + std::to_string(i) + ",T=" + std::to_string(i) +
                                     ",Vt=" + std::to_string(i + 1) + ",St=1";
            area_.AppendLine(line);
            // Each line costs its length plus 2, whether the break comes before the line (as here,
            // after the design line) or after it.
            expected += static_cast<qint64>(line.size()) + 2;
            ++appended;
        }
    } catch (const LineInsertionError&) {
    }
    EXPECT_EQ(area_.Length(), expected);
    EXPECT_LE(expected, 65536);
    const std::string next = "ID:" + std::to_string(appended) + ",T=" + std::to_string(appended) +
                             ",Vt=" + std::to_string(appended + 1) + ",St=1";
    // The line that would have come next must really be over the limit; this shows the loop
    // stopped for capacity and not for some other error.
    EXPECT_GT(expected + static_cast<qint64>(next.size()) + 2, 65536);
    // The appended lines plus the design line; there is no empty last block, because each break is
    // written ahead of its line.
    EXPECT_EQ(Lines().size(), appended + 1);
}

// Loading even an empty file switches to LoadedCapacity, which takes a 70000-character line that
// the default could not hold, and ClearArea does not switch it back.
TEST_F(AppendTest, AfterALoadTheCapacityIsLiftedAndClearingKeepsIt) {
    WriteTestFile(Path(QStringLiteral("empty.txt")), QByteArray());
    area_.LoadArea(Path(QStringLiteral("empty.txt")));
    EXPECT_EQ(area_.Capacity(), ResultArea::LoadedCapacity);
    EXPECT_NO_THROW(area_.AppendLine(std::string(70000, 'x')));
    area_.ClearArea();
    EXPECT_EQ(area_.Capacity(), ResultArea::LoadedCapacity);
    EXPECT_NO_THROW(area_.AppendLine(std::string(70000, 'x')));
}

// Opening the file fails and the error is thrown with the capacity unchanged, so 65535 + 2 is
// still over the default.
TEST_F(AppendTest, AFailedLoadKeepsTheCapacity) {
    EXPECT_THROW(area_.LoadArea(Path(QStringLiteral("missing.txt"))), CannotOpenFileError);
    EXPECT_EQ(area_.Capacity(), ResultArea::DefaultCapacity);
    EXPECT_THROW(area_.AppendLine(std::string(65535, 'x')), LineInsertionError);
}

// After clearing, one empty block remains with a Length of 0. The widget's font survives, and
// since nothing was loaded the capacity is still the default.
TEST_F(AppendTest, ClearingEmptiesTheAreaAndKeepsItsFont) {
    const QFont font = memo_.document()->defaultFont();
    area_.ClearArea();
    EXPECT_EQ(Lines(), QStringList{QString()});
    EXPECT_EQ(area_.Length(), 0);
    EXPECT_EQ(memo_.document()->defaultFont(), font);
    EXPECT_EQ(area_.Capacity(), ResultArea::DefaultCapacity);
}

// `file` is the content written and loaded; `lines` is what Lines must give after "next" is
// appended.
struct LoadedEndCase {
    const char* name;
    QByteArray file;
    QStringList lines; ///< after loading and appending "next"
};

class AppendAfterLoad : public ResultAreaTest,
                        public ::testing::WithParamInterface<LoadedEndCase> {};

// When the loaded text ends without a break (no final LF or \par), "next" goes after a new break
// with none following it. When it ends with a break, "next" takes the empty last line and gets a
// break of its own, like an empty file or an emptied area.
TEST_P(AppendAfterLoad, TheNextLineNeverJoinsTheLastLoadedLine) {
    WriteTestFile(Path(QStringLiteral("in.txt")), GetParam().file);
    area_.LoadArea(Path(QStringLiteral("in.txt")));
    area_.AppendLine("next");
    EXPECT_EQ(Lines(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppendAfterLoad,
    ::testing::Values(
        LoadedEndCase{"PlainWithoutFinalBreak",
                      "a\nb",
                      {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("next")}},
        LoadedEndCase{"PlainWithFinalBreak",
                      "a\r\nb\r\n",
                      {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("next"), {}}},
        LoadedEndCase{"RtfWithoutFinalPar",
                      "{\\rtf1 a\\par b}",
                      {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("next")}},
        LoadedEndCase{"RtfWithFinalPar",
                      "{\\rtf1 a\\par b\\par}",
                      {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("next"), {}}},
        LoadedEndCase{"EmptyFile", "", {QStringLiteral("next"), {}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velomat
