// The decimal separator of the number texts comes from the user's regional settings: one
// ASCII character, else ".".
#include "app/DecimalSeparator.h"
#include "motion/NumberText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <gtest/gtest.h>
#include <ostream>

namespace velomat {
namespace {

struct LocaleCase {
    const char* name;
    QLocale locale;
    char separator;
};

void PrintTo(const LocaleCase& c, std::ostream* out) {
    *out << c.name;
}

class LocaleSeparator : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleSeparator, IsTheLocalesOneCharacterPointElseAPeriod) {
    EXPECT_EQ(DecimalSeparatorOf(GetParam().locale), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleSeparator,
    ::testing::Values(LocaleCase{"C", QLocale::c(), '.'},
                      LocaleCase{"UnitedStates", QLocale(QLocale::English, QLocale::UnitedStates),
                                 '.'},
                      LocaleCase{"Germany", QLocale(QLocale::German, QLocale::Germany), ','},
                      LocaleCase{"France", QLocale(QLocale::French, QLocale::France), ','},
                      LocaleCase{"China", QLocale(QLocale::Chinese, QLocale::China), '.'},
                      // U+066B ARABIC DECIMAL SEPARATOR is no ASCII character.
                      LocaleCase{"Egypt", QLocale(QLocale::Arabic, QLocale::Egypt), '.'}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

TEST(LocaleSeparator, EgyptReallyUsesANonAsciiPoint) {
    // Guards the row above: it tests the fallback only while the locale data say so.
    EXPECT_EQ(QLocale(QLocale::Arabic, QLocale::Egypt).decimalPoint(), QStringLiteral("\u066B"));
}

TEST(LocaleSeparator, IsReadAgainWhenTheRegionalSettingsChange) {
    const char system = DecimalSeparatorOf(QLocale::system());
    SetDecimalSeparator(system == ',' ? '.' : ',');
    QEvent changed(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
    EXPECT_EQ(DecimalSeparator(), system);
}

} // namespace
} // namespace velomat
