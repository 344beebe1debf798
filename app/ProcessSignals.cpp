/*
 * Ignores SIGXFSZ where the platform defines it, so oversized writes fail instead.
 */
#include "app/ProcessSignals.h"

#include <csignal>

namespace velomat {

void IgnoreFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace velomat
