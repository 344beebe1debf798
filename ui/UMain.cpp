#include "ui/UMain.h"
// The main window as a whole: construction, first showing, closing, and moving the motion
// record between memory and the nine edit boxes.

#include "app/ErrorBox.h"
#include "app/EventGuard.h"
#include "app/VelomatApplication.h"
#include "motion/Errors.h"
#include "motion/NumberText.h"
#include "motion/Solvers.h"
#include "ui/EnterClicksButtons.h"
#include "ui/MemoTableMenu.h"
#include "ui/UGraphMenu.h"
#include "ui/UHistory.h"
#include "ui/UHistoryStore.h"
#include "ui/USolve.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

namespace velomat {

// The record and the batch state start at zero as members; the settings object is built
// once the controls exist.
TFrmMain::TFrmMain(QWidget* owner) : QMainWindow(owner) {
    BuildLayout();
    ConnectHandlers();
    results_ = std::make_unique<ResultArea>(Memo);
    MemoMenu = new MemoTableMenu(*results_, StatusBar1, this);
    new GraphMenuItem(*MemoMenu, *results_, this, [this] {
        return settings_->bChinese ? TextLanguage::Chinese : TextLanguage::English;
    }); // belongs to the window
    new EnterClicksButtons(this);
    settings_.emplace(); // reads the language flag
    settings_->OnSaveFailure = [](const Exception& error) { ErrorBox(error); };
    ConnectHistory();
}

// The settings object goes (and saves) first; the controls go with the QWidget base after.
TFrmMain::~TFrmMain() {
    settings_.reset();
    delete frmHistory_.data(); // before the history it shows
    delete history_;           // writes a change not yet written
}

void TFrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return; // restored from the task bar: not a showing of the program's own
    // An error in FormShow is reported like any handler's; the window is still centred and
    // shown. It is drawn only after this event.
    Guarded([this] { FormShow(); });
    if (!centred_) {
        centred_ = true;
        CentreOnScreen();
        // The history file is read once the window is up, not by the first solve.
        QTimer::singleShot(0, history_, [this] { Guarded([this] { (void)history_->Entries(); }); });
    }
}

void TFrmMain::closeEvent(QCloseEvent* event) {
    // Never refused and never a question. The window stays up until the loop has ended (see
    // the class comment), so a batch run still pumping events keeps a usable window.
    event->ignore();
    VelomatApplication::RequestEnd();
}

void TFrmMain::FormShow() {
    if (settings_->bChinese)
        ApplyChineseTexts();
    else
        ApplyEnglishTexts();
    ShowValues();
}

void TFrmMain::MnuExitClick() {
    close();
}

void TFrmMain::CentreOnScreen() {
    const QScreen* desk = screen();
    if (desk == nullptr)
        return;
    // The frame counts where the platform already knows it; move() places the frame.
    QRect frame = frameGeometry();
    frame.moveCenter(desk->availableGeometry().center());
    move(frame.topLeft());
}

std::array<QLineEdit*, 9> TFrmMain::RecordBoxes() const {
    // Must match RecordOrder: S0, V0, St, Vt, T, A, T1, T2, DeltaT.
    return {EditS0, EditV0, EditSt, EditVt, EditT, EditA, EditT1, EditT2, EditDeltaT};
}

void TFrmMain::LoadSample() {
    velomat::LoadSample(record_, batch_);
}

void TFrmMain::ShowValues() {
    const auto boxes = RecordBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(QString::fromStdString(FormatNumber(record_.*RecordOrder[i])));
}

void TFrmMain::ReadValues() {
    // Each field is stored as soon as its box is read: a failing box leaves the fields before
    // it with their new values and itself and those after it with their old ones.
    const auto boxes = RecordBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        record_.*RecordOrder[i] = ParseNumber(boxes[i]->text().toStdString());
}

} // namespace velomat
