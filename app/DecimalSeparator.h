#pragma once
// The decimal separator of the number texts, taken from the user's regional settings.

class QLocale;

namespace velomat {

/// The locale's decimal point when it is exactly one ASCII character that the number texts
/// do not use otherwise (no digit, sign, "e", "E", space or control), else '.'.
/// Example: German gives ',', C gives '.', Arabic (U+066B) gives '.'.
char DecimalSeparatorOf(const QLocale& locale);

/// Reads QLocale::system() by that rule into SetDecimalSeparator(): at start-up and whenever
/// the desktop announces changed regional settings. Texts already shown are not rewritten.
void AdoptSystemDecimalSeparator();

} // namespace velomat
