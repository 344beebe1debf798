// The single page through its boxes and buttons: the five solvers and the sample values, what
// they show, and what a failure leaves behind (the message, and not one box rewritten).
#include "test_MainWindowFixture.h"

#include <QGroupBox>
#include <vector>

namespace velomat::testing {
namespace {

using Texts = std::vector<std::pair<const char*, const char16_t*>>;

// One row of the table that drives the single parameterised test, read in this order: Sample if
// `sampleFirst`, the typed texts, a snapshot of every box, the clicks, then a comparison of the
// modal texts and of all boxes against the snapshot with `shown` laid over it.
struct SolverCase {
    const char* name;
    bool sampleFirst;                      ///< click Sample before typing
    Texts typed;                           ///< box texts typed before the clicks
    std::vector<const char*> clicks;       ///< buttons clicked in order
    std::vector<const char16_t*> messages; ///< the error boxes the clicks bring up, in order
    Texts shown;                           ///< boxes that change; every other box keeps its text
};

// GoogleTest calls this to name a failing parameter, so a failure reports the case by its name
// instead of dumping the struct's bytes.
void PrintTo(const SolverCase& c, std::ostream* out) {
    *out << c.name;
}

const char* const kSolvers[] = {"BtnComputerVtSt", "BtnComputerS0", "BtnComputerV0", "BtnComputerA",
                                "BtnComputerT"};

// The texts Sample is expected to leave in the nine boxes. Both Sample cases use the whole list as
// `shown`, so each of the nine boxes is checked, not just the ones that change.
const Texts kSampleTexts = {{"EditS0", u"1"}, {"EditV0", u"1"}, {"EditA", u"1"},
                            {"EditT", u"1"},  {"EditVt", u"1"}, {"EditSt", u"1"},
                            {"EditT1", u"0"}, {"EditT2", u"1"}, {"EditDeltaT", u"0.01"}};

// The numbers after Sample follow from S0, V0, A, T, Vt and St all being 1. Vt = 1 + 1·1 = 2 and
// St = ((1·1)+1) + ((1·1)·1)·0.5 = 2.5. Solving for S0 backwards gives 1 - 1 - 0.5 = -0.5. V0 = Vt
// - A·T = 0 and T = (Vt - V0)/A = 0. Once T is 0, solving for A divides 0 by 0.
const SolverCase kCases[] = {
    {"SampleShowsTheSampleValuesOverAnyText",
     false,
     {{"EditS0", u"abc"}, {"EditDeltaT", u""}, {"EditT2", u"1e999999"}},
     {"BitBtnSample"},
     {},
     kSampleTexts},
    {"VtAndStAfterSample",
     true,
     {},
     {"BtnComputerVtSt"},
     {},
     {{"EditVt", u"2"}, {"EditSt", u"2.5"}}},
    {"S0AfterSample", true, {}, {"BtnComputerS0"}, {}, {{"EditS0", u"-0.5"}}},
    {"S0DoesNotReadVt",
     true,
     {{"EditVt", u"123.75"}},
     {"BtnComputerS0"},
     {},
     {{"EditS0", u"-0.5"}}},
    {"V0AfterSample", true, {}, {"BtnComputerV0"}, {}, {{"EditV0", u"0"}}},
    {"TAfterSample", true, {}, {"BtnComputerT"}, {}, {{"EditT", u"0"}}},
    {"AAfterTIsZeroDividedByZero",
     true,
     {},
     {"BtnComputerT", "BtnComputerA"},
     {u"Invalid floating point operation."},
     {{"EditT", u"0"}}},
    {"ADividesByZeroTime",
     false,
     {{"EditVt", u"3"}, {"EditV0", u"1"}, {"EditT", u"0"}},
     {"BtnComputerA"},
     {u"Floating point division by zero."},
     {}},
    {"TDividesByZeroAcceleration",
     false,
     {{"EditVt", u"3"}, {"EditV0", u"1"}, {"EditA", u"0"}},
     {"BtnComputerT"},
     {u"Floating point division by zero."},
     {}},
    {"StBeyondTheDoubleRange",
     false,
     {{"EditA", u"1e308"}, {"EditT", u"10"}},
     {"BtnComputerVtSt"},
     {u"Floating point overflow."},
     {}},
    {"OnlyVtBeyondTheDoubleRange",
     false,
     {{"EditS0", u"-1.7e308"}, {"EditV0", u"1.7e308"}, {"EditA", u"1e308"}, {"EditT", u"1"}},
     {"BtnComputerVtSt"},
     {u"Floating point overflow."},
     {}},
    {"TrailingZerosGo", false, {{"EditSt", u"2.50"}}, {"BtnComputerV0"}, {}, {{"EditSt", u"2.5"}}},
    {"ExponentIsWrittenOut",
     false,
     {{"EditT2", u"1e3"}},
     {"BtnComputerV0"},
     {},
     {{"EditT2", u"1000"}}},
    {"BadTextIsNamed",
     false,
     {{"EditS0", u"abc"}},
     {"BtnComputerVtSt"},
     {u"'abc' is not a valid floating point value."},
     {}},
    {"EmptyDeltaTStopsEverySolver",
     true,
     {{"EditDeltaT", u""}},
     {"BtnComputerVtSt", "BtnComputerS0", "BtnComputerV0", "BtnComputerA", "BtnComputerT"},
     {u"'' is not a valid floating point value.", u"'' is not a valid floating point value.",
      u"'' is not a valid floating point value.", u"'' is not a valid floating point value.",
      u"'' is not a valid floating point value."},
     {}},
    {"SampleStillWorksWithAnEmptyDeltaT",
     false,
     {{"EditDeltaT", u""}},
     {"BtnComputerVtSt", "BitBtnSample"},
     {u"'' is not a valid floating point value."},
     kSampleTexts},
};

// The fixture for the table: every case starts from `Open()` with page 0 selected, so no case sees
// box texts left by another.
class SinglePage : public MainWindow, public ::testing::WithParamInterface<SolverCase> {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        Open();
        SelectPage(0);
    }

    // Sets texts with `setText`, not key events. Names are Latin-1 literals and texts are UTF-16
    // literals, so non-ASCII box texts need no encoding step.
    void Type(const Texts& texts) {
        for (const auto& [box, text] : texts)
            Box(QString::fromLatin1(box))->setText(QString::fromUtf16(text));
    }
};

// Each click either shows its result boxes or raises a message and leaves every box as typed.
TEST_P(SinglePage, ShowsResultsOrTheMessageAndKeepsTheBoxes) {
    const SolverCase& c = GetParam();
    if (c.sampleFirst)
        Click(QStringLiteral("BitBtnSample"));
    Type(c.typed);
    // Taken after Sample and typing, so a box that is not in `shown` is expected to keep exactly
    // what those steps left in it.
    std::map<QString, QString> expected = BoxTexts();
    for (const auto& [box, text] : c.shown)
        expected[QString::fromLatin1(box)] = QString::fromUtf16(text);

    // Created after the Sample click and the typing, so it records only the modals raised by
    // `clicks`. A Sample click made for `sampleFirst` never counts as a message.
    ModalCatcher catcher;
    for (const char* button : c.clicks)
        Click(QString::fromLatin1(button));

    QStringList messages;
    for (const SeenModal& seen : catcher.Seen())
        messages << seen.text;
    QStringList expectedMessages;
    for (const char16_t* message : c.messages)
        expectedMessages << QString::fromUtf16(message);
    // Comparing whole lists checks the count and the order. An empty `messages` entry demands that
    // no modal appeared at all.
    EXPECT_EQ(messages, expectedMessages);
    // A solver that fails after writing even one box breaks this equality, since `shown` is empty
    // in every failing case.
    EXPECT_EQ(BoxTexts(), expected);
}

// The lambda turns each case's `name` into the test name, so each name must be a valid test-name
// identifier and unique across `kCases`.
INSTANTIATE_TEST_SUITE_P(Cases, SinglePage, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SolverCase>& info) {
                             return std::string(info.param.name);
                         });

// Same start as `SinglePage`, but its tests also look into the window's record and controls after
// a failure.
class SinglePageRecord : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        Open();
        SelectPage(0);
    }
};

// With the bad text in V0, the solver stops at V0. The value read before it stays in the record,
// and V0 and St after it keep the 0 the record has after `Open()`.
TEST_F(SinglePageRecord, KeepsTheValuesReadBeforeTheFirstBadBox) {
    Box(QStringLiteral("EditS0"))->setText(QStringLiteral("5"));
    Box(QStringLiteral("EditV0"))->setText(QStringLiteral("abc"));
    Box(QStringLiteral("EditSt"))->setText(QStringLiteral("7"));
    ModalCatcher catcher;
    Click(QStringLiteral("BtnComputerVtSt"));
    // ASSERT, so the record is not inspected if the click unexpectedly succeeded.
    ASSERT_EQ(catcher.Seen().size(), 1u);
    // S0 comes before V0 in the record, St after it.
    EXPECT_EQ(Window().Record().S0, 5.0);
    EXPECT_EQ(Window().Record().V0, 0.0);
    EXPECT_EQ(Window().Record().St, 0.0);
}

// Vt = 1.7e308 + 1e308 overflows. St = 1.7e308 - 1.7e308 + 0.5e308 fits, so St reaches the record
// but the overflow message keeps every box from being rewritten.
TEST_F(SinglePageRecord, StoresStButShowsNothingWhenOnlyVtOverflows) {
    Box(QStringLiteral("EditS0"))->setText(QStringLiteral("-1.7e308"));
    Box(QStringLiteral("EditV0"))->setText(QStringLiteral("1.7e308"));
    Box(QStringLiteral("EditA"))->setText(QStringLiteral("1e308"));
    Box(QStringLiteral("EditT"))->setText(QStringLiteral("1"));
    ModalCatcher catcher;
    Click(QStringLiteral("BtnComputerVtSt"));
    ASSERT_EQ(catcher.Seen().size(), 1u);
    // St = ((1.7e308 * 1) + -1.7e308) + ((1e308 * 1) * 1) * 0.5, exactly half of 1e308.
    EXPECT_EQ(Window().Record().St, 1e308 / 2);
    EXPECT_EQ(Box(QStringLiteral("EditSt"))->text(), QStringLiteral("0"));
}

// One failed solve must leave every control enabled, and the next solve must work: A = (Vt - V0)/T
// = (5 - 0)/2 = 2.5 with V0 as the window opened it.
TEST_F(SinglePageRecord, LeavesEveryControlWorkingAfterAFailure) {
    Box(QStringLiteral("EditT"))->setText(QStringLiteral("x"));
    {
        // Scoped so the catcher is gone before the controls are checked and before the second
        // click, which is expected to raise nothing.
        ModalCatcher catcher;
        Click(QStringLiteral("BtnComputerA"));
        ASSERT_EQ(catcher.Seen().size(), 1u);
    }
    QList<QWidget*> controls;
    for (auto* group : {Window().GroupBox1, Window().GroupBox2})
        controls << group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Guards against the loop passing with no checks if the groups turned up empty.
    ASSERT_GE(controls.size(), 30);
    for (QWidget* control : controls)
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    Box(QStringLiteral("EditT"))->setText(QStringLiteral("2"));
    Box(QStringLiteral("EditVt"))->setText(QStringLiteral("5"));
    Click(QStringLiteral("BtnComputerA"));
    EXPECT_EQ(Box(QStringLiteral("EditA"))->text(), QStringLiteral("2.5"));
}

// Every kind of text in every box: the message naming the text, or (for a text that is a
// number after all) a result; never a crash, a hang or a half-written screen.
TEST_F(SinglePageRecord, AnswersEveryTextInEveryBox) {
    // 100000 nines: the text reads as a number, but one far beyond the double range.
    const QString hugeNumber(100000, QLatin1Char('9'));
    // About 100000 characters of numbers separated by spaces, like a large paste.
    const QString hugePaste = QStringLiteral("12 ").repeated(33334);
    // Each of these must bring up the not-a-valid message naming the text exactly. The list covers
    // empty and blank text, full-width and non-ASCII characters, a decimal comma, hex, a doubled
    // sign, the words inf and nan, and an emoji.
    const QString alwaysBad[] = {QString(),
                                 QStringLiteral("   "),
                                 QStringLiteral("\t"),
                                 hugePaste,
                                 QStringLiteral("二点五"),
                                 QStringLiteral("１２"),
                                 QStringLiteral("2,5"),
                                 QStringLiteral("0x10"),
                                 QStringLiteral("--1"),
                                 QStringLiteral("inf"),
                                 QStringLiteral("nan"),
                                 QStringLiteral("😀")};
    // Texts that might parse: a result, the not-a-valid message or an overflow are all accepted.
    const QString either[] = {hugeNumber, QStringLiteral("\t1"), QStringLiteral("1e99999"),
                              QStringLiteral(" 1 "), QStringLiteral("1e")};
    // Sample resets every box first, so only `box` holds the odd text. A success must show Vt = 1
    // + 1·1 = 2. A failure must raise exactly one modal and leave the screen unchanged.
    const auto check = [&](const QString& box, const QString& text, bool mustFail) {
        Click(QStringLiteral("BitBtnSample"));
        Box(box)->setText(text);
        const std::map<QString, QString> before = BoxTexts();
        ModalCatcher catcher;
        Click(QStringLiteral("BtnComputerVtSt"));
        // Only the first 12 characters go into the trace, so a 100000-character text does not
        // flood the failure output.
        const std::string where = box.toStdString() + " <- " + text.left(12).toStdString();
        if (catcher.Seen().empty()) {
            EXPECT_FALSE(mustFail) << where;
            EXPECT_EQ(Box(QStringLiteral("EditVt"))->text(), QStringLiteral("2")) << where;
            return;
        }
        ASSERT_EQ(catcher.Seen().size(), 1u) << where;
        const QString message = catcher.Seen()[0].text;
        const QString notANumber =
            QStringLiteral("'") + text + QStringLiteral("' is not a valid floating point value.");
        // Overflow is acceptable only for the `either` texts. An `alwaysBad` text must be named in
        // the message.
        EXPECT_TRUE(message == notANumber ||
                    (!mustFail && message == QStringLiteral("Floating point overflow.")))
            << where << ": " << message.left(80).toStdString();
        EXPECT_EQ(BoxTexts(), before) << where;
    };
    // Every box gets all 17 texts, each from a fresh Sample.
    for (const QString& box : BoxNames()) {
        for (const QString& text : alwaysBad)
            check(box, text, true);
        for (const QString& text : either)
            check(box, text, false);
    }
}

} // namespace
} // namespace velomat::testing
