/*
 * Checks conversions between seconds since 1970 and time text: UTC text read and written over a
 * range from the epoch to the last second of 9999, rejection of malformed or impossible UTC texts,
 * and local text under a fixed zone.
 */
#include "history/HistoryTime.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace velomat {
namespace {

// Expected values from Python's calendar.timegm.
struct TimeCase {
    std::int64_t time;
    const char* utc;
};
constexpr TimeCase kTimes[] = {
    {0, "1970-01-01T00:00:00Z"},
    {951782400, "2000-02-29T00:00:00Z"},
    {1765634852, "2025-12-13T14:07:32Z"},
    {253402300799, "9999-12-31T23:59:59Z"},
};

TEST(HistoryTime, UtcTextBothWays) {
    for (const TimeCase& c : kTimes) {
        EXPECT_EQ(UtcTimeText(c.time), c.utc);
        EXPECT_EQ(ParseUtcTimeText(c.utc), c.time) << c.utc;
    }
}

TEST(HistoryTime, OnlyRealTimesInThatFormRead) {
    // Each text breaks one rule: a space for T, a missing or extra character, a day, month, hour
    // or minute out of range, a year before 1970, a non-digit or a sign.
    for (const char* text :
         {"", "2025-12-13 14:07:32Z", "2025-12-13T14:07:32", "2025-02-29T00:00:00Z",
          "1900-02-28T00:00:00Z", "1969-12-31T23:59:59Z", "2025-13-01T00:00:00Z",
          "2025-12-13T24:00:00Z", "2025-12-13T14:60:00Z", "2025-12-13T14:07:3xZ",
          "+025-12-13T14:07:32Z", "2025-12-13T14:07:32Z "})
        EXPECT_FALSE(ParseUtcTimeText(text)) << text;
}

TEST(HistoryTime, LocalTextFollowsTheZone) {
    const char* saved = std::getenv("TZ");
    const std::string before = saved != nullptr ? saved : "";
    ::setenv("TZ", "CST-8", 1); // eight hours ahead of UTC, no summer time
    ::tzset();
    // 1765634852 is 14:07:32 UTC, so eight hours ahead gives 22:07:32 on the same day.
    EXPECT_EQ(LocalTimeText(1765634852), "2025-12-13 22:07:32");
    if (saved != nullptr)
        ::setenv("TZ", before.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

} // namespace
} // namespace velomat
