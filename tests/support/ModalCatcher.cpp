/*
 * Records and answers modal widgets during GUI tests. Catchers nest: the newest becomes current
 * and only the current one acts, so they must be destroyed in reverse order of creation. Each
 * polls every 5 ms, records a newly active modal widget once and queues its answer to run from the
 * event loop. The watchdog acts only while no catcher is installed and fails the test on a modal
 * widget that stays active over 2000 ms.
 */
#include "support/ModalCatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velomat::testing {
namespace {
ModalCatcher* gCurrent = nullptr;

SeenModal Describe(QWidget* w) {
    SeenModal s;
    s.className = QString::fromLatin1(w->metaObject()->className());
    s.objectName = w->objectName();
    s.title = w->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        s.text = box->text();
        s.icon = box->icon();
        s.buttonCount = static_cast<int>(box->buttons().size());
    }
    return s;
}
} // namespace

ModalCatcher::ModalCatcher(Answer answer) : answer_(std::move(answer)), previous_(gCurrent) {
    gCurrent = this;
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start();
}

ModalCatcher::~ModalCatcher() {
    gCurrent = previous_;
}

ModalCatcher* ModalCatcher::Current() {
    return gCurrent;
}

void ModalCatcher::Poll() {
    if (gCurrent != this)
        return; // an inner catcher is in charge
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        // The box answered is gone: the same dialog shown again is a new showing.
        handled_ = nullptr;
        return;
    }
    // handled_ is a QPointer, so once the answered widget is destroyed it reads as null and a new
    // widget at the same address is not taken for the old one.
    if (modal == handled_.data() || !modal->isVisible())
        return;
    handled_ = modal;
    seen_.push_back(Describe(modal));
    // Answer from the event loop, not from inside the timer callback.
    QPointer<QWidget> target = modal;
    // The answer is copied now, so a later SetAnswer does not change how this widget is answered;
    // target turns null if the widget is destroyed before the queued call runs.
    Answer answer = answer_;
    QMetaObject::invokeMethod(
        this,
        [target, answer] {
            if (!target)
                return;
            if (answer)
                answer(target.data());
            else
                Dismiss(target.data());
        },
        Qt::QueuedConnection);
}

void ModalCatcher::Dismiss(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QAbstractButton* b = box->defaultButton();
        if (b == nullptr)
            b = box->escapeButton();
        if (b != nullptr) {
            b->click();
            return;
        }
        box->done(QMessageBox::Ok);
    } else if (auto* dlg = qobject_cast<QDialog*>(modal)) {
        dlg->reject();
    } else {
        modal->close();
    }
}

// count is the total in Seen(), including widgets seen before this call unless Clear() was used; a
// timeout of 0 skips the loop and leaves only the final processEvents.
bool ModalCatcher::WaitFor(std::size_t count, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (seen_.size() < count && clock.elapsed() < timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    // Let the queued answer run too.
    QApplication::processEvents();
    return seen_.size() >= count;
}

void InstallModalWatchdog() {
    static QTimer watchdog;
    static QPointer<QWidget> seenSince;
    static QElapsedTimer since;
    watchdog.setInterval(50);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (gCurrent != nullptr)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            seenSince = nullptr;
            return;
        }
        if (seenSince.data() != modal) {
            seenSince = modal;
            since.start();
            return;
        }
        // The watchdog ticks every 50 ms, so an unexpected modal widget is failed roughly 2000 to
        // 2050 ms after it was first seen.
        if (since.elapsed() > 2000) {
            SeenModal s = Describe(modal);
            ADD_FAILURE() << "unexpected modal " << s.className.toStdString() << " \""
                          << s.title.toStdString() << "\": " << s.text.toStdString();
            ModalCatcher::Dismiss(modal);
            seenSince = nullptr;
        }
    });
    watchdog.start();
}

} // namespace velomat::testing
