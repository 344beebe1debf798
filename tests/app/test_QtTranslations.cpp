// Qt's own texts follow the desktop's language: a message box's OK and a file dialog's
// buttons in Chinese for a Chinese locale, in English otherwise.

#include "app/QtTranslations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace velomat {
namespace {

// The box is built but never shown; its Ok text comes from whatever translator is installed at the
// moment it is built.
QString OkText() {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("t"), QStringLiteral("m"),
                    QMessageBox::Ok);
    return box.button(QMessageBox::Ok)->text();
}

/// The texts of the buttons of a (Qt's own) open dialog.
QStringList OpenDialogButtons() {
    // Without DontUseNativeDialog the buttons might not be Qt widgets carrying Qt's texts; if no
    // QDialogButtonBox child is found, the list comes back empty.
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList texts;
    auto* box = dialog.findChild<QDialogButtonBox*>();
    if (box != nullptr)
        for (QAbstractButton* button : box->buttons())
            texts.append(button->text());
    return texts;
}

TEST(QtTranslations, ChineseLocaleGivesChineseButtons) {
    // The translations are installed for as long as texts lives; Installed() is false when Qt's
    // Chinese files cannot be loaded, and the ASSERT then stops the test.
    const QtTranslations texts(QLocale(QLocale::Chinese, QLocale::China));
    ASSERT_TRUE(texts.Installed()) << "Qt's Chinese translations are missing";
    EXPECT_EQ(OkText(), QStringLiteral("确定"));
    const QStringList buttons = OpenDialogButtons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_TRUE(buttons.join(QLatin1Char(' ')).contains(QStringLiteral("打开")))
        << buttons.join(' ').toStdString();
    EXPECT_TRUE(buttons.join(QLatin1Char(' ')).contains(QStringLiteral("取消")))
        << buttons.join(' ').toStdString();
}

TEST(QtTranslations, EnglishAndCLocalesKeepQtsEnglish) {
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const QtTranslations texts(locale);
        // The '&' is removed because the English OK may carry a mnemonic ampersand.
        EXPECT_EQ(OkText().remove(QLatin1Char('&')), QStringLiteral("OK"));
        EXPECT_TRUE(OpenDialogButtons().join(QLatin1Char(' ')).contains(QStringLiteral("Open")));
    }
}

// Leaving the block destroys texts, which must remove its translator, so a box built afterwards
// shows the English OK again.
TEST(QtTranslations, GoingAwayPutsEnglishBack) {
    {
        const QtTranslations texts(QLocale(QLocale::Chinese, QLocale::China));
        ASSERT_EQ(OkText(), QStringLiteral("确定"));
    }
    EXPECT_EQ(OkText().remove(QLatin1Char('&')), QStringLiteral("OK"));
}

} // namespace
} // namespace velomat
