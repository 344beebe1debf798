#pragma once
// The process's own memory figures, for benchmarks that report memory beside time (Linux;
// elsewhere the figures are 0 and the reset does nothing).

#include <fstream>
#include <string>

namespace velomat::bench {

/// A field of /proc/self/status ("VmRSS:", "VmHWM:" ...) in MB; 0 when it cannot be read.
inline double StatusMb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == field) {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

/// Peak resident memory since the last ResetPeakMemory(), in MB.
inline double PeakMemoryMb() {
    return StatusMb("VmHWM:");
}

/// Starts the peak resident memory ("VmHWM:") afresh from the current use.
inline void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace velomat::bench
