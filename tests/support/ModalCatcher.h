#pragma once
// Catches modal boxes and dialogs so that no GUI test ever blocks on one.
//
// While a ModalCatcher lives, every modal widget that becomes active is recorded and then
// answered: by the answer function when one is set, else a message box gets its default
// button / escape and any other dialog is rejected. Without a catcher, the test main's
// watchdog closes an unexpected modal widget and fails the running test.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace velomat::testing {

struct SeenModal {
    QString className; ///< e.g. "QMessageBox", "QFileDialog", "velomat::TAboutBox"
    QString objectName;
    QString title; ///< windowTitle()
    QString text;  ///< QMessageBox::text(), empty for other dialogs
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0; ///< number of buttons of a QMessageBox
};

class ModalCatcher : public QObject {
public:
    using Answer = std::function<void(QWidget* modal)>;

    explicit ModalCatcher(Answer answer = {});
    ~ModalCatcher() override;

    void SetAnswer(Answer answer) { answer_ = std::move(answer); }
    const std::vector<SeenModal>& Seen() const { return seen_; }
    void Clear() { seen_.clear(); }

    /// Spins the event loop until `count` modal widgets were seen or the timeout passed.
    bool WaitFor(std::size_t count, int timeoutMs = 5000);

    /// The default answer: default button of a message box, reject() for other dialogs.
    static void Dismiss(QWidget* modal);

    /// The catcher currently installed (innermost), or nullptr.
    static ModalCatcher* Current();

private:
    void Poll();

    Answer answer_;
    std::vector<SeenModal> seen_;
    QTimer timer_;
    QPointer<QWidget> handled_;
    ModalCatcher* previous_;
};

/// Installed by the test main: fails the running test on a modal widget nobody expected.
void InstallModalWatchdog();

} // namespace velomat::testing
