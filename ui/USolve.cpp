/*
 * Builds the Solve All dialog in code, with each control at fixed coordinates on one panel. The
 * five quantity rows are at the left, and Solve, the digits choice, History and Close are at the
 * right. The reason line sits under them, and the two solution columns fill the lower part. The
 * public members point at controls that the rows and columns create, so other code reaches them by
 * name. Each name passed to Place must match its kCaptions entry for the caption to follow the
 * language. Button and preset handlers run through the error guard.
 */
#include "ui/USolve.h"
// The Solve All window as built: fixed geometry in logical pixels like the main window, the
// captions of both languages, and the wiring of its handlers.

#include "app/EventGuard.h"
#include "motion/GravityPresets.h"
#include "ui/EnterClicksButtons.h"
#include "ui/ScreenFit.h"
#include "ui/WindowCaptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace velomat {
namespace {

// The panel's size in logical pixels; the window becomes smaller than this only through FitInto.
constexpr int kClientWidth = 780;
constexpr int kClientHeight = 520;
// Rows start at kRowTop and stand kRowStep apart, so the fifth row's top is 16 + 4 * 32 = 144.
constexpr int kRowTop = 16;
constexpr int kRowStep = 32;
// The columns begin just under the reason label, which spans 180 to 203.
constexpr int kColumnTop = 204;

// The captions that follow the interface language, by objectName().
constexpr CaptionText kCaptions[] = {
    {"ChkKnownV0", "已知", "Known"},
    {"ChkKnownVt", "已知", "Known"},
    {"ChkKnownA", "已知", "Known"},
    {"ChkKnownT", "已知", "Known"},
    {"ChkKnownS", "已知", "Known"},
    {"LblKnownV0", "初始速度V0", "Initial speed V0"},
    {"LblKnownVt", "最终速度Vt", "Final speed Vt"},
    {"LblKnownA", "加速度A", "Acceleration A"},
    {"LblKnownT", "运动时间T", "Time T"},
    {"LblKnownS", "位移S=St-S0", "Displacement S=St-S0"},
    {"LblDigits", "有效数字", "Significant digits"},
    {"BtnSolve", "求解", "Solve"},
    {"BtnClose", "关闭", "Close"},
    {"BtnHistory", "历史记录…", "History…"},
    {"BtnApply1", "应用到计算区", "Apply to the page"},
    {"BtnApply2", "应用到计算区", "Apply to the page"},
};

// The control is created as a child of parent, so Qt deletes it with that parent; name is UTF-16
// text, as the u"" literals at the calls provide.
template <class Control> Control* Place(QWidget* parent, const char16_t* name, QRect geometry) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromUtf16(name));
    control->setGeometry(geometry);
    return control;
}

// The solutions and their working in the desktop's own face: its narrow "·" and digits keep
// the formulas short (the CJK faces standing in for "宋体" draw "·" full width), and the
// Chinese words fall back to a CJK face as anywhere else.
QFont WorkingFont() {
    QFont font = QApplication::font("QPlainTextEdit");
    font.setPixelSize(14);
    // Marking every property as set keeps this font from taking fields from the parent widget's
    // font when it is assigned.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// Without autoDefault, a focused button does not become the dialog's default, which leaves Return
// to the EnterClicksButtons set up in the constructor.
QPushButton* Button(QWidget* parent, const char16_t* name, QRect geometry) {
    auto* button = Place<QPushButton>(parent, name, geometry);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The order matters: the rows need PnlSolve, ConnectHandlers needs the buttons and rows, and
// ApplyCaptions labels the gravity actions and rows created before it.
TFrmSolve::TFrmSolve(QWidget* owner)
    : FixedDialog(owner, QStringLiteral("FrmSolve"), QStringLiteral("求解全部Solve All"),
                  QSize(kClientWidth, kClientHeight), 15) {
    BuildPanel();
    BuildRows();
    BuildColumns();
    ConnectHandlers();
    ApplyCaptions();
    ClearAnswer();
    new EnterClicksButtons(this); // as in the main window: Return clicks the focused button
}

// Every control sits on a panel of the window's full size inside a scroll area, so the window
// can be made smaller than its panel where the screen's available area is (a small screen, or
// a large scale factor) and still reach every control.
void TFrmSolve::BuildPanel() {
    ScrSolve = new QScrollArea(this);
    ScrSolve->setObjectName(QStringLiteral("ScrSolve"));
    ScrSolve->setFrameShape(QFrame::NoFrame);
    // The panel has no parent until setWidget hands it to the scroll area.
    PnlSolve = new QWidget;
    PnlSolve->setObjectName(QStringLiteral("PnlSolve"));
    // A fixed size makes the scroll area show scroll bars once the window is smaller than 780 by
    // 520.
    PnlSolve->setFixedSize(kClientWidth, kClientHeight);
    ScrSolve->setWidget(PnlSolve);
    // With no margins, the scroll area fills the dialog at whatever size FitInto sets.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScrSolve);
}

void TFrmSolve::showEvent(QShowEvent* event) {
    // Only a show the program requests refits the window; a spontaneous one from the window system
    // keeps the current size.
    if (!event->spontaneous())
        FitOnScreen();
    FixedDialog::showEvent(event);
}

void TFrmSolve::FitOnScreen() {
    // With no screen, the area is the panel plus 16 by 40, which is 796 by 560.
    FitInto(screen() != nullptr ? screen()->availableGeometry().size()
                                : QSize(kClientWidth, kClientHeight) + QSize(16, 40));
}

void TFrmSolve::FitInto(QSize available) {
    // A fixed size sets both the minimum and the maximum, so the user cannot resize past this.
    setFixedSize(BoundedToArea(QSize(kClientWidth, kClientHeight), available));
}

void TFrmSolve::BuildRows() {
    int top = kRowTop;
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        // Row k shows kMotionQuantities[k] at top 16 + 32k, so the third row is at 80. RowOf
        // expects this order to match the enum values.
        rows_[k] = new SolveRow(PnlSolve, kMotionQuantities[k], top);
        top += kRowStep;
    }
    // Copies a row's four controls into the public per-quantity members through the reference
    // parameters.
    const auto bind = [&](Quantity q, QCheckBox*& known, QLabel*& caption, QLineEdit*& value,
                          QComboBox*& unit) {
        const SolveRow* row = RowOf(q);
        known = row->known;
        caption = row->caption;
        value = row->value;
        unit = row->unit;
    };
    bind(Quantity::V0, ChkKnownV0, LblKnownV0, EditKnownV0, CmbUnitV0);
    bind(Quantity::Vt, ChkKnownVt, LblKnownVt, EditKnownVt, CmbUnitVt);
    bind(Quantity::A, ChkKnownA, LblKnownA, EditKnownA, CmbUnitA);
    bind(Quantity::T, ChkKnownT, LblKnownT, EditKnownT, CmbUnitT);
    bind(Quantity::S, ChkKnownS, LblKnownS, EditKnownS, CmbUnitS);
    BuildGravityMenu();
    // At x 616, from the top: Solve at 16, the digits label at 48, the digits choice at 80,
    // History at 112 and Close at 144.
    BtnSolve = Button(PnlSolve, u"BtnSolve", {616, kRowTop, 148, 25});
    LblDigits = Place<QLabel>(PnlSolve, u"LblDigits", {616, kRowTop + kRowStep, 148, 23});
    CmbDigits = Place<QComboBox>(PnlSolve, u"CmbDigits", {616, kRowTop + 2 * kRowStep, 148, 23});
    // Each item stores its digit count as data, and kProgramDigits comes first, so the first entry
    // is the program's own precision.
    for (const int digits : {kProgramDigits, 3, 4, 5, 6})
        CmbDigits->addItem(QString::number(digits), digits);
    // The buddy lets the label's mnemonic move focus to the digits box.
    LblDigits->setBuddy(CmbDigits);
    // Close is created before History although it sits below it, so it comes first in Qt's default
    // focus chain.
    BtnClose = Button(PnlSolve, u"BtnClose", {616, kRowTop + 4 * kRowStep, 148, 25});
    BtnHistory = Button(PnlSolve, u"BtnHistory", {616, kRowTop + 3 * kRowStep, 148, 25});
    LblReason = Place<QLabel>(PnlSolve, u"LblReason", {16, kRowTop + 5 * kRowStep + 4, 748, 23});
    // Plain text keeps the reason's figures from being read as rich text.
    LblReason->setTextFormat(Qt::PlainText);
}

// A small button at the end of the acceleration row, its menu the presets.
void TFrmSolve::BuildGravityMenu() {
    // Top kRowTop + 2 * kRowStep = 80 puts the button on the third row, just left of the
    // right-hand column.
    BtnGravity = Place<QToolButton>(PnlSolve, u"BtnGravity", {570, kRowTop + 2 * kRowStep, 34, 23});
    BtnGravity->setText(QStringLiteral("g"));
    // InstantPopup opens the menu on any click; the button has no action of its own.
    BtnGravity->setPopupMode(QToolButton::InstantPopup);
    MenuGravity = new QMenu(BtnGravity);
    MenuGravity->setObjectName(QStringLiteral("MenuGravity"));
    for (std::size_t k = 0; k < kGravityPresets.size(); ++k) {
        // Actions start with no text; ApplyCaptions fills them in and relies on their order here
        // matching kGravityPresets.
        QAction* action = MenuGravity->addAction(QString());
        // The object name is MnuGravity followed by the preset's English name, read with its
        // explicit size, so no terminating null is needed.
        action->setObjectName(
            QStringLiteral("MnuGravity") +
            QString::fromUtf8(kGravityPresets[k].english.data(),
                              static_cast<qsizetype>(kGravityPresets[k].english.size())));
        // Capturing k by value binds each action to its own preset index.
        connect(action, &QAction::triggered, this,
                [this, k] { Guarded([&] { ApplyGravity(k); }); });
    }
    BtnGravity->setMenu(MenuGravity);
}

void TFrmSolve::BuildColumns() {
    // Two columns with 8 px margins and an 8 px gap, each (780 - 24) / 2 = 378 wide; the second
    // starts at 16 + 378 = 394, which is 8 past the first column's end at 386. Each column is 520
    // - 204 - 8 = 308 high.
    const int width = (kClientWidth - 24) / 2;
    const int height = kClientHeight - kColumnTop - 8;
    // Member pointers let one lambda fill either column's four members through this->*.
    const auto column = [&](QGroupBox* TFrmSolve::*group, const char16_t* groupName,
                            const QString& title, int left, QLabel* TFrmSolve::*result,
                            const char16_t* resultName, QPlainTextEdit* TFrmSolve::*working,
                            const char16_t* workingName, QPushButton* TFrmSolve::*apply,
                            const char16_t* applyName) {
        QGroupBox* box = Place<QGroupBox>(PnlSolve, groupName, {left, kColumnTop, width, height});
        box->setTitle(title);
        this->*group = box;
        // Inside a 308-high box, the result label takes 32 to 84, the working takes 88 to 267, and
        // Apply takes 273 to 298.
        QLabel* lines = Place<QLabel>(box, resultName, {10, 32, width - 20, 52});
        lines->setFont(WorkingFont());
        lines->setTextFormat(Qt::PlainText);
        lines->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The solved values can be selected and copied, but not edited.
        lines->setTextInteractionFlags(Qt::TextSelectableByMouse);
        this->*result = lines;
        QPlainTextEdit* memo =
            Place<QPlainTextEdit>(box, workingName, {10, 88, width - 20, height - 129});
        memo->setFont(WorkingFont());
        memo->setReadOnly(true);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Tab moves the focus on instead of inserting a tab into the read-only working.
        memo->setTabChangesFocus(true);
        this->*working = memo;
        this->*apply = Button(box, applyName, {10, height - 35, width - 20, 25});
    };
    column(&TFrmSolve::GroupBoxSolution1, u"GroupBoxSolution1", QStringLiteral("解1 Solution 1"), 8,
           &TFrmSolve::LblSolution1, u"LblSolution1", &TFrmSolve::MemoWorking1, u"MemoWorking1",
           &TFrmSolve::BtnApply1, u"BtnApply1");
    column(&TFrmSolve::GroupBoxSolution2, u"GroupBoxSolution2", QStringLiteral("解2 Solution 2"),
           16 + width, &TFrmSolve::LblSolution2, u"LblSolution2", &TFrmSolve::MemoWorking2,
           u"MemoWorking2", &TFrmSolve::BtnApply2, u"BtnApply2");
}

void TFrmSolve::ConnectHandlers() {
    // Every handler is reached through the error guard (app/EventGuard.h).
    const std::pair<QPushButton*, void (TFrmSolve::*)()> clicks[] = {
        {BtnSolve, &TFrmSolve::BtnSolveClick},      {BtnApply1, &TFrmSolve::BtnApply1Click},
        {BtnApply2, &TFrmSolve::BtnApply2Click},    {BtnClose, &TFrmSolve::BtnCloseClick},
        {BtnHistory, &TFrmSolve::HistoryRequested},
    };
    for (const auto& [button, handler] : clicks) {
        connect(button, &QPushButton::clicked, this,
                [this, handler = handler] { Guarded([this, handler] { (this->*handler)(); }); });
    }
    // A tick or a unit changed makes the shown results stale; so does another digits choice.
    for (SolveRow* row : rows_)
        connect(row, &SolveRow::Changed, this, [this] { ClearAnswer(); });
    connect(CmbDigits, &QComboBox::currentIndexChanged, this, [this] { ClearAnswer(); });
}

void TFrmSolve::ApplyCaptions() {
    ApplyWindowCaptions(this, kCaptions, language_);
    for (SolveRow* row : rows_)
        row->SetLanguage(language_);
    // Indexing presets[k] relies on MenuGravity holding only the actions BuildGravityMenu added,
    // in preset order.
    const QList<QAction*> presets = MenuGravity->actions();
    for (std::size_t k = 0; k < kGravityPresets.size(); ++k)
        presets[static_cast<qsizetype>(k)]->setText(
            QString::fromStdString(GravityPresetText(kGravityPresets[k], language_)));
    const bool chinese = language_ == TextLanguage::Chinese;
    BtnGravity->setAccessibleName(chinese ? QStringLiteral("重力加速度")
                                          : QStringLiteral("Gravity"));
    // The tooltip repeats the accessible name, because the button shows only "g".
    BtnGravity->setToolTip(BtnGravity->accessibleName());
    // This uses the label text that ApplyWindowCaptions has just set, so it must come after that
    // call.
    CmbDigits->setAccessibleName(LblDigits->text());
}

SolveRow* TFrmSolve::RowOf(Quantity q) const {
    // S0 and St have no row of their own and both map to the S row. Indexing by the enum value
    // requires V0, Vt, A, T and S to convert to 0 through 4.
    return rows_[static_cast<std::size_t>(q == Quantity::S0 || q == Quantity::St ? Quantity::S
                                                                                 : q)];
}

std::array<TFrmSolve::Column, 2> TFrmSolve::Columns() const {
    // Built on each call from the members, so before BuildColumns has run every pointer in it is
    // null.
    return {{{GroupBoxSolution1, LblSolution1, MemoWorking1, BtnApply1},
             {GroupBoxSolution2, LblSolution2, MemoWorking2, BtnApply2}}};
}

} // namespace velomat
