/*
 * Builds the fixed-size phone-code dialog: a label holding a QR picture of kWebAddress across the
 * top, and a close button below it.
 */
#include "ui/UVisitePhone.h"

#include "ui/QrCode.h"
#include "ui/WebAddress.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace velomat {
namespace {
constexpr int kCodeSide = 210;
} // namespace

TFrmVisitePhone::TFrmVisitePhone(QWidget* owner)
    : FixedDialog(owner, QStringLiteral("FrmVisitePhone"),
                  QStringLiteral("手机二维码访问本软件网站Visite with 2-Dims Code"),
                  QSize(211, 247), 15) {
    Img2DimsCode = new QLabel(this);
    Img2DimsCode->setObjectName(QStringLiteral("Img2DimsCode"));
    // The code is drawn kCodeSide pixels square, and NoFormatConversion keeps the image's pixels
    // as they are.
    Img2DimsCode->setPixmap(QPixmap::fromImage(QrCodeImage(QByteArray(kWebAddress), kCodeSide),
                                               Qt::NoFormatConversion));
    Img2DimsCode->setGeometry(0, 0, kCodeSide, kCodeSide);

    BtnClose = new QPushButton(QStringLiteral("关闭&Close"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setGeometry(0, 216, 209, 25);
    connect(BtnClose, &QPushButton::clicked, this, &TFrmVisitePhone::BtnCloseClick);
}

void TFrmVisitePhone::BtnCloseClick() {
    close();
}

} // namespace velomat
