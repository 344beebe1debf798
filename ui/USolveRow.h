#pragma once
// One quantity's row of the Solve All window (ui/USolve.h): the "known" tick, the caption, the
// value as the user types it (a number, optionally followed by a unit: "36 km/h") and the
// unit choice. The controls are children of the window's panel, named for the quantity (ChkKnownV0,
// LblKnownV0, EditKnownV0, CmbUnitV0).
//
// The value is edited here, in the row's unit; the window reads it with ReadTypedValue
// (motion/Units.h). Choosing another unit converts a value that reads as a number into it
// (12 m/s becomes 43.2 km/h); a unit typed after the number becomes the row's unit when read.

#include "motion/MotionQuantity.h"
#include "motion/TextLanguage.h"
#include "motion/Units.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace velomat {

class SolveRow : public QObject {
    Q_OBJECT
public:
    /// The row of q, its controls placed at `top` in `window`.
    SolveRow(QWidget* window, Quantity q, int top);

    Quantity quantity;
    QCheckBox* known = nullptr;
    QLabel* caption = nullptr;
    QLineEdit* value = nullptr;
    QComboBox* unit = nullptr;

    Unit CurrentUnit() const;
    /// Chooses the unit without converting the value shown.
    void SetUnit(Unit u);
    /// Shows an SI value in the row's unit, in the program's number text.
    void ShowSi(double si);
    /// The value typed: with a unit typed, that unit becomes the row's and the text the number
    /// alone. Throws the reader's errors (ConvertError, OverflowError).
    TypedValue Read();
    /// The accessible name of the unit choice: "V0的单位" / "Unit of V0".
    void SetLanguage(TextLanguage language);

signals:
    /// The tick or the unit changed: results shown are stale.
    void Changed();

private:
    void ConvertTo(int index);
    Unit shownUnit_{};
};

} // namespace velomat
