// Which interface language each stored value of key "bChinese" gives, through the value
// conversion alone and through the settings object reading a real file.
#include "settings/ExecutablePath.h"
#include "settings/IniValue.h"
#include "settings/Uinidatas.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velomat {
namespace {

// One stored text for the key and whether it must select the Chinese interface.
struct StoredValue {
    const char* name;
    const char* text;
    bool chinese;
};

// Only a text that converts to a 32-bit integer equal to zero selects English; a non-zero value or
// a failed conversion selects Chinese. The forms that convert here are an optional sign before
// decimal digits, and hex digits after "$", "x", "0x" or "0X"; "2147483648" and "$100000000" lie
// outside the 32-bit range and so fail.
const StoredValue kStoredValues[] = {
    // Zero in any of its forms: English.
    {"Zero", "0", false},
    {"DoubleZero", "00", false},
    {"MinusZero", "-0", false},
    {"PlusZero", "+0", false},
    {"DollarZero", "$0", false},
    {"XZero", "x0", false},
    {"ZeroXZero", "0x0", false},
    {"ZeroBigXDoubleZero", "0X00", false},
    // Not zero: Chinese.
    {"One", "1", true},
    {"Two", "2", true},
    {"MinusOne", "-1", true},
    {"DollarOne", "$1", true},
    {"ZeroXOne", "0x1", true},
    {"XOne", "x1", true},
    {"EightHexF", "$FFFFFFFF", true},
    {"Int32Min", "-2147483648", true},
    // Does not convert: Chinese.
    {"Empty", "", true},
    {"WordTrue", "true", true},
    {"WordFalse", "false", true},
    {"Letters", "abc", true},
    {"DecimalPointZero", "0.0", true},
    {"DecimalPointOne", "1.0", true},
    {"ZeroXWithoutDigits", "0x", true},
    {"DollarWithoutDigits", "$", true},
    {"MinusAlone", "-", true},
    {"PlusAlone", "+", true},
    {"SignBeforeMarker", "-$1", true},
    {"Int32MaxPlusOne", "2147483648", true},
    {"NineHexDigits", "$100000000", true},
};

class StoredValueTest : public ::testing::TestWithParam<StoredValue> {};

TEST_P(StoredValueTest, ConversionGivesTheLanguage) {
    const StoredValue& v = GetParam();
    const std::optional<std::int32_t> value = ConvertIniInteger(v.text);
    // This is the choice the second test expects from the settings object: "0x0" gives 0 and
    // English, "abc" gives no value and Chinese.
    const bool chinese = !value.has_value() || *value != 0;
    EXPECT_EQ(chinese, v.chinese);
}

TEST_P(StoredValueTest, SettingsFileGivesTheLanguageAndIsRewrittenExactly) {
    const StoredValue& v = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // With the executable at dir/velomat, the settings file the object uses is dir/velomat.ini,
    // the file written below.
    OverrideExecutablePath(dir.filePath(QStringLiteral("velomat")));
    const QString ini = dir.filePath(QStringLiteral("velomat.ini"));
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[Setting]\nbChinese=") + v.text + "\n");
    }
    {
        // The object lives only in this block, so whatever it writes as it ends is on disk before
        // the file is read back.
        TIniDatas settings;
        EXPECT_EQ(settings.bChinese, v.chinese);
    }
    // Whatever the key held, a normal end leaves exactly "0" or "1" there.
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), v.chinese ? QByteArray("[Setting]\nbChinese=1\n")
                                        : QByteArray("[Setting]\nbChinese=0\n"));
}

INSTANTIATE_TEST_SUITE_P(Values, StoredValueTest, ::testing::ValuesIn(kStoredValues),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velomat
