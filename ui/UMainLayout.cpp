#include "ui/UMain.h"
// TODO(stub): the full layout.
#include <QTextEdit>
namespace velomat {
void TFrmMain::BuildLayout() {
    setObjectName(QStringLiteral("FrmMain"));
    Memo = new QTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    setCentralWidget(Memo);
}
void TFrmMain::ConnectHandlers() {}
} // namespace velomat
