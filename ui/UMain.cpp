#include "ui/UMain.h"
// TODO(stub): construction, showing, closing, ReadValues/ShowValues.
#include <QShowEvent>
#include <QTextEdit>
namespace velomat {
TFrmMain::TFrmMain(QWidget* owner) : QMainWindow(owner) {
    BuildLayout();
    ConnectHandlers();
    results_ = std::make_unique<ResultArea>(Memo);
}
TFrmMain::~TFrmMain() = default;
void TFrmMain::showEvent(QShowEvent* event) { QMainWindow::showEvent(event); }
void TFrmMain::closeEvent(QCloseEvent* event) { QMainWindow::closeEvent(event); }
void TFrmMain::FormShow() {}
void TFrmMain::MnuExitClick() { close(); }
void TFrmMain::LoadSample() {}
void TFrmMain::ShowValues() {}
void TFrmMain::ReadValues() {}
} // namespace velomat
