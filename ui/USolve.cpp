#include "ui/USolve.h"
// The Solve All window as built: fixed geometry in logical pixels like the main window, the
// captions of both languages, and the wiring of its handlers.

#include "app/EventGuard.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace velomat {
namespace {

constexpr int kClientWidth = 780;
constexpr int kClientHeight = 520;
constexpr int kRowTop = 16;
constexpr int kRowStep = 32;
constexpr int kColumnTop = 204;

struct CaptionTexts {
    const char16_t* control;
    const char16_t* chinese;
    const char16_t* english;
};

// The captions that follow the interface language, by objectName().
constexpr CaptionTexts kCaptions[] = {
    {u"ChkKnownV0", u"已知", u"Known"},
    {u"ChkKnownVt", u"已知", u"Known"},
    {u"ChkKnownA", u"已知", u"Known"},
    {u"ChkKnownT", u"已知", u"Known"},
    {u"ChkKnownS", u"已知", u"Known"},
    {u"LblKnownV0", u"初始速度V0(m/s)", u"Initial speed V0(m/s)"},
    {u"LblKnownVt", u"最终速度Vt(m/s)", u"Final speed Vt(m/s)"},
    {u"LblKnownA", u"加速度A(m/s^2)", u"Acceleration A(m/s^2)"},
    {u"LblKnownT", u"运动时间T(s)", u"Time T(s)"},
    {u"LblKnownS", u"位移S=St-S0(m)", u"Displacement S=St-S0(m)"},
    {u"BtnSolve", u"求解", u"Solve"},
    {u"BtnClose", u"关闭", u"Close"},
    {u"BtnHistory", u"历史记录…", u"History…"},
    {u"BtnApply1", u"应用到计算区", u"Apply to the page"},
    {u"BtnApply2", u"应用到计算区", u"Apply to the page"},
};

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
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QPushButton* Button(QWidget* parent, const char16_t* name, QRect geometry) {
    auto* button = Place<QPushButton>(parent, name, geometry);
    button->setAutoDefault(false);
    return button;
}

} // namespace

TFrmSolve::TFrmSolve(QWidget* owner)
    : FixedDialog(owner, QStringLiteral("FrmSolve"), QStringLiteral("求解全部Solve All"),
                  QSize(kClientWidth, kClientHeight), 15) {
    BuildRows();
    BuildColumns();
    ConnectHandlers();
    ApplyCaptions();
    ClearAnswer();
}

void TFrmSolve::BuildRows() {
    struct RowNames {
        QCheckBox* TFrmSolve::*known;
        const char16_t* knownName;
        QLabel* TFrmSolve::*caption;
        const char16_t* captionName;
        QLineEdit* TFrmSolve::*value;
        const char16_t* valueName;
    };
    const RowNames rows[] = {
        {&TFrmSolve::ChkKnownV0, u"ChkKnownV0", &TFrmSolve::LblKnownV0, u"LblKnownV0",
         &TFrmSolve::EditKnownV0, u"EditKnownV0"},
        {&TFrmSolve::ChkKnownVt, u"ChkKnownVt", &TFrmSolve::LblKnownVt, u"LblKnownVt",
         &TFrmSolve::EditKnownVt, u"EditKnownVt"},
        {&TFrmSolve::ChkKnownA, u"ChkKnownA", &TFrmSolve::LblKnownA, u"LblKnownA",
         &TFrmSolve::EditKnownA, u"EditKnownA"},
        {&TFrmSolve::ChkKnownT, u"ChkKnownT", &TFrmSolve::LblKnownT, u"LblKnownT",
         &TFrmSolve::EditKnownT, u"EditKnownT"},
        {&TFrmSolve::ChkKnownS, u"ChkKnownS", &TFrmSolve::LblKnownS, u"LblKnownS",
         &TFrmSolve::EditKnownS, u"EditKnownS"},
    };
    int top = kRowTop;
    for (const RowNames& row : rows) {
        this->*row.known = Place<QCheckBox>(this, row.knownName, {16, top, 96, 23});
        this->*row.caption = Place<QLabel>(this, row.captionName, {120, top, 232, 23});
        // The boxes of the page are the master: the values are shown, not edited here.
        QLineEdit* value = Place<QLineEdit>(this, row.valueName, {360, top, 240, 23});
        value->setReadOnly(true);
        value->setFocusPolicy(Qt::ClickFocus);
        value->setEnabled(false); // until ticked
        this->*row.value = value;
        top += kRowStep;
    }
    BtnSolve = Button(this, u"BtnSolve", {616, kRowTop, 148, 25});
    BtnClose = Button(this, u"BtnClose", {616, kRowTop + 4 * kRowStep, 148, 25});
    BtnHistory = Button(this, u"BtnHistory", {616, kRowTop + 3 * kRowStep, 148, 25});
    LblReason = Place<QLabel>(this, u"LblReason", {16, kRowTop + 5 * kRowStep + 4, 748, 23});
    LblReason->setTextFormat(Qt::PlainText);
}

void TFrmSolve::BuildColumns() {
    const int width = (kClientWidth - 24) / 2;
    const int height = kClientHeight - kColumnTop - 8;
    const auto column = [&](QGroupBox* TFrmSolve::*group, const char16_t* groupName,
                            const QString& title, int left, QLabel* TFrmSolve::*result,
                            const char16_t* resultName, QPlainTextEdit* TFrmSolve::*working,
                            const char16_t* workingName, QPushButton* TFrmSolve::*apply,
                            const char16_t* applyName) {
        QGroupBox* box = Place<QGroupBox>(this, groupName, {left, kColumnTop, width, height});
        box->setTitle(title);
        this->*group = box;
        QLabel* lines = Place<QLabel>(box, resultName, {10, 32, width - 20, 52});
        lines->setFont(WorkingFont());
        lines->setTextFormat(Qt::PlainText);
        lines->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lines->setTextInteractionFlags(Qt::TextSelectableByMouse);
        this->*result = lines;
        QPlainTextEdit* memo =
            Place<QPlainTextEdit>(box, workingName, {10, 88, width - 20, height - 129});
        memo->setFont(WorkingFont());
        memo->setReadOnly(true);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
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
    // A tick changed makes the shown results stale.
    for (const Row& row : Rows()) {
        connect(row.known, &QCheckBox::toggled, this, [this, value = row.value](bool known) {
            value->setEnabled(known);
            ClearAnswer();
        });
    }
}

void TFrmSolve::ApplyCaptions() {
    const bool chinese = language_ == TextLanguage::Chinese;
    for (const CaptionTexts& caption : kCaptions) {
        QWidget* control = findChild<QWidget*>(QString::fromUtf16(caption.control));
        const QString text = QString::fromUtf16(chinese ? caption.chinese : caption.english);
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text);
    }
}

std::array<TFrmSolve::Row, 5> TFrmSolve::Rows() const {
    return {{{Quantity::V0, ChkKnownV0, LblKnownV0, EditKnownV0},
             {Quantity::Vt, ChkKnownVt, LblKnownVt, EditKnownVt},
             {Quantity::A, ChkKnownA, LblKnownA, EditKnownA},
             {Quantity::T, ChkKnownT, LblKnownT, EditKnownT},
             {Quantity::S, ChkKnownS, LblKnownS, EditKnownS}}};
}

std::array<TFrmSolve::Column, 2> TFrmSolve::Columns() const {
    return {{{GroupBoxSolution1, LblSolution1, MemoWorking1, BtnApply1},
             {GroupBoxSolution2, LblSolution2, MemoWorking2, BtnApply2}}};
}

} // namespace velomat
