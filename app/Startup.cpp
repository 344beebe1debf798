#include "app/Startup.h"
// TODO(stub): replaced by the real start-up and shutdown.
#include "app/VelomatApplication.h"
#include "ui/Forms.h"
#include "ui/UAboutBox.h"
#include "ui/UMain.h"
#include "ui/UVisitePhone.h"
namespace velomat {
int RunProgram(int argc, char** argv) {
    VelomatApplication app(argc, argv);
    FrmMain = new TFrmMain();
    FrmVisitePhone = new TFrmVisitePhone();
    AboutBox = new TAboutBox();
    FrmMain->show();
    app.exec();
    delete AboutBox;
    delete FrmVisitePhone;
    delete FrmMain;
    return 0;
}
} // namespace velomat
