// ErrorBox: the period rule, and the box itself (caption, icon, one button, modality), with
// the input it takes back from the program before it shows and gives back afterwards.
#include "app/ErrorBox.h"
#include "motion/Errors.h"
#include "support/ModalCatcher.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

namespace velomat {
namespace {

using testing::ModalCatcher;

// Every box in this file is expected to carry this caption, whatever error it reports.
const QString kTitle = QStringLiteral("Velomat运动学计算器2023");

// One message and the text ErrorBoxText is expected to give back for it; name becomes the suffix
// of the test's name through the generator lambda, so it may hold only letters, digits and
// underscores.
struct PeriodCase {
    const char* name;
    const char16_t* message;
    const char16_t* shown;
};

// gtest prints a failing parameter with this; printing only the name keeps the two char16_t
// pointers from showing up as bare addresses.
void PrintTo(const PeriodCase& c, std::ostream* out) {
    *out << c.name;
}

class PeriodRule : public ::testing::TestWithParam<PeriodCase> {};

// The cut is at the last UTF-16 unit: 'a' (0x61), '4' (0x34), ':' (0x3A) and '/' (0x2F) lie above
// 0x2E and get a period; '.', '!' (0x21), ')' (0x29), ' ' (0x20), '-' (0x2D), ',' (0x2C) and '\n'
// (0x0A) do not; empty text stays empty.
TEST_P(PeriodRule, AppendsAPeriodOnlyAfterACharacterAbove0x2E) {
    const PeriodCase& c = GetParam();
    EXPECT_EQ(ErrorBoxText(QString::fromUtf16(c.message)), QString::fromUtf16(c.shown));
}

// The emoji case ends in a low surrogate (0xDC00 to 0xDFFF), which is above 0x2E, so a period
// follows a character outside the basic plane just as it follows a letter.
INSTANTIATE_TEST_SUITE_P(
    Messages, PeriodRule,
    ::testing::Values(PeriodCase{"Letter", u"Floating point overflow", u"Floating point overflow."},
                      PeriodCase{"Digit", u"code 42", u"code 42."},
                      PeriodCase{"Slash", u"/tmp/a/", u"/tmp/a/."},
                      PeriodCase{"Colon", u"reason:", u"reason:."},
                      PeriodCase{"Quote", u"'abc' is not a valid floating point value",
                                 u"'abc' is not a valid floating point value."},
                      PeriodCase{"ChineseCharacter", u"无法写入", u"无法写入."},
                      PeriodCase{"CharacterOutsideTheBasicPlane", u"x😀", u"x😀."},
                      PeriodCase{"Period", u"Done.", u"Done."},
                      PeriodCase{"Exclamation", u"Stop!", u"Stop!"},
                      PeriodCase{"Parenthesis", u"(see help)", u"(see help)"},
                      PeriodCase{"Space", u"trailing ", u"trailing "},
                      PeriodCase{"Minus", u"a-", u"a-"}, PeriodCase{"Comma", u"a,", u"a,"},
                      PeriodCase{"LineBreak", u"a\n", u"a\n"}, PeriodCase{"Empty", u"", u""}),
    [](const ::testing::TestParamInfo<PeriodCase>& info) { return std::string(info.param.name); });

// Shows one box for `report` under a catcher; `inspect` sees the live box before it is
// dismissed.
std::vector<testing::SeenModal> Report(const std::function<void()>& report,
                                       const std::function<void(QMessageBox&)>& inspect = {}) {
    // Runs for each modal widget the catcher meets; inspect must see the box before Dismiss, since
    // the box is only live until then.
    ModalCatcher catcher([&inspect](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // qobject_cast gives null for a modal that is no QMessageBox, and such a modal is only
        // dismissed; an empty inspect is skipped.
        if (box != nullptr && inspect)
            inspect(*box);
        ModalCatcher::Dismiss(modal);
    });
    // report() must run while the catcher is alive, and Seen() is read before the catcher goes out
    // of scope at return.
    report();
    return catcher.Seen();
}

TEST(ErrorBox, IsACriticalBoxWithOneOkButtonCaptionedWithTheTitle) {
    // The starting values differ from the expected ones (NonModal vs ApplicationModal, AutoText vs
    // PlainText, no buttons vs Ok), so the test fails if inspect never ran.
    Qt::WindowModality modality = Qt::NonModal;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    const auto seen = Report([] { ErrorBox(QStringLiteral("Floating point division by zero")); },
                             [&](QMessageBox& box) {
                                 modality = box.windowModality();
                                 format = box.textFormat();
                                 buttons = box.standardButtons();
                             });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].className, QStringLiteral("QMessageBox"));
    EXPECT_EQ(seen[0].title, kTitle);
    // The period comes from the period rule, as the message ends in 'o'.
    EXPECT_EQ(seen[0].text, QStringLiteral("Floating point division by zero."));
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[0].buttonCount, 1);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(modality, Qt::ApplicationModal);
    // Plain text means the box shows markup as literal characters, which the next test checks on a
    // real message.
    EXPECT_EQ(format, Qt::PlainText);
}

TEST(ErrorBox, ShowsTextThatLooksLikeMarkupAsItIs) {
    const auto seen = Report([] { ErrorBox(QStringLiteral("<b>x</b>")); });
    ASSERT_EQ(seen.size(), 1u);
    // The message ends in '>' (0x3E), which is above 0x2E, so it gets a period, and the tags stay
    // literal instead of making the text bold.
    EXPECT_EQ(seen[0].text, QStringLiteral("<b>x</b>."));
}

// report calls ErrorBox with one kind of error object; text is the box text expected for it.
struct ErrorCase {
    const char* name;
    std::function<void()> report;
    const char16_t* text;
};

void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class ErrorKinds : public ::testing::TestWithParam<ErrorCase> {};

// The program's own error types show their message with the period rule applied; standard library
// errors such as runtime_error and bad_alloc give an empty text, so their what() never reaches the
// box.
TEST_P(ErrorKinds, ShowTheProgramsOwnMessagesAndNothingOfOtherFailures) {
    const auto seen = Report(GetParam().report);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QString::fromUtf16(GetParam().text));
    EXPECT_EQ(seen[0].title, kTitle);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ErrorKinds,
    ::testing::Values(
        ErrorCase{"ConvertError", [] { ErrorBox(ConvertError("abc")); },
                  u"'abc' is not a valid floating point value."},
        ErrorCase{"ConvertErrorOfChineseText", [] { ErrorBox(ConvertError("二点五")); },
                  u"'二点五' is not a valid floating point value."},
        ErrorCase{"OverflowError", [] { ErrorBox(OverflowError()); }, u"Floating point overflow."},
        ErrorCase{"PlainException", [] { ErrorBox(Exception("Unable to write to /x/y.ini")); },
                  u"Unable to write to /x/y.ini."},
        ErrorCase{"StandardLibraryError", [] { ErrorBox(std::runtime_error("internal detail")); },
                  u""},
        ErrorCase{"OutOfMemoryOfTheLibrary", [] { ErrorBox(std::bad_alloc()); }, u""}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// A window with two edit boxes and a button; the second box has the focus.
class ActiveWindow : public ::testing::Test {
protected:
    // The children are parented to window_ and go away with it; focus is set only after the window
    // is active, and processEvents delivers the focus events before the check.
    void SetUp() override {
        auto* column = new QVBoxLayout(&window_);
        first_ = new QLineEdit(&window_);
        second_ = new QLineEdit(&window_);
        button_ = new QPushButton(QStringLiteral("b"), &window_);
        column->addWidget(first_);
        column->addWidget(second_);
        column->addWidget(button_);
        window_.show();
        window_.activateWindow();
        // A failed ASSERT in SetUp ends the test, since the focus checks would mean nothing in an
        // inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        second_->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), second_);
    }

    QWidget window_;
    QLineEdit* first_ = nullptr;
    QLineEdit* second_ = nullptr;
    QPushButton* button_ = nullptr;
};

// second_ is checked, not just any widget, so focus landing on first_, the first edit box, would
// fail the test.
TEST_F(ActiveWindow, GetsItsFocusBackAfterTheBox) {
    const auto seen = Report([] { ErrorBox(QStringLiteral("x")); });
    ASSERT_EQ(seen.size(), 1u);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &window_);
    EXPECT_EQ(QApplication::focusWidget(), second_);
}

// The grab and the pressed button are set up first; the starting values mirror that held state, so
// an inspect that never ran fails the test.
TEST_F(ActiveWindow, LosesItsMouseGrabAndPressedButtonBeforeTheBoxShows) {
    first_->grabMouse();
    button_->setDown(true);
    ASSERT_EQ(QWidget::mouseGrabber(), first_);
    QWidget* grabberDuringBox = first_;
    bool buttonDownDuringBox = true;
    const auto seen = Report([] { ErrorBox(QStringLiteral("x")); },
                             [&](QMessageBox&) {
                                 grabberDuringBox = QWidget::mouseGrabber();
                                 buttonDownDuringBox = button_->isDown();
                             });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(grabberDuringBox, nullptr);
    EXPECT_FALSE(buttonDownDuringBox);
}

// The box's parent decides where it is placed; here it must be the window that was active when
// ErrorBox was called.
TEST_F(ActiveWindow, IsPlacedOverTheActiveWindow) {
    QWidget* parentOfBox = nullptr;
    Report([] { ErrorBox(QStringLiteral("x")); },
           [&](QMessageBox& box) { parentOfBox = box.parentWidget(); });
    EXPECT_EQ(parentOfBox, &window_);
}

} // namespace
} // namespace velomat
