#include "ui/UAboutBox.h"

#include "resources/Resources.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <qdrawutil.h>

namespace velomat {
namespace {

// A panel with a lowered outer and a raised inner bevel, one pixel each, in the colour of its
// parent: the look of a framed area that stands out of a groove.
class BevelPanel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), /*sunken=*/true, 1);
        qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), /*sunken=*/false, 1);
    }
};

// What the program is and whose it is, under the version; the same in both languages.
// clang-format off
constexpr const char16_t* kNoticeLines[] = {
    u"匀加速直线运动计算：由已知的量求出",
    u"初速度、末速度、加速度、时间或位置，",
    u"并可按时间间隔列出速度和位置。",
    u"Computes speed, position and time",
    u"of uniformly accelerated motion,",
    u"one by one or as a time series.",
    u"版权所有 (C) 2023 Velomat 开发者",
    u"Copyright (C) 2023 Velomat authors",
    u"许可证License：GPL-3.0-or-later",
};
// clang-format on
constexpr int kNoticeTop = 72;
// Nine lines fit between the version and the panel's lower bevel at 15 pixels each.
constexpr int kNoticeLineHeight = 15;

QLabel* FixedLabel(const QString& name, const QString& text, QRect where, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(where);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* owner)
    : FixedDialog(owner, QStringLiteral("AboutBox"), QStringLiteral("关于本软件About"),
                  QSize(298, 263), 12) {
    BuildPanel();
    AddNoticeLines();

    OKButton = new QPushButton(QStringLiteral("关闭&OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(103, 236, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::BuildPanel() {
    Panel1 = new BevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 281, 217);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(16, 16, 33, 33);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(images::CrispPixmap(images::ProgramIcon(), devicePixelRatioF()));

    ProductName = FixedLabel(QStringLiteral("ProductName"), QStringLiteral("Velomat运动学计算器"),
                             QRect(64, 16, 181, 13), Panel1);
    Version = FixedLabel(QStringLiteral("Version"), QStringLiteral("版本号Version：2023"),
                         QRect(64, 40, 201, 13), Panel1);
}

void TAboutBox::AddNoticeLines() {
    int top = kNoticeTop;
    int number = 1;
    for (const char16_t* line : kNoticeLines) {
        FixedLabel(QStringLiteral("Notice%1").arg(number++), QString::fromUtf16(line),
                   QRect(8, top, 265, kNoticeLineHeight), Panel1);
        top += kNoticeLineHeight;
    }
}

} // namespace velomat
