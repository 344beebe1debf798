/*
 * Turns a locale's decimal point into the number texts' separator, and installs the system
 * locale's separator.
 */
#include "app/DecimalSeparator.h"

#include "motion/DecimalPoint.h"
#include "motion/NumberText.h"

#include <QLocale>

namespace velomat {

char DecimalSeparatorOf(const QLocale& locale) {
    return SeparatorForDecimalPoint(locale.decimalPoint().toStdString());
}

void AdoptSystemDecimalSeparator() {
    SetDecimalSeparator(DecimalSeparatorOf(QLocale::system()));
}

} // namespace velomat
