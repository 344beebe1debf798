#include "ui/UMain.h"
// The main window as the user first sees it: fixed geometry in logical pixels (no layouts),
// the menu, both tab pages, the status bar and the two file dialogs; and the wiring of every
// handler.

#include "app/EventGuard.h"
#include "resources/Resources.h"
#include "results/ResultMemo.h"
#include "ui/RememberingFileDialog.h"
#include "ui/TabStripStyle.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <limits>

namespace velomat {
namespace {

constexpr int kClientWidth = 805;
constexpr int kClientHeight = 504;

// "宋体" is rarely installed outside Chinese Windows. It is a Song (serif) face: Song faces
// take its place first, then sans faces; each carries every character of the captions, and
// the first one found is used.
QStringList SongFaceSubstitutes() {
    return {QStringLiteral("SimSun"),
            QStringLiteral("Noto Serif CJK SC"),
            QStringLiteral("Source Han Serif SC"),
            QStringLiteral("AR PL UMing CN"),
            QStringLiteral("Noto Sans CJK SC"),
            QStringLiteral("Source Han Sans SC"),
            QStringLiteral("WenQuanYi Micro Hei"),
            QStringLiteral("WenQuanYi Zen Hei"),
            QStringLiteral("Microsoft YaHei"),
            QStringLiteral("PingFang SC")};
}

void SubstituteSongFace() {
    QFont::insertSubstitutions(QStringLiteral("宋体"), SongFaceSubstitutes());
}

QFont SongFont() {
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(15);
    font.setWeight(QFont::Normal);
    return font;
}

// A font set on a widget only overrides the properties it marks as set; marking all of them
// keeps the window's "宋体" from reaching widgets that use the desktop's own font.
QFont DesktopFont(const char* className) {
    QFont font = QApplication::font(className);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

template <class Control> Control* Place(QWidget* parent, const QString& name, QRect geometry) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// Labels size themselves to their caption, now and whenever it changes.
QLabel* Label(QWidget* parent, const QString& name, QPoint topLeft, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(topLeft);
    label->adjustSize();
    return label;
}

QLineEdit* Edit(QWidget* parent, const QString& name, QRect geometry) {
    auto* edit = Place<QLineEdit>(parent, name, geometry);
    edit->setMaxLength(std::numeric_limits<int>::max()); // no length limit of its own
    edit->setText(name); // design text; FormShow replaces it before the window is drawn
    return edit;
}

QPushButton* Button(QWidget* parent, const QString& name, QRect geometry, const QString& text) {
    auto* button = Place<QPushButton>(parent, name, geometry);
    button->setText(text);
    button->setAutoDefault(false);
    return button;
}

QPushButton* GlyphButton(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                         const QString& picture) {
    auto* button = Button(parent, name, geometry, text);
    button->setIcon(images::CrispIcon(picture)); // a missing picture leaves a plain button
    button->setIconSize(QSize(16, 15));
    return button;
}

// One row of the single page: the quantity's label, its edit box and the solver button that
// computes it (the row of St has none: St comes with Vt).
struct QuantityRow {
    QLabel* TFrmMain::*label;
    const char16_t* labelName;
    const char16_t* caption;
    QLineEdit* TFrmMain::*edit;
    const char16_t* editName;
    QPushButton* TFrmMain::*button;
    const char16_t* buttonName;
    const char16_t* buttonCaption;
};

const QuantityRow kQuantityRows[] = {
    {&TFrmMain::LblS0, u"LblS0", u"初始位置S0(m)", &TFrmMain::EditS0, u"EditS0",
     &TFrmMain::BtnComputerS0, u"BtnComputerS0", u"用V0/Vt/St/A计算S0"},
    {&TFrmMain::LblV0, u"LblV0", u"初始速度V0(m/s)", &TFrmMain::EditV0, u"EditV0",
     &TFrmMain::BtnComputerV0, u"BtnComputerV0", u"用Vt/A/T计算V0"},
    {&TFrmMain::LblA, u"LblA", u"加速度A(m/s^2)", &TFrmMain::EditA, u"EditA",
     &TFrmMain::BtnComputerA, u"BtnComputerA", u"用Vt/V0/T计算A"},
    {&TFrmMain::LblT, u"LblT", u"运动时间T(s)", &TFrmMain::EditT, u"EditT", &TFrmMain::BtnComputerT,
     u"BtnComputerT", u"用Vt/V0/A计算T"},
    {&TFrmMain::LblVt, u"LblVt", u"最终速度Vt(m/s)", &TFrmMain::EditVt, u"EditVt",
     &TFrmMain::BtnComputerVtSt, u"BtnComputerVtSt", u"用S0/V0/A/T计算Vt和St"},
    {&TFrmMain::LblSt, u"LblSt", u"最终位置St(m)", &TFrmMain::EditSt, u"EditSt", nullptr, nullptr,
     nullptr},
};

QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

} // namespace

void TFrmMain::BuildLayout() {
    BuildWindow();
    BuildMenu();

    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    PageControl1 = Place<QTabWidget>(client, QStringLiteral("PageControl1"), {0, 0, 801, 481});
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* strip = new TabStripStyle;
    strip->setParent(PageControl1->tabBar());
    PageControl1->tabBar()->setStyle(strip); // the pages hold their group boxes whole
    PageControl1->addTab(TabSheet1, QStringLiteral("单个计算Single Computer"));
    PageControl1->addTab(TabSheet2, QStringLiteral("批计算Batch Computer"));
    BuildSinglePage();
    BuildBatchPage();
    PageControl1->setCurrentWidget(TabSheet2);
    BuildStatusBar(client);
    BuildDialogs();
    SetTabOrders();
    SetAccessibleNames();

    // The window takes the size of the menu bar plus the client area, and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
}

void TFrmMain::BuildWindow() {
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("Velomat2023运动学计算器2023"));
    // Minimize and close, no maximize and no help button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(images::CrispIcon(images::ProgramIcon()));
    SubstituteSongFace();
    setFont(SongFont());
}

void TFrmMain::BuildMenu() {
    MainMnu = new QMenuBar(this);
    MainMnu->setObjectName(QStringLiteral("MainMnu"));
    MainMnu->setFont(DesktopFont("QMenuBar"));
    setMenuBar(MainMnu);

    const auto menu = [this](const QString& name, const QString& caption) {
        QMenu* menu = MainMnu->addMenu(caption);
        menu->setObjectName(name);
        return menu;
    };
    const auto item = [](QMenu* parent, const QString& name, const QString& caption) {
        QAction* action = parent->addAction(caption);
        action->setObjectName(name);
        return action;
    };
    MnuFile = menu(QStringLiteral("MnuFile"), QStringLiteral("文件&File"));
    MnuExit = item(MnuFile, QStringLiteral("MnuExit"), QStringLiteral("退出本软件&Exit"));
    MnuSet = menu(QStringLiteral("MnuSet"), QStringLiteral("设置&Set"));
    MnuChinese = item(MnuSet, QStringLiteral("MnuChinese"), QStringLiteral("中文界面&Chinese"));
    MnuEnglish = item(MnuSet, QStringLiteral("MnuEnglish"), QStringLiteral("英文界面&English"));
    MnuHelp = menu(QStringLiteral("MnuHelp"), QStringLiteral("帮助&Help"));
    MnuContent = item(MnuHelp, QStringLiteral("MnuContent"), QStringLiteral("帮助主题&Content"));
    MnuWeb = item(MnuHelp, QStringLiteral("MnuWeb"), QStringLiteral("访问本软件网站&Web"));
    MnuPhone =
        item(MnuHelp, QStringLiteral("MnuPhone"), QStringLiteral("手机访问本软件网站&Phone"));
    N1 = MnuHelp->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    MnuAbout = item(MnuHelp, QStringLiteral("MnuAbout"), QStringLiteral("关于本软件&About"));
}

void TFrmMain::BuildStatusBar(QWidget* client) {
    // A child of the client area rather than QMainWindow's own status bar, so that it sits at
    // its design place whatever height the style would give it.
    StatusBar1 = Place<QStatusBar>(client, QStringLiteral("StatusBar1"), {0, 485, 805, 19});
    StatusBar1->setSizeGripEnabled(false); // the window has a fixed size
    StatusBar1->setFont(DesktopFont("QStatusBar"));
    StatusPanel0 = new QLabel(QStringLiteral("就绪"), StatusBar1);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setFixedWidth(150);
    StatusPanel1 =
        new QLabel(QStringLiteral("匀变速直线运动计算 Uniformly accelerated motion"), StatusBar1);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusBar1->addWidget(StatusPanel0);
    StatusBar1->addWidget(StatusPanel1, 1); // the last panel takes the rest of the bar
}

void TFrmMain::BuildSinglePage() {
    GroupBox1 = Place<QGroupBox>(TabSheet1, QStringLiteral("GroupBox1"), {0, 2, 793, 441});
    GroupBox1->setTitle(QStringLiteral("计算区Computer Aera"));
    int top = 32;
    for (const QuantityRow& row : kQuantityRows) {
        this->*row.label = Label(GroupBox1, Text(row.labelName), {8, top}, Text(row.caption));
        this->*row.edit = Edit(GroupBox1, Text(row.editName), {8, top + 24, 241, 23});
        if (row.button != nullptr)
            this->*row.button = Button(GroupBox1, Text(row.buttonName), {256, top + 24, 529, 25},
                                       Text(row.buttonCaption));
        top += 56;
    }
    BitBtnSample = Button(GroupBox1, QStringLiteral("BitBtnSample"), {8, 368, 241, 25},
                          QStringLiteral("例子数据Sample"));
}

void TFrmMain::BuildBatchPage() {
    GroupBox2 = Place<QGroupBox>(TabSheet2, QStringLiteral("GroupBox2"), {0, 0, 793, 449});
    GroupBox2->setTitle(QStringLiteral("批计算区Batch Computer Area"));
    QGroupBox* box = GroupBox2;
    LblT1 = Label(box, QStringLiteral("LblT1"), {8, 32}, QStringLiteral("开始计算时间T1(s)"));
    EditT1 = Edit(box, QStringLiteral("EditT1"), {8, 56, 257, 23});
    LblT2 = Label(box, QStringLiteral("LblT2"), {8, 88}, QStringLiteral("结束计算时间T2(s)"));
    EditT2 = Edit(box, QStringLiteral("EditT2"), {8, 112, 257, 23});
    LblDeltaT =
        Label(box, QStringLiteral("LblDeltaT"), {8, 144}, QStringLiteral("计算时间间隔DeltaT(s)"));
    EditDeltaT = Edit(box, QStringLiteral("EditDeltaT"), {8, 168, 257, 23});
    ChkAutoClear = Place<QCheckBox>(box, QStringLiteral("ChkAutoClear"), {8, 200, 257, 17});
    ChkAutoClear->setText(QStringLiteral("显示前清空显示区"));
    ChkAutoClear->setChecked(true);
    BtnComputeResult = Button(box, QStringLiteral("BtnComputeResult"), {8, 232, 257, 25},
                              QStringLiteral("计算结果Computer Result"));
    Prg = Place<QProgressBar>(box, QStringLiteral("Prg"), {8, 272, 257, 17});
    Prg->setRange(0, 100);
    Prg->setValue(0);
    Prg->setTextVisible(false);
    Prg->setFocusPolicy(Qt::NoFocus);
    BtnStop =
        Button(box, QStringLiteral("BtnStop"), {8, 296, 257, 25}, QStringLiteral("停止计算Stop"));
    Label1 =
        Label(box, QStringLiteral("Label1"), {8, 336}, QStringLiteral("可以用上一页的例子试算。"));
    Label2 = Label(box, QStringLiteral("Label2"), {8, 360},
                   QStringLiteral("Can use pre page Sample to compute"));
    BtnClear = GlyphButton(box, QStringLiteral("BtnClear"), {8, 384, 75, 25},
                           QStringLiteral("清空"), images::ClearGlyph());
    BtnSave = GlyphButton(box, QStringLiteral("BtnSave"), {96, 384, 75, 25}, QStringLiteral("保存"),
                          images::SaveGlyph());
    BtnLoad = GlyphButton(box, QStringLiteral("BtnLoad"), {184, 384, 75, 25},
                          QStringLiteral("装入"), images::LoadGlyph());
    LblResult = Label(box, QStringLiteral("LblResult"), {280, 32},
                      QStringLiteral("计算结果Computer Result"));

    Memo = Place<ResultMemo>(box, QStringLiteral("Memo"), {280, 56, 505, 377});
    Memo->setFont(SongFont()); // its own font, not the window's
    Memo->setReadOnly(false);
    // The user's own edits can be undone; appended lines, a clear and a load start a fresh
    // history (results/ResultArea.h).
    Memo->setUndoRedoEnabled(true);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo->setTabChangesFocus(true); // the tab key walks the controls, as everywhere else
    // The selection is hidden while the area has no focus.
    QPalette palette = Memo->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Inactive, QPalette::Text));
    Memo->setPalette(palette);
    Memo->setPlainText(QStringLiteral("就绪Ready"));
}

void TFrmMain::BuildDialogs() {
    OpenDlg = new RememberingFileDialog(this, QStringLiteral("OpenDlg"), QFileDialog::AcceptOpen);
    SaveDlg = new RememberingFileDialog(this, QStringLiteral("SaveDlg"), QFileDialog::AcceptSave);
}

void TFrmMain::SetTabOrders() {
    const auto chain = [](std::initializer_list<QWidget*> order) {
        QWidget* previous = nullptr;
        for (QWidget* control : order) {
            if (previous != nullptr)
                QWidget::setTabOrder(previous, control);
            previous = control;
        }
    };
    chain({EditS0, EditV0, EditA, EditT, EditVt, EditSt, BtnComputerVtSt, BitBtnSample,
           BtnComputerS0, BtnComputerV0, BtnComputerA, BtnComputerT});
    chain({EditT1, EditT2, EditDeltaT, Memo, ChkAutoClear, BtnComputeResult, BtnStop, BtnClear,
           BtnSave, BtnLoad});
}

// Screen readers name each box, and the result area, by the label above it (its buddy), so
// the names follow the language switch with the captions; controls without a label get a
// fixed bilingual name.
void TFrmMain::SetAccessibleNames() {
    const std::pair<QLabel*, QWidget*> buddies[] = {
        {LblS0, EditS0},         {LblV0, EditV0},   {LblA, EditA},   {LblT, EditT},
        {LblVt, EditVt},         {LblSt, EditSt},   {LblT1, EditT1}, {LblT2, EditT2},
        {LblDeltaT, EditDeltaT}, {LblResult, Memo},
    };
    for (const auto& [label, control] : buddies)
        label->setBuddy(control);
    Memo->setAccessibleDescription(
        QStringLiteral("批计算结果，每行一个时刻 Batch results, one line per time"));
    Prg->setAccessibleName(QStringLiteral("计算进度Progress"));
    StatusBar1->setAccessibleName(QStringLiteral("状态栏Status"));
    PageControl1->setAccessibleName(QStringLiteral("计算页Pages"));
    // The menus' titles are fixed; a screen reader reads them without the access marks.
    for (QMenu* menu : {MnuFile, MnuSet, MnuHelp})
        menu->setAccessibleName(QString(menu->title()).remove(QLatin1Char('&')));
}

// Every handler is reached through the error guard (app/EventGuard.h).
std::function<void()> TFrmMain::Guard(void (TFrmMain::*handler)()) {
    return [this, handler] { Guarded([this, handler] { (this->*handler)(); }); };
}

void TFrmMain::ConnectHandlers() {
    ConnectMenu();
    ConnectSolveAll();
    const std::pair<QPushButton*, void (TFrmMain::*)()> clicks[] = {
        {BtnComputerVtSt, &TFrmMain::BtnComputerVtStClick},
        {BitBtnSample, &TFrmMain::BitBtnSampleClick},
        {BtnComputerS0, &TFrmMain::BtnComputerS0Click},
        {BtnComputerV0, &TFrmMain::BtnComputerV0Click},
        {BtnComputerA, &TFrmMain::BtnComputerAClick},
        {BtnComputerT, &TFrmMain::BtnComputerTClick},
        {BtnComputeResult, &TFrmMain::BtnComputeResultClick},
        {BtnStop, &TFrmMain::BtnStopClick},
        {BtnClear, &TFrmMain::BtnClearClick},
        {BtnSave, &TFrmMain::BtnSaveClick},
        {BtnLoad, &TFrmMain::BtnLoadClick},
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &QPushButton::clicked, this, Guard(handler));
}

void TFrmMain::ConnectMenu() {
    const std::pair<QAction*, void (TFrmMain::*)()> items[] = {
        {MnuExit, &TFrmMain::MnuExitClick},       {MnuChinese, &TFrmMain::MnuChineseClick},
        {MnuEnglish, &TFrmMain::MnuEnglishClick}, {MnuContent, &TFrmMain::MnuContentClick},
        {MnuWeb, &TFrmMain::MnuWebClick},         {MnuPhone, &TFrmMain::MnuPhoneClick},
        {MnuAbout, &TFrmMain::MnuAboutClick},
    };
    for (const auto& [item, handler] : items)
        connect(item, &QAction::triggered, this, Guard(handler));
    // The Set menu's own handler runs each time its menu opens.
    connect(MnuSet, &QMenu::aboutToShow, this, Guard(&TFrmMain::MnuSetClick));
}

} // namespace velomat
