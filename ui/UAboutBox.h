#pragma once
// The About window: the program's icon, name and version and a few notice lines. Created
// hidden at start-up and shown modally from the Help menu any number of times; closing it
// only hides it. Its texts are the same in both interface languages.

#include "ui/FixedDialog.h"

class QFrame;
class QLabel;
class QPushButton;

namespace velomat {

class TAboutBox : public FixedDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner = nullptr);

    QFrame* Panel1 = nullptr;      ///< bevelled panel holding the icon and the texts
    QLabel* ProgramIcon = nullptr; ///< the program icon stretched to 33 x 33
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QPushButton* OKButton = nullptr; ///< default button: Enter ends the showing with Accepted

private:
    void BuildPanel();
    void AddNoticeLines();
};

} // namespace velomat
