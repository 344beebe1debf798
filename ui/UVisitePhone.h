#pragma once
// The phone-code window: a two-dimensional code of the program's web address.

#include <QDialog>

namespace velomat {

class TFrmVisitePhone : public QDialog {
    Q_OBJECT
public:
    explicit TFrmVisitePhone(QWidget* owner = nullptr);

public slots:
    void BtnCloseClick();
};

} // namespace velomat
