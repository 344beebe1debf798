// Test helper for scripts/install-test.sh, never installed. Preloaded into the installed
// program (LD_PRELOAD), it waits until the main window is on screen and then closes it the way
// the window's close button does. The program then ends normally - message loop ended, windows
// torn down, settings written beside the executable - which a signal sent from outside cannot
// bring about, since the program takes no requests from outside its windows.
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace velomat {
namespace {

QWidget* shownMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("FrmMain") && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

void closeMainWindowWhenShown() {
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        if (QWidget* mainWindow = shownMainWindow()) {
            poll->stop();
            mainWindow->close();
        }
    });
    poll->start(200);
}

} // namespace

// Runs as soon as the program constructs its application object.
Q_COREAPP_STARTUP_FUNCTION(closeMainWindowWhenShown)

} // namespace velomat
