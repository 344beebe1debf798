#pragma once
// The application object.
//
// Its notify() is the per-event guard: an error escaping the handling of one event, also of
// an event dispatched inside the processEvents() of a batch run, is reported once through
// ErrorBox, and the program goes on with the next event.
//
// It also owns the end of the run. Closing the main window calls RequestEnd(); the message
// loop ends when the outermost event dispatch then running returns. So a handler that pumps
// events (a batch run) runs on to its end with every window shown and usable, and the loop
// ends right after it returns (after its error report, if it failed). Nothing closes or hides
// a window on the way: that is left to the teardown after the loop (app/Startup.h).

#include <QApplication>

namespace velomat {

class VelomatApplication : public QApplication {
    Q_OBJECT
public:
    /// "Velomat运动学计算器2023": the application's display name and ErrorBox's caption.
    static QString Title();

    /// Sets the title, adopts the locale's decimal separator; closing the last window does
    /// not end the run by itself.
    VelomatApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    /// Asks the message loop to end with exit code 0, once the outermost event dispatch now
    /// running has returned; at once when no event is being dispatched. Without a running
    /// loop there is nothing to end and the request lapses.
    static void RequestEnd();
    /// True between RequestEnd() and the moment the loop is told to end.
    static bool EndRequested();

protected:
    bool event(QEvent* event) override;

private:
    static void EndIfRequested();

    static inline int dispatchDepth_ = 0;
    static inline bool endRequested_ = false;
};

} // namespace velomat
