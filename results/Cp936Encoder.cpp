#include "results/Cp936Encoder.h"

#include <QStringEncoder>
#include <array>
#include <cstdint>

namespace velomat {
namespace {

// One entry per UTF-16 code unit: 0 = not looked up yet; else bit 31 set, bits 16..17 the
// byte count (0 = not in the code page) and the low 16 bits the bytes, first byte high.
using Entry = std::uint32_t;
constexpr Entry kKnown = 0x80000000u;

Entry LookUp(char16_t unit) {
    // "GBK" is code page 936 as Windows defines it (0x80 is the euro sign). Without a
    // converter for it every character is reported missing and readers see "?". A new
    // converter for every look-up (each character is looked up once): a converter that has
    // met a character outside the code page keeps reporting errors, even after resetState().
    QStringEncoder encoder("GBK");
    if (!encoder.isValid() || (unit >= 0xD800 && unit <= 0xDFFF))
        return kKnown;
    const QChar ch(unit);
    const QByteArray bytes = encoder.encode(QStringView(&ch, 1));
    if (encoder.hasError() || bytes.isEmpty() || bytes.size() > 2)
        return kKnown;
    Entry value = kKnown | (Entry(bytes.size()) << 16);
    for (char b : bytes)
        value = (value & 0xFFFF0000u) | ((value << 8) & 0xFF00u) | static_cast<unsigned char>(b);
    return value;
}

} // namespace

QByteArray Cp936Bytes(char16_t unit) {
    if (unit < 0x80)
        return QByteArray(1, static_cast<char>(unit));
    static std::array<Entry, 0x10000> table{};
    Entry& entry = table[unit];
    if (entry == 0)
        entry = LookUp(unit);
    const int count = static_cast<int>((entry >> 16) & 0x3);
    QByteArray bytes;
    if (count == 2)
        bytes.append(static_cast<char>((entry >> 8) & 0xFF));
    if (count >= 1)
        bytes.append(static_cast<char>(entry & 0xFF));
    return bytes;
}

} // namespace velomat
