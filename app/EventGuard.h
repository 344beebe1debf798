#pragma once
// Reporting an error that escaped the work of one event, once, through ErrorBox.
//
// The application's notify() guards every event this way. The main window's handlers are in
// addition connected through Guarded(), so that their errors are reported at the handler's
// edge: Qt's widget libraries may be built without exception support (Debian's are), and an
// error unwinding through their frames would skip the clean-up code of those frames. The user
// sees the same either way: one box, and the program goes on.

namespace velomat {

/// To be called inside a catch block only: reports the exception being handled (the message
/// of a velomat::Exception, an empty text for anything else). Never throws: a failure while
/// reporting is dropped, as there is nothing left to report it with.
void ReportCurrentError() noexcept;

/// Runs `work`; an error escaping it is reported through ReportCurrentError() and goes no
/// further.
template <class Work> void Guarded(Work&& work) noexcept {
    try {
        work();
    } catch (...) {
        ReportCurrentError();
    }
}

} // namespace velomat
