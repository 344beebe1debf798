#include "ui/UMain.h"
// The way from the single page to the Solve All window (ui/USolve.h): the context menu of the
// page's six boxes, Qt's own editing items followed by the window's item, and Ctrl+Shift+S
// while the page is in front.

#include "app/EventGuard.h"
#include "ui/UHistoryStore.h"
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
    AddSinglePageShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                          QStringLiteral("ShortcutSolveAll"), &TFrmMain::MnuSolveAllClick);
}

// A window shortcut, enabled only while the single page is in front: on the batch page the key
// goes on to the control that has the focus, as before.
void TFrmMain::AddSinglePageShortcut(const QKeySequence& key, const QString& name,
                                     void (TFrmMain::*handler)()) {
    auto* shortcut = new QShortcut(key, this);
    shortcut->setObjectName(name);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, Guard(handler));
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
    QAction* history = menu->addAction(QStringLiteral("历史记录History…"));
    history->setObjectName(QStringLiteral("MnuHistory"));
    history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // The window opens once the menu has gone, not from inside its event handling.
    QAction* chosen = menu->exec(box->mapToGlobal(at));
    if (chosen == solveAll)
        MnuSolveAllClick();
    else if (chosen == history)
        MnuHistoryClick();
}

void TFrmMain::MnuSolveAllClick() {
    CreateSolveWindow();
    frmSolve_->Load({EditS0, EditV0, EditA, EditT, EditVt, EditSt}, Language());
    ExecSolveAll();
}

void TFrmMain::CreateSolveWindow() {
    if (!frmSolve_) {
        frmSolve_ = std::make_unique<TFrmSolve>();
        connect(frmSolve_.get(), &TFrmSolve::Solved, this, [this](const HistoryEntry& entry) {
            if (!restoring_)
                history_->Add(entry);
        });
        connect(frmSolve_.get(), &TFrmSolve::HistoryRequested, this,
                [this] { Guarded([this] { MnuHistoryClick(); }); });
    }
}

} // namespace velomat
