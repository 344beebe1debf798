#pragma once
// A second, deliberately literal implementation of the number text, for comparison with the
// program's fast one: every step written as the rules state it, nothing shared with the
// program but the rules.
//   - the powers of ten come from exact big integers (BigNatural), not from the program's
//     tables;
//   - the reader accumulates each digit in extended (acc * 10, then + d) and finds its faults
//     by the hardware's sticky flags;
//   - the writer rounds with nearbyintl, prints the 18 digits with snprintf and cuts them as
//     characters, carrying digit by digit.
// It is slow and meant only for tests.

#include "BigNatural.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <string>

namespace velomat::testing::literal {

struct Tables {
    long double units[32];
    long double middle[16];
    long double high[10];
};

inline const Tables& PowerTables() {
    static const Tables tables = [] {
        Tables t{};
        for (int i = 0; i < 32; ++i) {
            t.units[i] = BigNatural::PowerOfTen(i).ToNearestExtended();
        }
        for (int j = 0; j < 16; ++j) {
            t.middle[j] = BigNatural::PowerOfTen(32 * j).ToNearestExtended();
        }
        for (int m = 0; m < 10; ++m) {
            t.high[m] = BigNatural::PowerOfTen(512 * m).ToNearestExtended();
        }
        return t;
    }();
    return tables;
}

inline long double Scale(long double v, long long k) {
    const Tables& t = PowerTables();
    if (k == 0) {
        return v;
    }
    if (k > 0) {
        v = v * t.units[k % 32];
        if ((k / 32) % 16 != 0) {
            v = v * t.middle[(k / 32) % 16];
        }
        if (k / 512 != 0) {
            v = v * t.high[k / 512];
        }
        return v;
    }
    const long long n = -k;
    if (n >= 5120) {
        return 0;
    }
    v = v / t.units[n % 32];
    if ((n / 32) % 16 != 0) {
        v = v / t.middle[(n / 32) % 16];
    }
    if (n / 512 != 0) {
        v = v / t.high[n / 512];
    }
    return v;
}

inline long long FloorDivide(long long a, long long b) {
    long long q = a / b;
    if (a % b != 0 && (a < 0) != (b < 0)) {
        --q;
    }
    return q;
}

inline std::string Format(double x, char separator) {
    if (x == 0) {
        return "0";
    }
    if (std::isnan(x)) {
        return "NAN";
    }
    if (std::isinf(x)) {
        return x > 0 ? "INF" : "-INF";
    }
    const long double wide = x;
    const long long e2 = std::ilogb(x);
    long long e = FloorDivide(e2 * 19728, 65536) + 1;
    long double y = std::nearbyint(Scale(std::fabs(wide), 18 - e));
    if (y >= static_cast<long double>(1000000000000000000ULL)) {
        y = y / 10;
        e = e + 1;
    }
    y = std::nearbyint(y);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%018llu", static_cast<unsigned long long>(y));
    std::string d(buffer);

    const bool roundUp = d[15] >= '5';
    d.resize(15);
    if (roundUp) {
        for (int i = 14;; --i) {
            if (i < 0) {
                d.assign(1, '1');
                e = e + 1;
                break;
            }
            if (d[i] == '9') {
                d.erase(static_cast<std::size_t>(i)); // it became 10: dropped, 1 carried
            } else {
                ++d[i];
                break;
            }
        }
    } else {
        while (d.back() == '0') {
            d.pop_back();
        }
    }

    std::string text = x < 0 ? "-" : "";
    const long long length = static_cast<long long>(d.size());
    if (e > 15 || e < -3) {
        text += d[0];
        if (length > 1) {
            text += separator;
            text += d.substr(1);
        }
        text += 'E';
        if (e - 1 < 0) {
            text += '-';
        }
        text += std::to_string(std::llabs(e - 1));
    } else if (e >= 1) {
        for (long long i = 0; i < e; ++i) {
            text += i < length ? d[i] : '0';
        }
        if (length > e) {
            text += separator;
            text += d.substr(static_cast<std::size_t>(e));
        }
    } else {
        text += '0';
        text += separator;
        text += std::string(static_cast<std::size_t>(-e), '0');
        text += d;
    }
    return text;
}

enum class Outcome { Value, ConvertError, OverflowError };

struct Reading {
    Outcome outcome;
    double value;
};

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Runs in its own floating-point environment (faults held, flags cleared, to nearest) and
/// restores the caller's.
inline Reading Parse(const std::string& text, char separator) {
    std::fenv_t saved;
    std::feholdexcept(&saved);
    std::fesetround(FE_TONEAREST);
    const auto finish = [&saved](Outcome outcome, double value) {
        std::fesetenv(&saved);
        return Reading{outcome, value};
    };

    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ') {
        ++i;
    }
    const char sign = i < size ? text[i] : '\0';
    if (sign == '+' || sign == '-') {
        ++i;
    }
    const std::size_t mark = i;
    long double acc = 0;
    while (i < size && IsDigit(text[i])) {
        acc = acc * 10;
        acc = acc + (text[i] - '0');
        ++i;
    }
    long long f = 0;
    if (i < size && text[i] == separator) {
        ++i;
        while (i < size && IsDigit(text[i])) {
            acc = acc * 10;
            acc = acc + (text[i] - '0');
            ++i;
            ++f;
        }
    }
    if (i == mark) {
        return finish(Outcome::ConvertError, 0);
    }
    long long n = 0;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        char exponentSign = '\0';
        if (i < size && (text[i] == '+' || text[i] == '-')) {
            exponentSign = text[i];
            ++i;
        }
        while (i < size && IsDigit(text[i])) {
            n = n * 10 + (text[i] - '0');
            ++i;
            if (n >= 500) {
                break;
            }
        }
        if (exponentSign == '-') {
            n = -n;
        }
    }
    while (i < size && text[i] == ' ') {
        ++i;
    }
    if (i != size) {
        return finish(Outcome::ConvertError, 0);
    }
    // The volatile accesses keep the arithmetic on its side of the flag tests: the compiler
    // does not know that the tests read what the arithmetic sets.
    volatile long double scaled = Scale(acc, n - f);
    if (std::fetestexcept(FE_OVERFLOW | FE_INVALID) != 0) {
        return finish(Outcome::ConvertError, 0);
    }
    long double v = scaled;
    if (sign == '-') {
        v = -v; // exact: no fault possible
    }
    volatile double stored = static_cast<double>(v);
    if (std::fetestexcept(FE_OVERFLOW) != 0) {
        return finish(Outcome::OverflowError, 0);
    }
    return finish(Outcome::Value, stored);
}

} // namespace velomat::testing::literal
