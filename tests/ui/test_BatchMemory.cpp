// Runs whose series cannot be had: the address space of the test is limited so that three
// series of two billion elements do not fit, whatever the machine. (Not under the address
// sanitizer, which needs far more address space than any such limit leaves.)
#include "test_BatchFixture.h"

#include <fstream>
#include <string>
#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define VELOMAT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELOMAT_ASAN 1
#endif
#endif

namespace velomat {
namespace {

using testing::BatchWindow;
using testing::ModalCatcher;
using testing::Motion;
using testing::Probe;
using testing::UnitLine;

/// Address space in use now, in bytes (Linux).
rlim_t AddressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmSize:") {
            rlim_t kb = 0;
            status >> kb;
            return kb * 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

/// While it lives, the process may take 2 GB more address space than it has.
class AddressSpaceLimit {
public:
    AddressSpaceLimit() {
        getrlimit(RLIMIT_AS, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = AddressSpaceInUse() + (rlim_t(2) << 30);
        active_ = AddressSpaceInUse() > 0 && setrlimit(RLIMIT_AS, &limit) == 0;
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &previous_); }
    bool Active() const { return active_; }

private:
    rlimit previous_{};
    bool active_ = false;
};

class BatchMemory : public BatchWindow {
protected:
    void SetUp() override {
#ifdef VELOMAT_ASAN
        GTEST_SKIP() << "the address sanitizer cannot run with a limited address space";
#endif
        BatchWindow::SetUp();
    }
};

TEST_F(BatchMemory, ARunWithoutMemoryForItsSeriesChangesNothingOnScreen) {
    Click(QStringLiteral("BitBtnSample"));
    Run();
    const QStringList lines = Lines();
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("2e9"), QStringLiteral("1")));
    const testing::Boxes typed = BoxTexts();
    ModalCatcher catcher;
    {
        AddressSpaceLimit limit;
        ASSERT_TRUE(limit.Active());
        Run();
    }
    ASSERT_TRUE(catcher.WaitFor(1));
    EXPECT_EQ(catcher.Seen()[0].text, QStringLiteral("Out of memory."));
    // The old series are gone and the new count stands; area, bar and boxes are untouched.
    EXPECT_EQ(Batch().StepCount, 2000000000);
    EXPECT_FALSE(Batch().VtSeries.Present());
    EXPECT_FALSE(Batch().TSeries.Present());
    EXPECT_FALSE(Batch().StSeries.Present());
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(Bar()->value(), 99);
    EXPECT_EQ(BoxTexts(), typed);
}

TEST_F(BatchMemory, ASecondRunWithoutMemoryEndsTheFirstLikeStop) {
    SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("1")));
    int linesAtSecond = -1;
    ModalCatcher catcher;
    {
        AddressSpaceLimit limit;
        ASSERT_TRUE(limit.Active());
        Probe probe([&] {
            if (LineCount() < 10)
                return false;
            linesAtSecond = LineCount();
            Box(QStringLiteral("EditT2"))->setText(QStringLiteral("2e9"));
            Run(); // releases the series, then fails to create them
            return true;
        });
        Run();
    }
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(catcher.Seen()[0].text, QStringLiteral("Out of memory."));
    // The first run found no series to write its next row into and ended there.
    QStringList expected;
    for (int i = 0; i < linesAtSecond; ++i)
        expected.append(UnitLine(i));
    EXPECT_EQ(Lines(), expected);
    EXPECT_TRUE(Batch().StopRequested);
    EXPECT_EQ(Batch().StepCount, 2000000000);
    EXPECT_EQ(Box(QStringLiteral("EditT2"))->text(), QStringLiteral("2000000000"));
}

} // namespace
} // namespace velomat
