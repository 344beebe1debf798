// Any box texts for a batch run, drawn at random from texts that matter (zero, minus zero,
// subnormal, huge, beyond the double range, not numbers): every run either gives its rows or
// ends with one clear message, and leaves nothing half-written.
#include "test_BatchFixture.h"

#include <QRegularExpression>
#include <array>
#include <random>

namespace velomat {
namespace {

using testing::BatchWindow;
using testing::ModalCatcher;

// Every count these texts can form is either small enough to run or 2^31 and beyond.
const std::array<const char*, 15> kTimes = {"0",     "-0",     "1",      "-1",      "0.5",
                                            "3",     "-0.25",  "1e-300", "-1e-300", "4.9e-324",
                                            "1e300", "-1e300", "1e10",   " 7 ",     "0.001"};
const std::array<const char*, 8> kMotion = {"0",      "1",      "-1",    "1e308",
                                            "-1e308", "1e-320", "1e154", "2.5"};
/// Texts that are no number of the double range, each drawn for one box in twenty.
const std::array<const char*, 6> kNoNumber = {"abc", "", "1e400", "1,5", "--1", "1e99999"};

bool IsKnownMessage(const QString& text) {
    static const QStringList fixed = {
        QStringLiteral("Floating point division by zero."),
        QStringLiteral("Invalid floating point operation."),
        QStringLiteral("Floating point overflow."),
        QStringLiteral("RichEdit line insertion error."),
        QStringLiteral("Too many rows: (T2-T1)/DeltaT must be below 2147483648.")};
    static const QRegularExpression notANumber(
        QStringLiteral("^'[^']*' is not a valid floating point value\\.$"));
    return fixed.contains(text) || notANumber.match(text).hasMatch();
}

using BatchInputs = BatchWindow;

TEST_F(BatchInputs, RandomBoxTextsGiveRowsOrOneClearMessage) {
    std::mt19937 random(20261212);
    const auto pick = [&random](const auto& texts) {
        const bool noNumber = random() % 20 == 0;
        return QString::fromLatin1(noNumber ? kNoNumber[random() % kNoNumber.size()]
                                            : texts[random() % texts.size()]);
    };
    static const QRegularExpression lineForm(
        QStringLiteral("^ID:(\\d+),T=[^,]+,Vt=[^,]+,St=[^,]+$"));
    int runs = 0, errors = 0, empty = 0;
    for (int round = 0; round < 300; ++round) {
        const testing::Boxes boxes = {{QStringLiteral("EditS0"), pick(kMotion)},
                                      {QStringLiteral("EditV0"), pick(kMotion)},
                                      {QStringLiteral("EditA"), pick(kMotion)},
                                      {QStringLiteral("EditT1"), pick(kTimes)},
                                      {QStringLiteral("EditT2"), pick(kTimes)},
                                      {QStringLiteral("EditDeltaT"), pick(kTimes)}};
        SetBoxes(boxes);
        std::string trace;
        for (const auto& [name, text] : boxes)
            trace += name.toStdString() + "='" + text.toStdString() + "' ";
        SCOPED_TRACE(trace);
        const QStringList before = Lines();

        ModalCatcher catcher;
        Run();
        QApplication::processEvents();
        ASSERT_LE(catcher.Seen().size(), 1u);
        const bool failed = !catcher.Seen().empty();
        if (failed) {
            EXPECT_TRUE(IsKnownMessage(catcher.Seen()[0].text))
                << catcher.Seen()[0].text.toStdString();
        }
        EXPECT_LE(Window().Results().Length(), ResultArea::DefaultCapacity);

        const QStringList lines = Lines();
        if (!failed && Batch().StepCount <= 0) {
            EXPECT_EQ(lines, before);
            ++empty;
            continue;
        }
        if (!failed) {
            EXPECT_EQ(lines.size(), Batch().StepCount);
        }
        for (qsizetype i = 0; i < lines.size() && lines != before; ++i) {
            const auto match = lineForm.match(lines[i]);
            ASSERT_TRUE(match.hasMatch()) << lines[i].toStdString();
            EXPECT_EQ(match.captured(1).toInt(), i);
        }
        failed ? ++errors : ++runs;
    }
    // The draw covers all three outcomes.
    EXPECT_GT(runs, 0);
    EXPECT_GT(errors, 0);
    EXPECT_GT(empty, 0);
}

} // namespace
} // namespace velomat
