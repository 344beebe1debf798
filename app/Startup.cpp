#include "app/Startup.h"

#include "app/ErrorBox.h"
#include "app/ProcessSignals.h"
#include "app/QtTranslations.h"
#include "app/VelomatApplication.h"
#include "motion/FloatEnvironment.h"
#include "ui/Forms.h"
#include "ui/UAboutBox.h"
#include "ui/UMain.h"
#include "ui/UVisitePhone.h"

#include <exception>

namespace velomat {
namespace {

void CreateAndShowWindows() {
    FrmMain = new TFrmMain();
    FrmVisitePhone = new TFrmVisitePhone();
    AboutBox = new TAboutBox();
    FrmMain->show();
}

template <class Window> void Destroy(Window*& window) {
    delete window;
    window = nullptr;
}

void DestroyWindows() {
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    Destroy(AboutBox);
    Destroy(FrmVisitePhone);
    Destroy(FrmMain);
}

} // namespace

int RunGuarded(const std::function<void()>& start) {
    bool started = false;
    try {
        start();
        started = true;
    } catch (const std::exception& error) {
        ErrorBox(error);
    } catch (...) {
        ErrorBox(QString());
    }
    // Errors inside the loop are the per-event guard's business; its exit code is always 0.
    if (started)
        QApplication::exec();
    DestroyWindows();
    return 0;
}

int RunWindows() {
    return RunGuarded(&CreateAndShowWindows);
}

int RunProgram(int argc, char** argv) {
    SetFloatEnvironment();
    IgnoreFileSizeSignal();
    // Only the program name goes to the application, which would otherwise act on options
    // such as -platform or -style.
    static char fallbackName[] = "velomat";
    char* name = argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName;
    int appArgc = 1;
    char* appArgv[] = {name, nullptr};
    try {
        VelomatApplication application(appArgc, appArgv);
        const QtTranslations qtTexts(QLocale::system());
        RunWindows();
    } catch (...) {
        // Without an application there is nobody to tell; the exit code stays 0 regardless.
    }
    return 0;
}

} // namespace velomat
