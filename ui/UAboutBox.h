#pragma once
// The About window.

#include <QDialog>

namespace velomat {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner = nullptr);
};

} // namespace velomat
