#include "ui/UMain.h"
// The history of solved problems in the main window: each solve of the page and of Solve All
// becomes an entry, the history window opens from the boxes' menu, Ctrl+H and Solve All, and
// an entry goes back where it came from.

#include "app/EventGuard.h"
#include "history/HistoryTime.h"
#include "ui/UGraphMenu.h"
#include "ui/UHistory.h"
#include "ui/UHistoryStore.h"
#include "ui/USolve.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>

namespace velomat {
namespace {

constexpr int kStatusMilliseconds = 8000;

QString LocalText(const HistoryValues& values, Quantity q) {
    return QString::fromStdString(LocalNumberText(values[static_cast<std::size_t>(q)]));
}

} // namespace

void TFrmMain::ConnectHistory() {
    history_ = new HistoryKeeper(HistoryKeeper::PathBeside(settings_->FileName), nullptr);
    connect(history_, &HistoryKeeper::Said, this, [this](const QString& notice) {
        StatusBar1->showMessage(notice, kStatusMilliseconds);
    });
    AddSinglePageShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), QStringLiteral("ShortcutHistory"),
                          &TFrmMain::MnuHistoryClick);
}

TFrmHistory* TFrmMain::HistoryWindow() const {
    return frmHistory_.data();
}

TextLanguage TFrmMain::Language() const {
    return settings_->bChinese ? TextLanguage::Chinese : TextLanguage::English;
}

void TFrmMain::RecordPageSolve(HistorySolve solve) {
    history_->Add(PageEntry(solve, record_, CurrentTime()));
}

void TFrmMain::MnuHistoryClick() {
    // Above Solve All while it runs, where it would otherwise be blocked.
    QWidget* owner =
        frmSolve_ && frmSolve_->isVisible() ? static_cast<QWidget*>(frmSolve_.get()) : this;
    if (!frmHistory_) {
        auto* graphs = findChild<GraphMenuItem*>();
        frmHistory_ = new TFrmHistory(*history_, graphs->GraphDlg, owner);
        frmHistory_->OnRestore = [this](const HistoryEntry& entry) { RestoreEntry(entry); };
    } else if (frmHistory_->parentWidget() != owner) {
        GiveHistoryTo(owner);
    }
    frmHistory_->SetLanguage(Language());
    frmHistory_->show();
    frmHistory_->raise();
    frmHistory_->activateWindow();
}

void TFrmMain::GiveHistoryTo(QWidget* owner) {
    if (!frmHistory_ || frmHistory_->parentWidget() == owner)
        return;
    const bool shown = frmHistory_->isVisible();
    const QPoint place = frmHistory_->pos();
    frmHistory_->setParent(owner, frmHistory_->windowFlags());
    if (shown) {
        frmHistory_->move(place);
        frmHistory_->show();
    }
}

void TFrmMain::ExecSolveAll() {
    GiveHistoryTo(frmSolve_.get());
    const auto back = qScopeGuard([this] { GiveHistoryTo(this); });
    frmSolve_->exec();
}

void TFrmMain::RestoreEntry(const HistoryEntry& entry) {
    const HistoryValues& v = entry.first;
    if (entry.solve != HistorySolve::All) {
        EditS0->setText(LocalText(v, Quantity::S0));
        EditV0->setText(LocalText(v, Quantity::V0));
        EditA->setText(LocalText(v, Quantity::A));
        EditT->setText(LocalText(v, Quantity::T));
        EditVt->setText(LocalText(v, Quantity::Vt));
        EditSt->setText(LocalText(v, Quantity::St));
        PageControl1->setCurrentWidget(TabSheet1);
        if (frmSolve_ && frmSolve_->isVisible()) // shows the boxes' values; the ticks stay
            frmSolve_->Load({EditS0, EditV0, EditA, EditT, EditVt, EditSt}, Language());
        return;
    }
    // The values given go into their boxes (S as St, with its origin S0); the others stay.
    const auto put = [&](QLineEdit* box, Quantity q) {
        if (!v[static_cast<std::size_t>(q)].empty())
            box->setText(LocalText(v, q));
    };
    put(EditS0, Quantity::S0);
    for (const Quantity q : entry.givens) {
        switch (q) {
        case Quantity::V0:
            put(EditV0, q);
            break;
        case Quantity::Vt:
            put(EditVt, q);
            break;
        case Quantity::A:
            put(EditA, q);
            break;
        case Quantity::T:
            put(EditT, q);
            break;
        default:
            put(EditSt, Quantity::St);
        }
    }
    PageControl1->setCurrentWidget(TabSheet1);
    CreateSolveWindow();
    frmSolve_->SetUnits(entry.units); // the values are shown in them
    frmSolve_->Load({EditS0, EditV0, EditA, EditT, EditVt, EditSt}, Language());
    frmSolve_->SetKnowns(entry.givens);
    {
        restoring_ = true;
        const auto done = qScopeGuard([this] { restoring_ = false; });
        frmSolve_->BtnSolveClick();
    }
    if (!frmSolve_->isVisible())
        ExecSolveAll();
}

} // namespace velomat
