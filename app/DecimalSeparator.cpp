#include "app/DecimalSeparator.h"

#include "motion/NumberText.h"

#include <QLocale>

namespace velomat {

namespace {

// A separator the number grammar already uses for something else (a digit, a sign, the
// exponent letter, a space) would make texts ambiguous; no real locale has one.
bool Usable(char16_t c) {
    if (c <= 0x20 || c >= 0x7F)
        return false;
    return !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'e' && c != u'E';
}

} // namespace

char DecimalSeparatorOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    if (point.size() == 1 && Usable(point.front().unicode()))
        return static_cast<char>(point.front().unicode());
    return '.';
}

void AdoptSystemDecimalSeparator() {
    SetDecimalSeparator(DecimalSeparatorOf(QLocale::system()));
}

} // namespace velomat
