#pragma once
// The Solve All window: the single page's motion from any three of V0, Vt, A, T and the
// displacement S = St - S0, every solution side by side with its working, and Apply to write
// one of them into the page's boxes.
//
// The main window opens it modally (the context menu of the page's six boxes, Ctrl+Shift+S on
// the page). Each opening fills the rows' values from the boxes (S from St - S0), each in its
// row's unit, and clears the previous results; the "known" ticks and the units stay as the
// user left them (none ticked, SI, at first). The values are edited here: the page stays the
// master only through Apply. Each row (ui/USolveRow.h) has a unit choice, and a unit may be
// typed after the number ("36 km/h", "-1 g"); the acceleration row offers gravity presets
// (motion/GravityPresets.h). Solve reads the ticked rows, three, four or five of them, and S0,
// the origin, from the page; a text that is not a number, or a result beyond the double range,
// ends it with the program's message through the error guard, as on the page. A problem
// without a solution shows its reason with its figures (motion/ReasonMessage.h); four or five
// values that agree are marked as checked. Results and working are shown in the rows' units,
// rounded to the significant digits chosen (15, the program's text, by default). Apply writes
// the two quantities solved (St = S0 + S for the displacement) into their boxes, in SI in the
// program's number text, and no other box. The title "求解全部Solve All" and the headings "解1
// Solution 1", "解2 Solution 2" are fixed; every other caption and the working follow the
// language given at the opening.
//
// Example: V0 12, A -9.8, S0 5, St 0 (S = -5) ticked V0, A, S: Solve shows Vt = 15.556349186104,
// T = -0.36289277409225 (before the start) and Vt = -15.556349186104, T = 2.81187236592898;
// BtnApply2 writes "-15.556349186104" into EditVt and "2.81187236592898" into EditT.

#include "history/HistoryEntry.h"
#include "motion/MotionQuantity.h"
#include "motion/ShownValue.h"
#include "motion/SolveMotion.h"
#include "motion/TextLanguage.h"
#include "ui/FixedDialog.h"
#include "ui/USolveRow.h"

#include <array>
#include <optional>

class QCheckBox;
class QScrollArea;
class QShowEvent;
class QComboBox;
class QMenu;
class QToolButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velomat {

/// The single page's boxes the window reads and writes.
struct SinglePageBoxes {
    QLineEdit* S0 = nullptr;
    QLineEdit* V0 = nullptr;
    QLineEdit* A = nullptr;
    QLineEdit* T = nullptr;
    QLineEdit* Vt = nullptr;
    QLineEdit* St = nullptr;
};

class TFrmSolve : public FixedDialog {
    Q_OBJECT
public:
    explicit TFrmSolve(QWidget* owner = nullptr);

    /// Takes the values from the boxes, sets the captions of the language and clears the
    /// results of a previous opening; the ticks stay.
    void Load(const SinglePageBoxes& boxes, TextLanguage language);
    /// Load, then shows the window modally until it is closed.
    void Run(const SinglePageBoxes& boxes, TextLanguage language);
    /// Sizes the window for a screen whose available area is `available`: its full size, or
    /// less with its controls scrolled. Showing the window does this for its own screen.
    void FitInto(QSize available);

    // One row per quantity: the "known" tick, the caption, the value from the boxes.
    QCheckBox* ChkKnownV0 = nullptr;
    QCheckBox* ChkKnownVt = nullptr;
    QCheckBox* ChkKnownA = nullptr;
    QCheckBox* ChkKnownT = nullptr;
    QCheckBox* ChkKnownS = nullptr;
    QLabel* LblKnownV0 = nullptr;
    QLabel* LblKnownVt = nullptr;
    QLabel* LblKnownA = nullptr;
    QLabel* LblKnownT = nullptr;
    QLabel* LblKnownS = nullptr;
    QLineEdit* EditKnownV0 = nullptr;
    QLineEdit* EditKnownVt = nullptr;
    QLineEdit* EditKnownA = nullptr;
    QLineEdit* EditKnownT = nullptr;
    QLineEdit* EditKnownS = nullptr;
    QComboBox* CmbUnitV0 = nullptr;
    QComboBox* CmbUnitVt = nullptr;
    QComboBox* CmbUnitA = nullptr;
    QComboBox* CmbUnitT = nullptr;
    QComboBox* CmbUnitS = nullptr;
    QToolButton* BtnGravity = nullptr; ///< the gravity presets for A
    QMenu* MenuGravity = nullptr;
    QLabel* LblDigits = nullptr;
    QComboBox* CmbDigits = nullptr; ///< "15" (the program's text), "3" ... "6"
    QPushButton* BtnSolve = nullptr;
    QPushButton* BtnClose = nullptr;
    QPushButton* BtnHistory = nullptr; ///< "历史记录…"/"History…": asks for the history window
    /// Why there is no solution, when there is none; the check mark of four or five values
    QLabel* LblReason = nullptr;
    // One column per solution: the quantities solved, the working, and Apply.
    QGroupBox* GroupBoxSolution1 = nullptr;
    QGroupBox* GroupBoxSolution2 = nullptr;
    QLabel* LblSolution1 = nullptr;
    QLabel* LblSolution2 = nullptr;
    QPlainTextEdit* MemoWorking1 = nullptr;
    QPlainTextEdit* MemoWorking2 = nullptr;
    QPushButton* BtnApply1 = nullptr;
    QPushButton* BtnApply2 = nullptr;
    /// The window's controls on a panel of its full size, scrolled where the screen is smaller.
    QScrollArea* ScrSolve = nullptr;
    QWidget* PnlSolve = nullptr;

    /// Ticks exactly these quantities as known.
    void SetKnowns(const std::vector<Quantity>& knowns);
    /// Chooses the rows' units (V0, Vt, A, T, S), the values shown not converted.
    void SetUnits(const std::array<Unit, 5>& units);

signals:
    /// Each Solve that ended with an answer (solutions or a reason), as a history entry.
    void Solved(const velomat::HistoryEntry& entry);
    void HistoryRequested();

public slots:
    void BtnSolveClick();
    void BtnApply1Click();
    void BtnApply2Click();
    void BtnCloseClick();

private:
    struct Column {
        QGroupBox* group;
        QLabel* result;
        QPlainTextEdit* working;
        QPushButton* apply;
    };

    void showEvent(QShowEvent* event) override;
    void BuildPanel();
    void FitOnScreen(); ///< FitInto the available area of the window's screen
    void BuildRows();
    void BuildGravityMenu();
    void ApplyGravity(std::size_t preset);
    void BuildColumns();
    void ConnectHandlers();
    void ApplyCaptions();
    void ShowValues();
    void ClearAnswer();
    void ShowAnswer();
    void ShowSolution(const Column& column, const MotionSolution& solution);
    void ApplySolution(std::size_t index);
    MotionKnowns ReadKnowns();
    ValueStyle Style() const;
    SolveRow* RowOf(Quantity q) const;
    QLineEdit* BoxOf(Quantity q) const;
    std::array<Column, 2> Columns() const;

    std::array<SolveRow*, 5> rows_{}; ///< V0, Vt, A, T, S
    SinglePageBoxes boxes_;
    TextLanguage language_ = TextLanguage::Chinese;
    std::optional<MotionAnswer> answer_;
};

} // namespace velomat
