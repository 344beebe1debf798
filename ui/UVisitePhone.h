#pragma once
// The phone-code window: a two-dimensional (QR) code of the program's web address, for
// reaching the web page with a phone's camera. Created hidden at start-up and shown modally
// from the Help menu any number of times; closing it only hides it. Its texts are the same in
// both interface languages.

#include "ui/FixedDialog.h"

class QLabel;
class QPushButton;

namespace velomat {

class TFrmVisitePhone : public FixedDialog {
    Q_OBJECT
public:
    explicit TFrmVisitePhone(QWidget* owner = nullptr);

    QLabel* Img2DimsCode = nullptr; ///< the 210 x 210 code picture at 0,0
    QPushButton* BtnClose = nullptr;

public slots:
    /// Closes the window, which ends its modal showing with QDialog::Rejected.
    void BtnCloseClick();
};

} // namespace velomat
