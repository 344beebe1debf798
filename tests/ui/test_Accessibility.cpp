// What screen readers are told: every box and the result area by the caption of its label,
// in the language in force, and a name for every other control.

#include "test_MainWindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace velomat::testing {
namespace {

// Every test here starts from the main window already opened by SetUp.
class Accessibility : public MainWindow {
protected:
    // Opening comes after the base SetUp, so Window() exists before Open() runs.
    void SetUp() override {
        MainWindow::SetUp();
        Open();
    }

    static QString NameOf(QObject* object) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face != nullptr ? face->text(QAccessible::Name) : QStringLiteral("<none>");
    }

    /// Each box and the result area with the label whose caption names it.
    std::vector<std::pair<QWidget*, QLabel*>> Named() {
        std::vector<std::pair<QWidget*, QLabel*>> pairs;
        // The label name is "Lbl" plus the box name from its fifth character on; for example
        // "EditS0".mid(4) is "S0", giving "LblS0".
        for (const QString& box : BoxNames())
            pairs.emplace_back(Box(box), Find<QLabel>(QStringLiteral("Lbl") + box.mid(4)));
        // The result area has no box prefix to strip, so its label is named directly.
        pairs.emplace_back(Window().Memo, Find<QLabel>(QStringLiteral("LblResult")));
        return pairs;
    }
};

TEST_F(Accessibility, BoxesAndTheResultAreaAreNamedByTheirLabelsInEitherLanguage) {
    // Before any menu is used, the first box already reports its Chinese caption.
    EXPECT_EQ(NameOf(Window().EditS0), QStringLiteral("初始位置S0(m)"));
    // English is applied first and Chinese second, so the names must follow a switch in both
    // directions.
    for (const bool english : {true, false}) {
        (english ? Window().MnuEnglish : Window().MnuChinese)->trigger();
        for (const auto& [control, label] : Named()) {
            // Stops this test on a missing label rather than calling text() through a null
            // pointer.
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(NameOf(control), label->text()) << control->objectName().toStdString();
            // Two empty texts would compare equal, so each caption must also be non-empty.
            EXPECT_FALSE(label->text().isEmpty());
        }
    }
}

TEST_F(Accessibility, EveryButtonBarAndMenuHasAName) {
    for (QAbstractButton* button : Window().findChildren<QAbstractButton*>()) {
        // Buttons hidden within the window are skipped, since screen readers are not offered them.
        if (button->isVisibleTo(&Window())) {
            EXPECT_FALSE(NameOf(button).isEmpty()) << button->objectName().toStdString();
        }
    }
    EXPECT_EQ(NameOf(Window().Prg), QStringLiteral("计算进度Progress"));
    for (QMenu* menu : {Window().MnuFile, Window().MnuSet, Window().MnuHelp}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(face, nullptr);
        // The menu's name is its title without the '&' shortcut markers; for example "&File" would
        // be reported as "File".
        EXPECT_EQ(face->text(QAccessible::Name), QString(menu->title()).remove(QLatin1Char('&')));
        // Equal counts let child(i) be matched with actions()[i] in the loop below.
        ASSERT_EQ(face->childCount(), menu->actions().size());
        for (int i = 0; i < face->childCount(); ++i) {
            // Separators carry no text, so only real items must be named.
            if (!menu->actions()[i]->isSeparator()) {
                EXPECT_FALSE(face->child(i)->text(QAccessible::Name).isEmpty())
                    << menu->actions()[i]->objectName().toStdString();
            }
        }
    }
    QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(Window().Memo);
    ASSERT_NE(memo, nullptr);
    // Beyond its name, the result area must also report a description.
    EXPECT_FALSE(memo->text(QAccessible::Description).isEmpty());
}

} // namespace
} // namespace velomat::testing
