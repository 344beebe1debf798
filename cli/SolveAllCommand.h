#pragma once
// `velomat-cli solve` without a solver word: the complete solver (motion/SolveMotion.h).

#include "cli/Requests.h"

#include <string>

namespace velomat::cli {

/// Reads the texts given with ParseNumber (the record's fields in record order, then S), forms
/// the displacement from S0 and St when they are given (Displacement), runs SolveMotion and
/// returns every solution, earlier T first:
///   lines: "Solution K", then one NAME=TEXT line each for V0, Vt, A, T, S and, with the
///          positions, S0 and St (SolutionLines); with steps the working (WorkingLines, in
///          English), each line indented by two spaces;
///   json:  "[\n{...},\n{...}\n]\n", one object per solution with those names as keys and the
///          texts as strings (as JSON numbers with jsonNumbers); with steps a key "Working"
///          holding the lines of the working as strings.
/// Example: V0 12, A -9.8, T 2 gives
///   "Solution 1\nV0=12\nVt=-7.6\nA=-9.8\nT=2\nS=4.4\n".
/// Throws the errors of ParseNumber and of the solver, and NoSolutionError with the reason
/// when there is no solution; then nothing is returned.
std::string RunSolveAll(const SolveAllRequest& request);

} // namespace velomat::cli
