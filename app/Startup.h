#pragma once

namespace velomat {

/// Sets the floating-point environment, creates the application and the three windows in
/// order, runs the message loop, tears the windows down in reverse order. Reads no option
/// from the command line and returns 0 in every case.
int RunProgram(int argc, char** argv);

} // namespace velomat
