#pragma once
// Return and Enter click the push button that has the focus, as Space does, once per press
// (a key held down does not click again). Qt's buttons do so only inside dialogs.

#include <QObject>

class QWidget;

namespace velomat {

class EnterClicksButtons : public QObject {
    Q_OBJECT
public:
    /// Serves every QPushButton inside `window` (those existing now).
    explicit EnterClicksButtons(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace velomat
