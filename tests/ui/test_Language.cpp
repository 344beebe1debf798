// The interface language in the real main window: the caption table applied at the first
// showing, the switch from the Set menu, and the check marks of that menu.
#include "settings/ExecutablePath.h"
#include "ui/CaptionTable.h"
#include "ui/UMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace velomat {
namespace {

// Runs the real TFrmMain with the executable path redirected into a temporary folder, so its
// velomat.ini is read from and written to that folder. kCaptions lists the nineteen controls whose
// captions change with the language, in CaptionTable order. Take records a Snapshot of every named
// widget, action and menu, so a language switch can be shown to change those captions and nothing
// else. Store must run before Open, since the window reads the settings when it is built.
// ExpectMarks, together with a mouse or keyboard opening of the Set menu, checks that the language
// check marks are set only when that menu opens, never when an item is chosen.
struct Caption {
    const char* control;
    const char16_t* chinese;
    const char16_t* english;
};

// The switched captions, row by row, as users see them (spelling included).
const Caption kCaptions[] = {
    {"LblS0", u"初始位置S0(m)", u"Init positon S0(m)"},
    {"LblV0", u"初始速度V0(m/s)", u"Init speed V0(m/s)"},
    {"LblA", u"加速度A(m/s^2)", u"Accelate A(m/s^2)"},
    {"LblT", u"运动时间T(s)", u"Final time T(s)"},
    {"LblVt", u"最终速度Vt(m/s)", u"Final speed Vt(m/s)"},
    {"LblSt", u"最终位置St(m)", u"Final positon St(m)"},
    {"LblT1", u"开始计算时间T1(s)", u"Begin time T1(s)"},
    {"LblT2", u"结束计算时间T2(s)", u"End time T2(s)"},
    {"LblDeltaT", u"计算时间间隔DeltaT(s)", u"Per time div DeltaT(s)"},
    {"ChkAutoClear", u"显示前清空显示区", u"Claear Memo Area"},
    {"BtnComputerS0", u"用V0/Vt/St/A计算S0", u"use V0/Vt/St/A compute S0"},
    {"BtnComputerV0", u"用Vt/A/T计算V0", u"use Vt/A/T compute V0"},
    {"BtnComputerA", u"用Vt/V0/T计算A", u"use Vt/V0/T compute A"},
    {"BtnComputerT", u"用Vt/V0/A计算T", u"use Vt/V0/A compute T"},
    {"BtnComputerVtSt", u"用S0/V0/A/T计算Vt和St", u"use S0/V0/A/T compute Vt and St"},
    {"BtnComputeResult", u"计算结果Computer Result", u"Computer Result"},
    {"BtnClear", u"清空", u"Clear"},
    {"BtnSave", u"保存", u"Save"},
    {"BtnLoad", u"装入", u"Load"},
};

// Everything of the window a user can see or a switch could disturb, keyed by object and
// property: captions, box contents, check and progress states, tabs, menus, geometry.
using Snapshot = std::map<std::string, QString>;

// Formats a rectangle as "x,y wxh", for example "10,20 100x30", so geometry compares as text
// inside a Snapshot.
QString Rect(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Keys have the form "object.property"; a later switch must leave every key and value equal except
// the switched captions.
Snapshot Take(TFrmMain& window) {
    Snapshot s;
    s["window.title"] = window.windowTitle();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Unnamed widgets are skipped, as their keys could not be told apart.
        if (w->objectName().isEmpty())
            continue;
        const std::string n = w->objectName().toStdString();
        s[n + ".geometry"] = Rect(w->geometry());
        if (auto* label = qobject_cast<QLabel*>(w))
            s[n + ".text"] = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            s[n + ".text"] = button->text();
            s[n + ".checked"] = button->isChecked() ? QStringLiteral("yes") : QStringLiteral("no");
            // The icon is compared by its cache key, so a replaced icon shows up as a change.
            s[n + ".icon"] = QString::number(button->icon().cacheKey());
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            s[n + ".text"] = edit->text();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
            s[n + ".html"] = memo->document()->toHtml();
        if (auto* box = qobject_cast<QGroupBox*>(w))
            s[n + ".title"] = box->title();
        if (auto* bar = qobject_cast<QProgressBar*>(w))
            s[n + ".progress"] = QStringLiteral("%1/%2").arg(bar->value()).arg(bar->maximum());
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            s[n + ".current"] = QString::number(tabs->currentIndex());
            for (int i = 0; i < tabs->count(); ++i)
                s[n + ".tab" + std::to_string(i)] = tabs->tabText(i);
        }
        if (auto* status = qobject_cast<QStatusBar*>(w))
            s[n + ".message"] = status->currentMessage();
    }
    for (QAction* a : window.findChildren<QAction*>()) {
        if (a->objectName().isEmpty())
            continue;
        const std::string n = a->objectName().toStdString();
        s[n + ".text"] = a->text();
        s[n + ".checked"] = a->isChecked() ? QStringLiteral("yes") : QStringLiteral("no");
    }
    // Menu titles are recorded too, so a switch must leave the menu bar's captions unchanged.
    for (QMenu* m : window.findChildren<QMenu*>())
        s[m->objectName().toStdString() + ".title"] = m->title();
    return s;
}

class Language : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Pointing the executable path into dir_ makes the window keep its settings file there
        // instead of next to the test binary.
        OverrideExecutablePath(dir_.filePath(QStringLiteral("velomat")));
    }
    void TearDown() override {
        // The window is destroyed while the path still points into dir_, before it is reset.
        window_.reset();
        OverrideExecutablePath(QString());
    }

    void Store(const QByteArray& content) {
        QFile file(dir_.filePath(QStringLiteral("velomat.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    TFrmMain& Open() {
        window_ = std::make_unique<TFrmMain>();
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        return *window_;
    }
    // A missing child is reported with its name; the caller still receives the null.
    template <typename T> T* Find(const char* name) const {
        T* found = window_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString TextOf(const char* name) const {
        QWidget* w = Find<QWidget>(name);
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return button->text();
        // A placeholder for controls that are neither labels nor buttons, so a mismatch shows up
        // as readable text.
        return QStringLiteral("<no caption>");
    }
    void ExpectCaptions(bool chinese) const {
        for (const Caption& c : kCaptions)
            EXPECT_EQ(TextOf(c.control), QString::fromUtf16(chinese ? c.chinese : c.english))
                << c.control;
    }
    // Opens the Set menu with a click on the menu bar, as a user would, and closes it again.
    void OpenSetMenuWithMouse() const {
        auto* bar = Find<QMenuBar>("MainMnu");
        auto* menu = Find<QMenu>("MnuSet");
        // Clicks the centre of the Set menu's title on the menu bar, waits for the menu to appear
        // and hides it, so later steps start with no menu open.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        menu->hide();
    }
    void ExpectMarks(bool chinese, bool english) const {
        EXPECT_EQ(Find<QAction>("MnuChinese")->isChecked(), chinese);
        EXPECT_EQ(Find<QAction>("MnuEnglish")->isChecked(), english);
    }

    QTemporaryDir dir_;
    std::unique_ptr<TFrmMain> window_;
};

TEST(CaptionTableData, RowsInOrderWithBothTexts) {
    // The program's caption table must match kCaptions row for row, in the same order and with the
    // same texts.
    ASSERT_EQ(CaptionTable().size(), std::size(kCaptions));
    for (std::size_t i = 0; i < std::size(kCaptions); ++i) {
        const CaptionRow& row = CaptionTable()[i];
        EXPECT_EQ(row.control, QString::fromLatin1(kCaptions[i].control)) << "row " << i + 1;
        EXPECT_EQ(row.chinese, QStringView(kCaptions[i].chinese)) << kCaptions[i].control;
        EXPECT_EQ(row.english, QStringView(kCaptions[i].english)) << kCaptions[i].control;
    }
}

TEST_F(Language, NoSettingsFileOpensInChineseWithTheChineseMark) {
    TFrmMain& window = Open();
    EXPECT_TRUE(window.Settings().bChinese);
    ExpectCaptions(true);
    ExpectMarks(false, false); // the layout gives neither item a mark
    OpenSetMenuWithMouse();
    // Opening the menu once sets the mark to match the Chinese flag.
    ExpectMarks(true, false);
}

TEST_F(Language, StoredZeroOpensInEnglishWithTheEnglishMarkOnly) {
    // A stored bChinese of 0 selects English from the first showing.
    Store("[Setting]\nbChinese=0\n");
    TFrmMain& window = Open();
    EXPECT_FALSE(window.Settings().bChinese);
    ExpectCaptions(false);
    OpenSetMenuWithMouse();
    ExpectMarks(false, true);
}

TEST_F(Language, SwitchChangesTheNineteenCaptionsAndNothingElse) {
    TFrmMain& window = Open();
    // Data a switch must leave alone: typed boxes, the result area, an unticked check box,
    // a progress bar part way, the single page in front.
    Find<QLineEdit>("EditS0")->setText(QStringLiteral("12.5"));
    Find<QLineEdit>("EditDeltaT")->setText(QStringLiteral("abc"));
    Find<QPlainTextEdit>("Memo")->appendPlainText(QStringLiteral("ID:0,T=0,Vt=1,St=1"));
    // ChkAutoClear starts ticked, and this click unticks it, as the next line asserts.
    QTest::mouseClick(Find<QCheckBox>("ChkAutoClear"), Qt::LeftButton);
    ASSERT_FALSE(Find<QCheckBox>("ChkAutoClear")->isChecked());
    Find<QProgressBar>("Prg")->setValue(40);
    Find<QTabWidget>("PageControl1")->setCurrentIndex(0);
    const Snapshot chinese = Take(window);

    Find<QAction>("MnuEnglish")->trigger();
    EXPECT_FALSE(window.Settings().bChinese);
    ExpectCaptions(false);
    const Snapshot english = Take(window);
    // Equal sizes mean the switch created or removed no named object or menu.
    ASSERT_EQ(english.size(), chinese.size());
    for (const auto& [key, value] : chinese) {
        // Keys are split at the first dot into object name and property.
        const std::string control = key.substr(0, key.find('.'));
        const std::string property = key.substr(key.find('.') + 1);
        const bool switched = std::any_of(std::begin(kCaptions), std::end(kCaptions),
                                          [&](const Caption& c) { return control == c.control; });
        const bool label = control.starts_with("Lbl") && control != "LblResult";
        // Switched labels may change their text and size; the other switched controls may change
        // only their text, so a button or check box must keep its geometry.
        if (switched && (property == "text" || (label && property == "geometry")))
            continue; // checked by ExpectCaptions and LabelsFitCaptionsButtonsKeepTheirSize
        EXPECT_EQ(english.at(key), value) << key;
    }
    // LblResult keeps its two-language caption whatever language is in force.
    EXPECT_EQ(TextOf("LblResult"), QStringLiteral("计算结果Computer Result"));

    Find<QAction>("MnuChinese")->trigger();
    EXPECT_TRUE(window.Settings().bChinese);
    // Switching back to Chinese restores the first snapshot exactly, label sizes included.
    EXPECT_EQ(Take(window), chinese);
}

TEST_F(Language, ChoosingTheLanguageInForceChangesNothing) {
    TFrmMain& window = Open();
    // Choosing the language already in force must leave every recorded property as it was.
    const Snapshot before = Take(window);
    Find<QAction>("MnuChinese")->trigger();
    EXPECT_TRUE(window.Settings().bChinese);
    EXPECT_EQ(Take(window), before);
}

TEST_F(Language, LabelsFitCaptionsButtonsKeepTheirSize) {
    Open();
    std::map<std::string, QRect> before;
    for (const Caption& c : kCaptions)
        before[c.control] = Find<QWidget>(c.control)->geometry();
    Find<QAction>("MnuEnglish")->trigger();
    for (const Caption& c : kCaptions) {
        QWidget* w = Find<QWidget>(c.control);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(label->pos(), before[c.control].topLeft()) << c.control;
            // Each label keeps its top left corner and takes its size hint, so it grows or shrinks
            // to its new caption.
            EXPECT_EQ(label->size(), label->sizeHint()) << c.control;
            // The width stays under the text's advance plus 8 pixels, so the label is not left
            // much wider than its English text.
            EXPECT_LT(label->width(), label->fontMetrics().horizontalAdvance(label->text()) + 8)
                << c.control << " fits its English caption";
        } else {
            EXPECT_EQ(w->geometry(), before[c.control]) << c.control;
        }
    }
}

TEST_F(Language, MarksMoveOnlyWhenTheMenuOpensByKeyboard) {
    TFrmMain& window = Open();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* menu = Find<QMenu>("MnuSet");

    // Alt+S opens the Set menu, and the marks are set as it opens.
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    ExpectMarks(true, false);
    // E chooses English and closes the menu, but the marks keep the state they had when the menu
    // opened.
    QTest::keyClick(menu, Qt::Key_E); // chooses English
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    EXPECT_FALSE(window.Settings().bChinese);
    ExpectCaptions(false);
    ExpectMarks(true, false); // the choice itself does not move a mark

    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    // The second opening moves the mark to English, matching the flag.
    ExpectMarks(false, true);
    QTest::keyClick(menu, Qt::Key_E); // English again: the marks stay
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    ExpectMarks(false, true);
    EXPECT_FALSE(window.Settings().bChinese);
}

TEST_F(Language, MarksFollowTheFlagEachTimeTheMenuOpens) {
    Open();
    // Triggering the action changes the flag at once, while the marks wait for the next opening of
    // the menu.
    Find<QAction>("MnuEnglish")->trigger();
    OpenSetMenuWithMouse();
    ExpectMarks(false, true);
    Find<QAction>("MnuChinese")->trigger();
    ExpectMarks(false, true);
    OpenSetMenuWithMouse();
    ExpectMarks(true, false);
}

} // namespace
} // namespace velomat
