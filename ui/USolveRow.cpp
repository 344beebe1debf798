/*
 * Builds one quantity's row and keeps the box's number in step with the unit choice. Ticking
 * enables the box, and choosing a unit converts a number that reads from the unit it was in.
 * shownUnit_ remembers that unit, because the index signal gives only the new choice. SetUnit
 * moves the choice silently, so ShowSi and Read can set the box themselves.
 */
#include "ui/USolveRow.h"

#include "app/EventGuard.h"
#include "motion/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace velomat {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each control is a child of parent, so the window owns and deletes it; its name is what a later
// objectName lookup finds.
template <class Control> Control* Place(QWidget* parent, const QString& name, QRect geometry) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

} // namespace

SolveRow::SolveRow(QWidget* window, Quantity q, int top)
    : QObject(window), quantity(q), shownUnit_(SiUnit(q)) {
    const QString name = FromUtf8(QuantityName(q));
    known = Place<QCheckBox>(window, QStringLiteral("ChkKnown") + name, {16, top, 80, 23});
    caption = Place<QLabel>(window, QStringLiteral("LblKnown") + name, {100, top, 196, 23});
    value = Place<QLineEdit>(window, QStringLiteral("EditKnown") + name, {300, top, 180, 23});
    value->setEnabled(false); // until ticked
    unit = Place<QComboBox>(window, QStringLiteral("CmbUnit") + name, {486, top, 80, 23});
    // Each item carries its Unit as int data, so CurrentUnit and SetUnit go by that data and never
    // by list position.
    for (const Unit u : UnitsOf(q))
        unit->addItem(FromUtf8(UnitSymbol(u)), static_cast<int>(u));
    connect(known, &QCheckBox::toggled, this, [this](bool ticked) {
        value->setEnabled(ticked);
        emit Changed();
    });
    connect(unit, &QComboBox::currentIndexChanged, this,
            [this](int index) { Guarded([&] { ConvertTo(index); }); });
}

Unit SolveRow::CurrentUnit() const {
    return static_cast<Unit>(unit->currentData().toInt());
}

void SolveRow::SetUnit(Unit u) {
    shownUnit_ = u;
    // Blocking the signal keeps ConvertTo from running, so the text stays as it is; shownUnit_ was
    // set first, so the user's next choice converts from u.
    const QSignalBlocker quiet(unit);
    unit->setCurrentIndex(unit->findData(static_cast<int>(u)));
}

void SolveRow::ShowSi(double si) {
    value->setText(QString::fromStdString(FormatNumber(FromSi(si, CurrentUnit()))));
    value->setCursorPosition(0);
}

TypedValue SolveRow::Read() {
    const TypedValue typed = ReadTypedValue(value->text().toStdString(), quantity, CurrentUnit());
    // With "36 km/h" typed, km/h becomes the row's unit and the box is rewritten as the number
    // alone; a throw from the reader comes before this and leaves the row unchanged.
    if (typed.unitTyped) {
        SetUnit(typed.unit);
        ShowSi(typed.si);
    }
    return typed;
}

// Reads the tick's and the caption's current texts, so it gives the right names only once the
// captions of the language are set.
void SolveRow::SetLanguage(TextLanguage language) {
    // The tick and the box are named by the row's caption, in the language of the captions:
    // "已知 初始速度V0".
    known->setAccessibleName(known->text() + QLatin1Char(' ') + caption->text());
    value->setAccessibleName(caption->text());
    const QString name = FromUtf8(QuantityName(quantity));
    unit->setAccessibleName(language == TextLanguage::Chinese ? name + QStringLiteral("的单位")
                                                              : QStringLiteral("Unit of ") + name);
}

// A value that reads keeps its magnitude: it is converted into the unit chosen. A text that
// does not read stays as typed.
void SolveRow::ConvertTo(int index) {
    const Unit chosen = static_cast<Unit>(unit->itemData(index).toInt());
    const Unit before = shownUnit_;
    // Updated even when the text does not read, so the next choice converts from this one.
    // Example: 12 typed in m/s, then km/h chosen: ToSi gives 12, and FromSi shows 43.2.
    shownUnit_ = chosen;
    if (const std::optional<double> number = TryParseNumber(value->text().toStdString())) {
        value->setText(QString::fromStdString(FormatNumber(FromSi(ToSi(*number, before), chosen))));
        value->setCursorPosition(0);
    }
    emit Changed();
}

} // namespace velomat
