#pragma once
// The application object of the benchmarks that open the program's windows: the program's
// own application class, offscreen unless QT_QPA_PLATFORM names a platform, in the program's
// floating-point settings. Google Benchmark gets the command line; the application gets only
// the program's name.

#include "app/VelomatApplication.h"
#include "motion/FloatEnvironment.h"

#include <QByteArray>

namespace velomat::bench {

namespace detail {
/// Set before the application object exists: its base comes first.
struct OffscreenPlatform {
    OffscreenPlatform() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        SetFloatEnvironment();
    }
};
} // namespace detail

class WindowBenchApplication : private detail::OffscreenPlatform {
public:
    explicit WindowBenchApplication(char** argv) : application_(argc_, argv) {}

private:
    int argc_ = 1; ///< the application keeps a reference to it
    VelomatApplication application_;
};

} // namespace velomat::bench
