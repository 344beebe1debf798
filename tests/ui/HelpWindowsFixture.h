#pragma once
// Fixture of the Help menu tests: the program's three windows created as at start-up, the
// executable placed in a folder whose name has a space, Chinese characters and dots, and a way
// to tell whether the main window takes input.

#include "settings/ExecutablePath.h"
#include "support/ModalCatcher.h"
#include "ui/Forms.h"
#include "ui/UAboutBox.h"
#include "ui/UMain.h"
#include "ui/UVisitePhone.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace velomat::testing {

class HelpWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        folder_ = temp_.filePath(QStringLiteral("my tools/运动 计算.v2.0"));
        ASSERT_TRUE(QDir().mkpath(folder_));
        previousExecutable_ = ExecutablePath();
        OverrideExecutablePath(folder_ + QStringLiteral("/velomat"));

        // Start-up's order: the main window first, then the two Help windows, all hidden.
        FrmMain = new TFrmMain();
        FrmVisitePhone = new TFrmVisitePhone();
        AboutBox = new TAboutBox();
        FrmMain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FrmMain));

        // A button of our own on top of the main window: whether a click through the window
        // system reaches it tells whether the main window takes input.
        probe_ = new QPushButton(QStringLiteral("probe"), FrmMain);
        probe_->setGeometry(40, 120, 60, 24);
        probe_->show();
        probe_->raise();
        QObject::connect(probe_, &QPushButton::clicked, [this] { ++probeClicks_; });
    }

    void TearDown() override {
        // Shutdown's order: the Help windows go before the main window.
        delete AboutBox;
        AboutBox = nullptr;
        delete FrmVisitePhone;
        FrmVisitePhone = nullptr;
        delete FrmMain;
        FrmMain = nullptr;
        OverrideExecutablePath(previousExecutable_);
    }

    /// Clicks the probe on the main window as the user would; true when the click arrived.
    bool MainTakesClick() {
        const int before = probeClicks_;
        const QPoint centre = probe_->mapTo(FrmMain, probe_->rect().center());
        QTest::mouseClick(FrmMain->windowHandle(), Qt::LeftButton, {}, centre);
        QApplication::processEvents();
        return probeClicks_ > before;
    }

    /// Runs show (which shows a modal window) under a fresh catcher that calls answer with the
    /// modal window; returns what the catcher saw. Fresh, because a catcher answers each widget
    /// only once and the Help windows are shown again and again.
    std::vector<SeenModal> WhileModal(const std::function<void()>& show,
                                      const ModalCatcher::Answer& answer) {
        ModalCatcher catcher(answer);
        show();
        QApplication::processEvents();
        return catcher.Seen();
    }

    QString folder_;

private:
    QTemporaryDir temp_;
    QString previousExecutable_;
    QPointer<QPushButton> probe_;
    int probeClicks_ = 0;
};

} // namespace velomat::testing
