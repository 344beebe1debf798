// The main window as it opens: start state, geometry of the controls, the fixed window, the
// status bar, the menu tree and the fonts that let every Chinese caption show.
#include "test_MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>

namespace velomat::testing {
namespace {

// Only opens the window; each test checks the state as it is at start-up.
class MainWindowAtStart : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        Open();
    }
};

TEST_F(MainWindowAtStart, ShowsTheBatchPageAndZerosEverywhere) {
    EXPECT_EQ(Window().objectName(), QStringLiteral("FrmMain"));
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Velomat2023运动学计算器2023"));
    // The window opens on the batch page, TabSheet2, not on the first tab.
    EXPECT_EQ(Window().PageControl1->currentWidget(), Find<QWidget>(QStringLiteral("TabSheet2")));
    for (const QString& name : BoxNames())
        EXPECT_EQ(Box(name)->text(), QStringLiteral("0")) << name.toStdString();
    EXPECT_TRUE(Find<QCheckBox>(QStringLiteral("ChkAutoClear"))->isChecked());
    EXPECT_EQ(Find<QPlainTextEdit>(QStringLiteral("Memo"))->toPlainText(),
              QStringLiteral("就绪Ready"));
    auto* progress = Find<QProgressBar>(QStringLiteral("Prg"));
    EXPECT_EQ(progress->minimum(), 0);
    EXPECT_EQ(progress->maximum(), 100);
    EXPECT_EQ(progress->value(), 0);
}

TEST_F(MainWindowAtStart, ShowsTheTabAndGroupCaptions) {
    EXPECT_EQ(Window().PageControl1->tabText(0), QStringLiteral("单个计算Single Computer"));
    EXPECT_EQ(Window().PageControl1->tabText(1), QStringLiteral("批计算Batch Computer"));
    EXPECT_EQ(Window().PageControl1->widget(0), Find<QWidget>(QStringLiteral("TabSheet1")));
    EXPECT_EQ(Find<QGroupBox>(QStringLiteral("GroupBox1"))->title(),
              QStringLiteral("计算区Computer Aera"));
    EXPECT_EQ(Find<QGroupBox>(QStringLiteral("GroupBox2"))->title(),
              QStringLiteral("批计算区Batch Computer Area"));
    EXPECT_EQ(Find<QLabel>(QStringLiteral("Label1"))->text(),
              QStringLiteral("可以用上一页的例子试算。"));
    EXPECT_EQ(Find<QLabel>(QStringLiteral("Label2"))->text(),
              QStringLiteral("Can use pre page Sample to compute"));
}

// One control's expected rectangle, looked up by object name.
struct Placement {
    const char* name;
    QRect geometry; // in the parent's client area
};

TEST_F(MainWindowAtStart, PutsEveryControlAtItsPlace) {
    // Boxes and their buttons share a row, 56 px apart: EditS0 and BtnComputerS0 at y 56, EditV0
    // and BtnComputerV0 at 112, and so on. The batch page reuses the same top-left points for its
    // own boxes.
    const Placement placements[] = {
        {"PageControl1", {0, 0, 801, 481}},
        {"StatusBar1", {0, 485, 805, 19}},
        {"GroupBox1", {0, 2, 793, 441}},
        {"GroupBox2", {0, 0, 793, 449}},
        {"EditS0", {8, 56, 241, 23}},
        {"BtnComputerS0", {256, 56, 529, 25}},
        {"EditV0", {8, 112, 241, 23}},
        {"BtnComputerV0", {256, 112, 529, 25}},
        {"EditA", {8, 168, 241, 23}},
        {"BtnComputerA", {256, 168, 529, 25}},
        {"EditT", {8, 224, 241, 23}},
        {"BtnComputerT", {256, 224, 529, 25}},
        {"EditVt", {8, 280, 241, 23}},
        {"BtnComputerVtSt", {256, 280, 529, 25}},
        {"EditSt", {8, 336, 241, 23}},
        {"BitBtnSample", {8, 368, 241, 25}},
        {"EditT1", {8, 56, 257, 23}},
        {"EditT2", {8, 112, 257, 23}},
        {"EditDeltaT", {8, 168, 257, 23}},
        {"ChkAutoClear", {8, 200, 257, 17}},
        {"BtnComputeResult", {8, 232, 257, 25}},
        {"Prg", {8, 272, 257, 17}},
        {"BtnStop", {8, 296, 257, 25}},
        {"BtnClear", {8, 384, 75, 25}},
        {"BtnSave", {96, 384, 75, 25}},
        {"BtnLoad", {184, 384, 75, 25}},
        {"Memo", {280, 56, 505, 377}},
    };
    for (const Placement& p : placements)
        EXPECT_EQ(Find<QWidget>(QString::fromLatin1(p.name))->geometry(), p.geometry) << p.name;
}

TEST_F(MainWindowAtStart, EachPageHoldsItsGroupBoxWhole) {
    for (const auto& [page, name] : {std::pair{0, "GroupBox1"}, std::pair{1, "GroupBox2"}}) {
        // Each page is brought to the front by its tab before its sheet's rect is compared with
        // its group box's geometry.
        ASSERT_NO_FATAL_FAILURE(SelectPage(page));
        auto* box = Find<QWidget>(QString::fromLatin1(name));
        const QWidget* sheet = box->parentWidget();
        EXPECT_TRUE(sheet->rect().contains(box->geometry()))
            << name << " " << sheet->width() << "x" << sheet->height();
    }
    const QRect tabs = Window().PageControl1->tabBar()->geometry();
    // The tab bar must be at least one line of the tab font high, or the captions would be
    // clipped.
    EXPECT_GE(tabs.height(), QFontMetrics(Window().PageControl1->font()).height())
        << "the captions still fit the tabs";
}

TEST_F(MainWindowAtStart, SizesLabelsToTheirCaptionsAtTheirPlaces) {
    // Each label sits 24 px above its box; for example, LblS0 at y 32 sits over EditS0 at y 56.
    const std::pair<const char*, QPoint> labels[] = {
        {"LblS0", {8, 32}},   {"LblV0", {8, 88}},   {"LblA", {8, 144}},
        {"LblT", {8, 200}},   {"LblVt", {8, 256}},  {"LblSt", {8, 312}},
        {"LblT1", {8, 32}},   {"LblT2", {8, 88}},   {"LblDeltaT", {8, 144}},
        {"Label1", {8, 336}}, {"Label2", {8, 360}}, {"LblResult", {280, 32}},
    };
    for (const auto& [name, topLeft] : labels) {
        auto* label = Find<QLabel>(QString::fromLatin1(name));
        EXPECT_EQ(label->pos(), topLeft) << name;
        // Size equal to sizeHint means the label is sized to its caption; NoFocus keeps labels out
        // of the Tab walk.
        EXPECT_EQ(label->size(), label->sizeHint()) << name;
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << name;
    }
}

TEST_F(MainWindowAtStart, HasAFixedClientAreaBelowTheMenuBar) {
    const QWidget* client = Window().centralWidget();
    const int menuHeight = Window().MainMnu->height();
    // The client area starts right under the menu bar at 805 by 504, so the window's height is 504
    // plus the menu's height.
    EXPECT_EQ(client->geometry(), QRect(0, menuHeight, 805, 504));
    EXPECT_EQ(Window().size(), QSize(805, 504 + menuHeight));
    // Equal minimum and maximum sizes fix the window, so the resize to 1000 by 700 below must
    // leave it as it was.
    EXPECT_EQ(Window().minimumSize(), Window().maximumSize());

    Window().resize(1000, 700);
    QApplication::processEvents();
    EXPECT_EQ(Window().size(), QSize(805, 504 + menuHeight));
}

TEST_F(MainWindowAtStart, CanBeMinimizedAndClosedButNotMaximized) {
    const Qt::WindowFlags flags = Window().windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
}

TEST_F(MainWindowAtStart, IsCentredOnTheScreen) {
    const QRect screen = Window().screen()->availableGeometry();
    const QPoint offset = Window().frameGeometry().center() - screen.center();
    // Up to 2 px of offset in total is allowed, to absorb the rounding that halving odd sizes
    // brings.
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}

TEST_F(MainWindowAtStart, ShowsReadyInTheFirstOfTwoStatusPanels) {
    auto* first = Find<QLabel>(QStringLiteral("StatusPanel0"));
    auto* second = Find<QLabel>(QStringLiteral("StatusPanel1"));
    EXPECT_EQ(first->text(), QStringLiteral("就绪"));
    EXPECT_EQ(first->width(), 150);
    EXPECT_FALSE(second->text().isEmpty());
    // The last panel reaches the right end of the bar.
    auto* bar = Find<QStatusBar>(QStringLiteral("StatusBar1"));
    // The right edge of the second panel must lie within 16 px of the bar's right end.
    EXPECT_GE(second->mapTo(bar, QPoint(second->width(), 0)).x(), bar->width() - 16);
    EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus);
}

// A menu item's object name, its caption with & before the access letter, and the object name of
// the menu that holds it.
struct MenuItem {
    const char* name;
    const char16_t* caption;
    const char* menu;
};

TEST_F(MainWindowAtStart, HasTheMenuTree) {
    const QList<QAction*> bar = Window().MainMnu->actions();
    // Exactly three top-level entries, each with a submenu, in the order File, Set, Help.
    ASSERT_EQ(bar.size(), 3);
    const std::pair<const char*, const char16_t*> menus[] = {
        {"MnuFile", u"文件&File"}, {"MnuSet", u"设置&Set"}, {"MnuHelp", u"帮助&Help"}};
    for (int i = 0; i < 3; ++i) {
        QMenu* menu = bar[i]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QString::fromLatin1(menus[i].first));
        EXPECT_EQ(menu->title(), QString::fromUtf16(menus[i].second));
    }
    const MenuItem items[] = {
        {"MnuExit", u"退出本软件&Exit", "MnuFile"},
        {"MnuChinese", u"中文界面&Chinese", "MnuSet"},
        {"MnuEnglish", u"英文界面&English", "MnuSet"},
        {"MnuContent", u"帮助主题&Content", "MnuHelp"},
        {"MnuWeb", u"访问本软件网站&Web", "MnuHelp"},
        {"MnuPhone", u"手机访问本软件网站&Phone", "MnuHelp"},
        {"N1", u"", "MnuHelp"},
        {"MnuAbout", u"关于本软件&About", "MnuHelp"},
    };
    QStringList order;
    for (const MenuItem& item : items) {
        auto* menu = Find<QMenu>(QString::fromLatin1(item.menu));
        auto* action = Find<QAction>(QString::fromLatin1(item.name));
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(menu->actions().contains(action)) << item.name;
        EXPECT_EQ(action->text(), QString::fromUtf16(item.caption)) << item.name;
        EXPECT_TRUE(action->shortcut().isEmpty()) << item.name;
        EXPECT_TRUE(action->icon().isNull()) << item.name;
        EXPECT_FALSE(action->isChecked()) << item.name;
    }
    EXPECT_TRUE(Find<QAction>(QStringLiteral("N1"))->isSeparator());
    const QList<QAction*> help = Find<QMenu>(QStringLiteral("MnuHelp"))->actions();
    ASSERT_EQ(help.size(), 5);
    // The separator is the fourth of the five Help entries, just before About.
    EXPECT_EQ(help[3]->objectName(), QStringLiteral("N1"));
}

TEST_F(MainWindowAtStart, UsesSongFaceOfFifteenPixelsThatCoversEveryChineseCaption) {
    const QFont font = Window().font();
    EXPECT_EQ(font.family(), QStringLiteral("宋体"));
    EXPECT_EQ(font.pixelSize(), 15);
    // QFontInfo gives the family the font actually resolved to, which may differ from the
    // requested one; that family must cover Simplified Chinese.
    const QFontInfo shown(font);
    EXPECT_TRUE(
        QFontDatabase::writingSystems(shown.family()).contains(QFontDatabase::SimplifiedChinese))
        << shown.family().toStdString();
    // A Song (serif) face where one is installed, as "宋体" is one.
    if (QFontDatabase::hasFamily(QStringLiteral("Noto Serif CJK SC"))) {
        EXPECT_EQ(shown.family(), QStringLiteral("Noto Serif CJK SC"));
    }

    // Every caption in the window's font: labels, buttons, the check box, group boxes, tabs.
    QStringList captions;
    // Status panels are left out of the caption check, because they use the status bar's own font.
    for (auto* label : Window().findChildren<QLabel*>())
        if (!label->objectName().startsWith(QStringLiteral("StatusPanel")))
            captions << label->text();
    for (auto* button : Window().findChildren<QAbstractButton*>())
        captions << button->text();
    for (auto* group : Window().findChildren<QGroupBox*>())
        captions << group->title();
    captions << Window().PageControl1->tabText(0) << Window().PageControl1->tabText(1);
    const QFontMetrics metrics(font);
    // Each character of each caption must have a glyph in the window's font, or it would show as a
    // blank box.
    for (const QString& caption : captions)
        for (const QChar c : caption)
            EXPECT_TRUE(metrics.inFont(c)) << caption.toStdString();
}

TEST_F(MainWindowAtStart, GivesTheResultAreaItsOwnFontAndTheStatusBarTheDesktops) {
    auto* memo = Find<QPlainTextEdit>(QStringLiteral("Memo"));
    EXPECT_EQ(memo->font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(memo->font().pixelSize(), 15);
    EXPECT_NE(Find<QStatusBar>(QStringLiteral("StatusBar1"))->font().family(),
              QStringLiteral("宋体"));
    // The status bar and the menu bar keep the desktop's font rather than the window's face.
    EXPECT_NE(Window().MainMnu->font().family(), QStringLiteral("宋体"));
}

TEST_F(MainWindowAtStart, HasAnEditableWrappingResultArea) {
    auto* memo = Find<QPlainTextEdit>(QStringLiteral("Memo"));
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    // A long line wraps instead of scrolling sideways.
    memo->setPlainText(QString(2000, QLatin1Char('x')).replace(7, 1, QLatin1Char(' ')));
    QApplication::processEvents();
    EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
}

TEST_F(MainWindowAtStart, GivesTheThreeFileButtonsTheirPictures) {
    for (const char* name : {"BtnClear", "BtnSave", "BtnLoad"}) {
        auto* button = Find<QPushButton>(QString::fromLatin1(name));
        EXPECT_FALSE(button->icon().isNull()) << name;
        // All three buttons share the 16 by 15 icon size; BtnStop has no picture.
        EXPECT_EQ(button->iconSize(), QSize(16, 15)) << name;
    }
    EXPECT_TRUE(Find<QPushButton>(QStringLiteral("BtnStop"))->icon().isNull());
    EXPECT_FALSE(Window().windowIcon().isNull());
}

TEST_F(MainWindowAtStart, ClearsTheResultAreaWithTheClearButton) {
    // The handler is the result area's; that the click reaches it is the window's wiring.
    Click(QStringLiteral("BtnClear"));
    // At start the area reads "就绪Ready", so an empty text shows the click reached the clear
    // handler.
    EXPECT_TRUE(Find<QPlainTextEdit>(QStringLiteral("Memo"))->toPlainText().isEmpty());
}

TEST_F(MainWindowAtStart, RunsTheSetMenuHandlerWhenTheMenuOpens) {
    auto* chinese = Find<QAction>(QStringLiteral("MnuChinese"));
    ASSERT_FALSE(chinese->isChecked());
    // The signal is emitted without showing the menu, so only the handler's effect is seen: it
    // checks MnuChinese.
    emit Find<QMenu>(QStringLiteral("MnuSet"))->aboutToShow();
    EXPECT_TRUE(chinese->isChecked());
}

TEST(MainWindowBeforeShowing, HoldsTheDesignTextsThatTheFirstShowingReplaces) {
    // A plain test with no fixture and no overridden executable path: it only compares the box
    // texts before and after the first show.
    TFrmMain window;
    for (const QString& name : BoxNames())
        EXPECT_EQ(window.findChild<QLineEdit*>(name)->text(), name);
    window.show();
    for (const QString& name : BoxNames())
        EXPECT_EQ(window.findChild<QLineEdit*>(name)->text(), QStringLiteral("0"));
}

TEST_F(MainWindow, OpensWithTheEnglishCaptionsWhenTheSettingsSaySo) {
    // The file sits beside the executable the fixture placed in home_, and it is written before
    // Open, so the window reads bChinese=0 when it is created.
    QFile ini(home_.filePath(QStringLiteral("velomat.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Setting]\r\nbChinese=0\r\n");
    ini.close();
    Open();
    EXPECT_EQ(Find<QPushButton>(QStringLiteral("BtnComputerS0"))->text(),
              QStringLiteral("use V0/Vt/St/A compute S0"));
    // Captions no table sets keep their bilingual design texts.
    EXPECT_EQ(Find<QPushButton>(QStringLiteral("BitBtnSample"))->text(),
              QStringLiteral("例子数据Sample"));
    // The first status panel keeps its caption, and every box still starts at "0", as in the
    // Chinese interface.
    EXPECT_EQ(Find<QLabel>(QStringLiteral("StatusPanel0"))->text(), QStringLiteral("就绪"));
    for (const QString& name : BoxNames())
        EXPECT_EQ(Box(name)->text(), QStringLiteral("0")) << name.toStdString();
}

} // namespace
} // namespace velomat::testing
