#pragma once
// The application object: its notify() is the per-event guard that reports every error
// escaping one event through ErrorBox and goes on with the next.

#include <QApplication>

namespace velomat {

class VelomatApplication : public QApplication {
    Q_OBJECT
public:
    /// Application title, also the caption of ErrorBox.
    static QString Title();

    VelomatApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace velomat
