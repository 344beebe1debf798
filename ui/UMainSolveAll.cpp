#include "ui/UMain.h"
// The way from the single page to the Solve All window (ui/USolve.h): the context menu of the
// page's six boxes, Qt's own editing items followed by the window's item, and Ctrl+Shift+S
// while the page is in front.

#include "app/EventGuard.h"
#include "ui/USolve.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTabWidget>

namespace velomat {

void TFrmMain::ConnectSolveAll() {
    for (QLineEdit* box : {EditS0, EditV0, EditA, EditT, EditVt, EditSt}) {
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, box](const QPoint& at) { Guarded([&] { ShowBoxMenu(box, at); }); });
    }
    // A window shortcut, enabled only while the single page is in front: on the batch page
    // the key goes on to the control that has the focus, as before.
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this);
    shortcut->setObjectName(QStringLiteral("ShortcutSolveAll"));
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, Guard(&TFrmMain::MnuSolveAllClick));
    const auto followPage = [this, shortcut] {
        shortcut->setEnabled(PageControl1->currentWidget() == TabSheet1);
    };
    connect(PageControl1, &QTabWidget::currentChanged, this, followPage);
    followPage();
}

void TFrmMain::ShowBoxMenu(QLineEdit* box, const QPoint& at) {
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    menu->setObjectName(QStringLiteral("BoxMenu"));
    menu->addSeparator();
    QAction* solveAll = menu->addAction(QStringLiteral("由任意三个量求解Solve from any three…"));
    solveAll->setObjectName(QStringLiteral("MnuSolveAll"));
    // The window opens once the menu has gone, not from inside its event handling.
    if (menu->exec(box->mapToGlobal(at)) == solveAll)
        MnuSolveAllClick();
}

void TFrmMain::MnuSolveAllClick() {
    if (!frmSolve_)
        frmSolve_ = std::make_unique<TFrmSolve>();
    frmSolve_->Run({EditS0, EditV0, EditA, EditT, EditVt, EditSt},
                   settings_->bChinese ? TextLanguage::Chinese : TextLanguage::English);
}

} // namespace velomat
