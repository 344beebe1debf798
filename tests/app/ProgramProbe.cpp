// Test helper of test_ProgramProcess.cpp, never installed: preloaded into the real program
// (LD_PRELOAD), it waits until the main window is shown, writes what it sees into the report
// file named by VELOMAT_PROBE_REPORT, and closes the window by the route named by
// VELOMAT_PROBE_ROUTE ("MnuExit", "CloseButton" or "CloseCall"). While the windows are torn
// down it writes the order in which they go and how many were still visible at that moment.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

namespace {

void Report(const QString& line) {
    QFile file(qEnvironmentVariable("VELOMAT_PROBE_REPORT"));
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write((line + QLatin1Char('\n')).toUtf8());
}

QWidget* Window(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

void WatchTeardown() {
    auto windows = std::make_shared<std::vector<QPointer<QWidget>>>();
    for (const char* name : {"FrmMain", "FrmVisitePhone", "AboutBox"})
        windows->push_back(Window(QString::fromLatin1(name)));
    for (const QPointer<QWidget>& window : *windows) {
        if (window == nullptr)
            continue;
        const QString name = window->objectName();
        QObject::connect(window, &QObject::destroyed, [windows, name] {
            int visible = 0;
            for (const QPointer<QWidget>& w : *windows)
                if (w != nullptr && w->isVisible())
                    ++visible;
            Report(QStringLiteral("destroyed %1 visible %2").arg(name).arg(visible));
        });
    }
}

void Close(QWidget* main) {
    const QString route = qEnvironmentVariable("VELOMAT_PROBE_ROUTE");
    if (route == QLatin1String("MnuExit")) {
        if (auto* exit = main->findChild<QAction*>(QStringLiteral("MnuExit")))
            exit->trigger();
    } else if (route == QLatin1String("CloseButton")) {
        QCoreApplication::postEvent(main->windowHandle(), new QCloseEvent());
    } else {
        main->close();
    }
}

void ProbeWhenShown() {
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        QWidget* main = Window(QStringLiteral("FrmMain"));
        if (main == nullptr || !main->isVisible())
            return;
        poll->stop();
        Report(QStringLiteral("title ") + QGuiApplication::applicationDisplayName());
        Report(QStringLiteral("direction ") +
               (QGuiApplication::isRightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr")));
        Report(QStringLiteral("arguments %1").arg(QCoreApplication::arguments().size()));
        WatchTeardown();
        Close(main);
        Report(QStringLiteral("still visible %1").arg(main->isVisible() ? 1 : 0));
    });
    poll->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ProbeWhenShown)
