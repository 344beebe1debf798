#include "app/VelomatApplication.h"

#include "app/DecimalSeparator.h"
#include "app/EventGuard.h"

#include <QThread>

namespace velomat {

QString VelomatApplication::Title() {
    return QStringLiteral("Velomat运动学计算器2023");
}

VelomatApplication::VelomatApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The title is the application's name, which the display name follows. Setting the
    // display name itself would make the toolkit append it to every window's title bar, and
    // the main window's caption must stand as it is.
    setApplicationName(Title());
    setQuitOnLastWindowClosed(false);
    AdoptSystemDecimalSeparator();
}

bool VelomatApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    ++dispatchDepth_;
    try {
        handled = QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentError();
        handled = true; // by the report
    }
    --dispatchDepth_;
    if (dispatchDepth_ == 0)
        EndIfRequested();
    return handled;
}

void VelomatApplication::RequestEnd() {
    endRequested_ = true;
    if (dispatchDepth_ == 0)
        EndIfRequested();
}

bool VelomatApplication::EndRequested() {
    return endRequested_;
}

void VelomatApplication::EndIfRequested() {
    if (!endRequested_)
        return;
    endRequested_ = false;
    // exit() also marks the thread as quitting, which would make every later modal loop
    // (ErrorBox included) return at once; without a running loop it must not be called.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

bool VelomatApplication::event(QEvent* event) {
    // The desktop announces changed regional settings to the application object.
    if (event->type() == QEvent::LocaleChange)
        AdoptSystemDecimalSeparator();
    return QApplication::event(event);
}

} // namespace velomat
