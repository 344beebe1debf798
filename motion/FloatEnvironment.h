#pragma once
// The floating-point environment of the whole run.
//
// The motion arithmetic (motion/Arithmetic.h), where it runs on the x87 unit, needs the unit to
// round every result to a 64-bit significand, to nearest (the software extended type does not
// depend on the environment). It detects its faults by explicit tests, so every hardware
// exception stays masked: nothing traps, neither in the motion core nor in the libraries
// around it. Call SetFloatEnvironment() first thing at start-up, before any window exists;
// the setting then holds for the whole run on the one user-interface thread.

namespace velomat {

/// x87: 64-bit significand precision, round to nearest, all exceptions masked. SSE: round to
/// nearest, all exceptions masked, subnormals kept (no flush to zero). Clears pending flags.
/// On platforms without an x87 unit there is nothing to set.
void SetFloatEnvironment();

/// True when the x87 unit computes with a 64-bit significand and rounds to nearest, as the
/// motion arithmetic needs. Always true where there is no x87 unit.
bool FloatEnvironmentIsExtended();

} // namespace velomat
