// main() of the tests that need an application object: the program's own application class
// (with its per-event guard), offscreen, with the executable path pointed into a temporary
// folder so that no test reads or writes settings beside the real test program.

#include "app/VelomatApplication.h"
#include "settings/ExecutablePath.h"
#include "support/ModalCatcher.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    velomat::VelomatApplication app(argc, argv);
    QTemporaryDir home;
    velomat::OverrideExecutablePath(home.filePath(QStringLiteral("velomat")));
    velomat::testing::InstallModalWatchdog();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
