#pragma once
// Start-up and shutdown of the program.

#include <functional>

namespace velomat {

/// The program: sets the floating-point environment, creates the application (titled, see
/// VelomatApplication) and runs RunWindows(). Reads nothing from the command line: the
/// application sees only the program name, so not even Qt's own options apply.
/// Returns 0 in every case, also after a failed start.
int RunProgram(int argc, char** argv);

/// The run on the existing application: creates FrmMain, FrmVisitePhone and AboutBox in this
/// order, shows the main window, runs the message loop until the end request, then hides all
/// windows at once and destroys them in reverse order, FrmMain last (its settings are saved
/// on the way). Returns 0.
int RunWindows();

/// RunWindows() with another start: start() runs under the outer guard, then the loop, then
/// the teardown. An error escaping start() is shown with ErrorBox (its own text for a
/// velomat::Exception, an empty text for anything else); the loop then never runs and the
/// windows created so far are destroyed. Returns 0.
int RunGuarded(const std::function<void()>& start);

} // namespace velomat
