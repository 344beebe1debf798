#pragma once
// Fixture of the main-window tests: a TFrmMain shown as at start-up, its executable (and so
// its settings file) in a temporary folder of its own, and its controls found by objectName.

#include "settings/ExecutablePath.h"
#include "support/ModalCatcher.h"
#include "ui/UMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace velomat::testing {

/// The nine edit boxes in the order the single page and the batch page show them.
inline const QStringList& BoxNames() {
    static const QStringList names = {
        QStringLiteral("EditS0"), QStringLiteral("EditV0"), QStringLiteral("EditA"),
        QStringLiteral("EditT"),  QStringLiteral("EditVt"), QStringLiteral("EditSt"),
        QStringLiteral("EditT1"), QStringLiteral("EditT2"), QStringLiteral("EditDeltaT")};
    return names;
}

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        previousExecutable_ = ExecutablePath();
        OverrideExecutablePath(home_.filePath(QStringLiteral("velomat")));
    }

    void TearDown() override {
        window_.reset();
        OverrideExecutablePath(previousExecutable_);
    }

    /// Creates and shows the window (once per test).
    void Open() {
        window_ = std::make_unique<TFrmMain>();
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    TFrmMain& Window() { return *window_; }

    template <class Control> Control* Find(const QString& name) {
        auto* control = window_->findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    QLineEdit* Box(const QString& name) { return Find<QLineEdit>(name); }

    std::map<QString, QString> BoxTexts() {
        std::map<QString, QString> texts;
        for (const QString& name : BoxNames())
            texts[name] = Box(name)->text();
        return texts;
    }

    /// Brings a page to the front the way the user does: a click on its tab.
    void SelectPage(int index) {
        QTabBar* tabs = window_->PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        ASSERT_EQ(window_->PageControl1->currentIndex(), index);
    }

    void Click(const QString& button) {
        QPushButton* control = Find<QPushButton>(button);
        ASSERT_NE(control, nullptr);
        QTest::mouseClick(control, Qt::LeftButton);
    }

    /// Makes the window the active one, for keyboard tests.
    void Activate() {
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    QTemporaryDir home_;

private:
    QString previousExecutable_;
    std::unique_ptr<TFrmMain> window_;
};

} // namespace velomat::testing
