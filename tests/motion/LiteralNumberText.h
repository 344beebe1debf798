#pragma once
// A second, deliberately literal implementation of the number text, for comparison with the
// program's fast one: every step written as the rules state it, nothing shared with the
// program but the rules.
//   - the powers of ten come from exact big integers (BigNatural), not from the program's
//     tables;
//   - the reader accumulates each digit in extended (acc * 10, then + d) and finds its faults
//     by testing every intermediate for infinity and by the fault of Store;
//   - the writer rounds to a whole number by comparing the fraction with one half, prints the
//     18 digits with snprintf and cuts them as characters, carrying digit by digit.
// It is slow and meant only for tests.

#include "BigNatural.h"
#include "motion/Arithmetic.h"
#include "motion/Errors.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <string>

namespace velomat::testing::literal {

struct Tables {
    Ext units[32];
    Ext middle[16];
    Ext high[10];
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

inline Ext Scale(Ext v, long long k) {
    const Tables& t = PowerTables();
    if (k == 0) {
        return v;
    }
    if (k > 0) {
        v = Mul(v, t.units[k % 32]);
        if ((k / 32) % 16 != 0) {
            v = Mul(v, t.middle[(k / 32) % 16]);
        }
        if (k / 512 != 0) {
            v = Mul(v, t.high[k / 512]);
        }
        return v;
    }
    const long long n = -k;
    if (n >= 5120) {
        return Ext{};
    }
    v = Div(v, t.units[n % 32]);
    if ((n / 32) % 16 != 0) {
        v = Div(v, t.middle[(n / 32) % 16]);
    }
    if (n / 512 != 0) {
        v = Div(v, t.high[n / 512]);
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

/// The whole number nearest to 0 <= y < 2^63, ties to even.
inline Ext NearestWhole(Ext y) {
    const Ext half = ExtFromParts(1, -1);
    const Ext below = Floor(y);
    const Ext fraction = Sub(y, below);
    const bool odd = Mul(Floor(Mul(below, half)), WidenWhole(2)) != below;
    const bool up = fraction > half || (fraction == half && odd);
    return up ? Add(below, WidenWhole(1)) : below;
}

/// A whole number 0 <= y < 2^64 as an integer, in two halves of 32 bits that each are exact
/// as doubles.
inline unsigned long long WholeValue(Ext y) {
    const Ext split = WidenWhole(std::uint64_t{1} << 32);
    const Ext high = Floor(Div(y, split));
    const Ext low = Sub(y, Mul(high, split));
    return (static_cast<unsigned long long>(Store(high)) << 32) +
           static_cast<unsigned long long>(Store(low));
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
    const Ext wide = Widen(x);
    const long long e2 = std::ilogb(x);
    long long e = FloorDivide(e2 * 19728, 65536) + 1;
    Ext y = NearestWhole(Scale(Abs(wide), 18 - e));
    if (y >= WidenWhole(1000000000000000000ULL)) {
        y = Div(y, WidenWhole(10));
        e = e + 1;
    }
    y = NearestWhole(y);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%018llu", WholeValue(y));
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

/// Runs in its own floating-point environment (faults held, to nearest, as the hardware's
/// extended arithmetic needs) and restores the caller's.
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
    const Ext ten = WidenWhole(10);
    Ext acc{};
    bool accFinite = true;
    while (i < size && IsDigit(text[i])) {
        acc = Mul(acc, ten);
        acc = Add(acc, WidenWhole(static_cast<unsigned>(text[i] - '0')));
        accFinite = accFinite && IsFinite(acc);
        ++i;
    }
    long long f = 0;
    if (i < size && text[i] == separator) {
        ++i;
        while (i < size && IsDigit(text[i])) {
            acc = Mul(acc, ten);
            acc = Add(acc, WidenWhole(static_cast<unsigned>(text[i] - '0')));
            accFinite = accFinite && IsFinite(acc);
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
    Ext v = Scale(acc, n - f);
    if (!accFinite || !IsFinite(v)) {
        return finish(Outcome::ConvertError, 0);
    }
    if (sign == '-') {
        v = Negate(v); // exact: no fault possible
    }
    double stored = 0;
    try {
        stored = Store(v);
    } catch (const OverflowError&) {
        return finish(Outcome::OverflowError, 0);
    }
    return finish(Outcome::Value, stored);
}

} // namespace velomat::testing::literal
