#pragma once
// `velomat-cli solve <solver>`: one of the five solvers of the single page.

#include "cli/Requests.h"

#include <string>

namespace velomat::cli {

/// Reads the record (ReadRecord), runs the solver (motion/Solvers.h, its exact operation
/// order) and returns what it sets, as the boxes would show it: one line NAME=TEXT per
/// quantity set, "Vt=…" then "St=…" for vtst, else one of "S0=", "V0=", "A=", "T="; in json one
/// object {"Vt":"…","St":"…"} and a line end (numbers as JSON numbers with jsonNumbers).
/// Example: vtst with S0 = V0 = A = T = 1 gives "Vt=2\nSt=2.5\n".
/// Throws the errors of ReadRecord and of the solver; then nothing is returned.
std::string RunSolve(const SolveRequest& request);

} // namespace velomat::cli
