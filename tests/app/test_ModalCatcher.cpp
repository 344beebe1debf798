// The modal catcher itself: a test that relies on it must be able to trust it.
#include "support/ModalCatcher.h"

#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using velomat::testing::ModalCatcher;

TEST(ModalCatcher, RecordsAndClosesAMessageBox) {
    ModalCatcher catcher;
    const auto result = QMessageBox::warning(nullptr, QStringLiteral("caption"),
                                             QStringLiteral("text"), QMessageBox::Ok);
    EXPECT_EQ(result, QMessageBox::Ok);
    ASSERT_EQ(catcher.Seen().size(), 1u);
    EXPECT_EQ(catcher.Seen()[0].title, QStringLiteral("caption"));
    EXPECT_EQ(catcher.Seen()[0].text, QStringLiteral("text"));
    EXPECT_EQ(catcher.Seen()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(catcher.Seen()[0].buttonCount, 1);
}
