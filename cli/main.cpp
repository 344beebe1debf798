// velomat-cli: the motion core from the command line (cli/Run.h).

#include "cli/Run.h"
#include "motion/FloatEnvironment.h"

#include <csignal>

int main(int argc, char** argv) {
    velomat::SetFloatEnvironment();
    // Beyond the file-size limit a write then fails with EFBIG, reported like any failed write,
    // instead of the signal ending the process with the temporary file of -o left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    return velomat::cli::RunCommandLine(argc, argv, 1, 2);
}
