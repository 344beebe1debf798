// The About window: its layout, its modal showing, and the ways it closes.
#include "HelpWindowsFixture.h"
#include "resources/Resources.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace {

using velomat::AboutBox;
using velomat::FrmMain;
using velomat::TAboutBox;
using velomat::testing::HelpWindows;

using AboutWindow = HelpWindows;

// Searches all descendants of AboutBox, not only its direct children, for a widget of type T with
// this object name; null when none matches.
template <typename T> T* Find(const char* name) {
    return AboutBox->findChild<T*>(QString::fromLatin1(name));
}

TEST_F(AboutWindow, WindowHasItsCaptionSizeAndFont) {
    ASSERT_NE(AboutBox, nullptr);
    EXPECT_EQ(AboutBox->objectName(), QStringLiteral("AboutBox"));
    EXPECT_EQ(AboutBox->windowTitle(), QStringLiteral("关于本软件About"));
    EXPECT_TRUE(AboutBox->isHidden()) << "created hidden";
    EXPECT_EQ(AboutBox->size(), QSize(298, 263));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(AboutBox->minimumSize(), AboutBox->maximumSize());
    EXPECT_EQ(AboutBox->font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(AboutBox->font().pixelSize(), 12);
    EXPECT_FALSE(AboutBox->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

struct LabelCase {
    const char* name;
    const char16_t* text;
    QRect geometry;
};

TEST_F(AboutWindow, PanelHoldsIconNameAndVersion) {
    auto* panel = Find<QFrame>("Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(8, 8, 281, 217));

    auto* icon = Find<QLabel>("ProgramIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->parentWidget(), panel);
    EXPECT_EQ(icon->geometry(), QRect(16, 16, 33, 33));
    EXPECT_TRUE(icon->hasScaledContents()) << "the 32 x 32 icon is stretched to the box";
    ASSERT_FALSE(icon->pixmap().isNull());
    // Pixmaps are compared through their images, which compares them pixel by pixel.
    EXPECT_EQ(icon->pixmap().toImage(), QPixmap(velomat::images::ProgramIcon()).toImage());

    const LabelCase labels[] = {
        {"ProductName", u"Velomat运动学计算器", QRect(64, 16, 181, 13)},
        {"Version", u"版本号Version：2023", QRect(64, 40, 201, 13)},
    };
    for (const LabelCase& c : labels) {
        auto* label = Find<QLabel>(c.name);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->parentWidget(), panel) << c.name;
        EXPECT_EQ(label->text(), QString::fromUtf16(c.text)) << c.name;
        EXPECT_EQ(label->geometry(), c.geometry) << c.name;
    }
}

TEST_F(AboutWindow, NoticeLinesFillThePanelBelowTheVersion) {
    auto* panel = Find<QFrame>("Panel1");
    ASSERT_NE(panel, nullptr);
    int notices = 0;
    // Notice lines are the panel's direct child labels other than the icon, the name and the
    // version.
    for (QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->objectName() == QStringLiteral("ProgramIcon") ||
            label->objectName() == QStringLiteral("ProductName") ||
            label->objectName() == QStringLiteral("Version"))
            continue;
        ++notices;
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_FALSE(label->text().trimmed().isEmpty());
        EXPECT_EQ(label->x(), 8);
        EXPECT_GE(label->y(), 72);
        // With the panel 217 pixels high, the last row a label may reach is 214, which leaves rows
        // 215 and 216 to the two bevels.
        EXPECT_LE(label->geometry().bottom(), panel->height() - 3) << "inside the bevels";
        EXPECT_LE(label->geometry().right(), panel->width() - 3);
        EXPECT_LE(label->sizeHint().width(), label->width()) << "the line is not cut off";
    }
    EXPECT_GE(notices, 2) << "what the program does, and whose it is";
}

TEST_F(AboutWindow, PanelHasALoweredOuterAndARaisedInnerBevel) {
    auto* panel = Find<QFrame>("Panel1");
    ASSERT_NE(panel, nullptr);
    // The panel is grabbed alone, so pixel (0, 0) is its top left corner; the outer bevel runs
    // along row and column 0 and the inner one along row and column 1.
    const QImage look = panel->grab().toImage();
    const QRgb dark = panel->palette().color(QPalette::Dark).rgb();
    const QRgb light = panel->palette().color(QPalette::Light).rgb();
    const int right = look.width() - 1;
    const int bottom = look.height() - 1;
    // A lowered edge is dark at the top left and light at the bottom right; a raised one the
    // other way round.
    EXPECT_EQ(look.pixel(0, 0), dark);
    EXPECT_EQ(look.pixel(right, bottom), light);
    EXPECT_EQ(look.pixel(1, 1), light);
    EXPECT_EQ(look.pixel(right - 1, bottom - 1), dark);
    // Row 60 lies below the version label (rows 40 to 52) and above the first notice line (from
    // row 72), so no child covers it there.
    EXPECT_EQ(look.pixel(look.width() / 2, 60), AboutBox->palette().color(QPalette::Window).rgb())
        << "the colour of its parent inside";
}

TEST_F(AboutWindow, OkButtonIsTheDefaultButton) {
    auto* ok = Find<QPushButton>("OKButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("关闭&OK"));
    EXPECT_EQ(ok->geometry(), QRect(103, 236, 75, 25));
    EXPECT_TRUE(ok->isDefault());
}

// One way of closing the window and the result() it must leave behind.
struct CloseCase {
    const char* name;
    std::function<void(QWidget*)> close;
    QDialog::DialogCode result;
};

class AboutClosing : public HelpWindows, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AboutClosing, EndsTheModalShowingAndOnlyHides) {
    const QPointer<TAboutBox> window = AboutBox;
    // Shown twice to check that the same window object opens again after closing and is answered
    // by a new catcher each time.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        // Both start at values that fail the checks, so an answer that never runs cannot pass.
        bool mainTookClick = true;
        QPoint offCentre(99, 99);
        const auto seen = WhileModal([] { FrmMain->MnuAboutClick(); },
                                     [&](QWidget* modal) {
                                         mainTookClick = MainTakesClick();
                                         const QRect screen = modal->screen()->availableGeometry();
                                         offCentre =
                                             modal->frameGeometry().center() - screen.center();
                                         GetParam().close(modal);
                                     });

        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].objectName, QStringLiteral("AboutBox"));
        EXPECT_EQ(seen[0].title, QStringLiteral("关于本软件About"));
        EXPECT_FALSE(mainTookClick) << "the main window must take no input meanwhile";
        // Centred on its screen: the frame's centre lies within 2 pixels of the centre of the
        // available area, counting both offsets together.
        EXPECT_LE(offCentre.manhattanLength(), 2);
        // Runs any pending deleteLater, so a close that scheduled the window's deletion would show
        // as a null pointer below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(window.isNull()) << "closing must not destroy the window";
        EXPECT_TRUE(window->isHidden());
        EXPECT_EQ(window->result(), GetParam().result);
        // Once the modal showing has ended, the main window takes clicks again.
        EXPECT_TRUE(MainTakesClick());
    }
}

// A key goes to the widget that has focus inside the modal window, as a typed key would, or to the
// window itself when nothing has focus.
void PressKey(QWidget* modal, Qt::Key key) {
    QWidget* target = modal->focusWidget() != nullptr ? modal->focusWidget() : modal;
    QTest::keyClick(target, key);
}

// Enter, Return and the OK button accept; the title bar's close box and Escape reject. In every
// case the window must only be hidden.
const CloseCase kCloseCases[] = {
    {"EnterKey", [](QWidget* m) { PressKey(m, Qt::Key_Enter); }, QDialog::Accepted},
    {"ReturnKey", [](QWidget* m) { PressKey(m, Qt::Key_Return); }, QDialog::Accepted},
    {"OkButton",
     [](QWidget* m) {
         QTest::mouseClick(m->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
     },
     QDialog::Accepted},
    {"CloseBox", [](QWidget* m) { m->close(); }, QDialog::Rejected},
    {"EscapeKey", [](QWidget* m) { PressKey(m, Qt::Key_Escape); }, QDialog::Rejected},
};

INSTANTIATE_TEST_SUITE_P(Ways, AboutClosing, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Switching the interface to English leaves the About texts as they are, since they already carry
// both languages.
TEST_F(AboutWindow, TextsStayTheSameInEnglish) {
    FrmMain->MnuEnglishClick();

    EXPECT_EQ(AboutBox->windowTitle(), QStringLiteral("关于本软件About"));
    ASSERT_NE(Find<QLabel>("Version"), nullptr);
    EXPECT_EQ(Find<QLabel>("Version")->text(), QStringLiteral("版本号Version：2023"));
    ASSERT_NE(Find<QPushButton>("OKButton"), nullptr);
    EXPECT_EQ(Find<QPushButton>("OKButton")->text(), QStringLiteral("关闭&OK"));
}

} // namespace
