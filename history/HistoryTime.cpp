/*
 * Converts between whole seconds since 1970 and text, bringing every time into the years 1970 to
 * 9999 first. UtcTimeText splits a time into whole days and seconds of the day and turns the days
 * into a date with CivilFromDays. ParseUtcTimeText checks the fixed positions and ranges, then
 * inverts that with DaysFromCivil. LocalTimeText uses the C library's local conversion and falls
 * back to the UTC text when that fails. Both writers format through Text.
 */
#include "history/HistoryTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace velomat {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
/// 9999-12-31T23:59:59Z.
constexpr std::int64_t kLastTime = 253402300799;

struct Civil {
    int year;
    unsigned month;
    unsigned day;
};

// Days since 1970-01-01 of a proleptic Gregorian date and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    // Years counted from March put the leap day at a year's end, so January and February belong to
    // the year before: 2000-02-29 counts in 1999.
    y -= m <= 2;
    // Eras are 400-year cycles; subtracting 399 makes the division round down for negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from March 1. Trace of 1970-01-01: y 1969, era 4, yoe 369, doy
    // (153*10+2)/5 = 306, doe 135080, 4*146097 + 135080 - 719468 = 0.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

Civil CivilFromDays(std::int64_t z) {
    // Shifts the count so that day 0 is 0000-03-01, the start of an era.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Adding one for January and February undoes the March-based year of DaysFromCivil.
    const auto y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
    return {y, m, d};
}

unsigned DaysInMonth(int year, unsigned month) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1900 is no leap year, 2000 is.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

/// The digits of text[from, from + count) as a number; nothing when one is no digit.
std::optional<int> Digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    // No bounds check here; ParseUtcTimeText calls it only after checking that the text has 20
    // characters.
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::string Text(const char* format, int year, unsigned month, unsigned day, int hour, int minute,
                 int second) {
    // Clamped years have four digits, so the 20 characters of the UTC form fit; a negative
    // snprintf result gives an empty string.
    char text[32];
    const int length =
        std::snprintf(text, sizeof text, format, year, month, day, hour, minute, second);
    return std::string(text, static_cast<std::size_t>(std::max(length, 0)));
}

} // namespace

std::string UtcTimeText(std::int64_t time) {
    // Clamping keeps the time non-negative, so the / and % below never see negative values: -5
    // gives "1970-01-01T00:00:00Z".
    time = std::clamp<std::int64_t>(time, 0, kLastTime);
    const Civil date = CivilFromDays(time / kSecondsPerDay);
    // Seconds of the day: 3661 gives 01:01:01.
    const auto rest = static_cast<int>(time % kSecondsPerDay);
    return Text("%04d-%02u-%02uT%02d:%02d:%02dZ", date.year, date.month, date.day, rest / 3600,
                rest / 60 % 60, rest % 60);
}

std::optional<std::int64_t> ParseUtcTimeText(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SSZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    // Four digits cap the year at 9999. DaysInMonth rejects days such as 2023-02-29 while
    // accepting 2024-02-29.
    if (!year || !month || !day || !hour || !minute || !second || *year < 1970 || *month < 1 ||
        *month > 12 || *day < 1 ||
        static_cast<unsigned>(*day) > DaysInMonth(*year, static_cast<unsigned>(*month)) ||
        *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    const std::int64_t days =
        DaysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day));
    return days * kSecondsPerDay + *hour * 3600 + *minute * 60 + *second;
}

std::string LocalTimeText(std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(std::clamp<std::int64_t>(time, 0, kLastTime));
    std::tm local{};
#ifdef _WIN32
    const bool ok = localtime_s(&local, &seconds) == 0;
#else
    const bool ok = localtime_r(&seconds, &local) != nullptr;
#endif
    // On failure the result has the UTC form, with T and Z, not the local one.
    if (!ok)
        return UtcTimeText(time);
    return Text("%04d-%02u-%02u %02d:%02d:%02d", local.tm_year + 1900,
                static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday),
                local.tm_hour, local.tm_min, local.tm_sec);
}

// duration_cast drops the fraction of the current second.
std::int64_t CurrentTime() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace velomat
