#pragma once
// What the phone-code and About windows share: a fixed client area, a title bar with a close
// box only, one font for every control, application-modal showing, and the centre of the
// screen as the place where they appear every time they are shown.

#include <QDialog>
#include <QSize>
#include <QString>

namespace velomat {

class FixedDialog : public QDialog {
    Q_OBJECT
public:
    /// fontPixels: character height of the face "宋体" used by every control of the window.
    FixedDialog(QWidget* owner, const QString& objectName, const QString& caption, QSize clientSize,
                int fontPixels);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CentreOnScreen();
};

} // namespace velomat
