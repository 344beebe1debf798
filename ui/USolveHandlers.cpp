#include "ui/USolve.h"
// The Solve All window at work: the values from the page's boxes, Solve, the solutions and
// their working, and Apply.

#include "history/HistoryTime.h"
#include "motion/Errors.h"
#include "motion/GravityPresets.h"
#include "motion/NumberText.h"
#include "motion/SolutionText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

namespace velomat {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString NumberText(double value) {
    return QString::fromStdString(FormatNumber(value));
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

double ParseBox(const QLineEdit* box) {
    return ParseNumber(box->text().toStdString());
}

} // namespace

void TFrmSolve::Load(const SinglePageBoxes& boxes, TextLanguage language) {
    boxes_ = boxes;
    language_ = language;
    ApplyCaptions();
    ShowValues();
    ClearAnswer();
}

void TFrmSolve::Run(const SinglePageBoxes& boxes, TextLanguage language) {
    Load(boxes, language);
    exec();
}

QLineEdit* TFrmSolve::BoxOf(Quantity q) const {
    switch (q) {
    case Quantity::V0:
        return boxes_.V0;
    case Quantity::Vt:
        return boxes_.Vt;
    case Quantity::A:
        return boxes_.A;
    case Quantity::T:
        return boxes_.T;
    case Quantity::S0:
        return boxes_.S0;
    case Quantity::S:
    case Quantity::St:
        return boxes_.St;
    }
    return nullptr;
}

// Each value in the program's number text, in its row's unit; a box that does not read as a
// number (or a displacement beyond the double range) shows its text as typed, so that the user
// sees what Solve would stumble on.
void TFrmSolve::ShowValues() {
    for (SolveRow* row : rows_) {
        const Quantity q = row->quantity;
        const std::string text =
            q == Quantity::S
                ? DisplacementValueText(boxes_.S0->text().toStdString(),
                                        boxes_.St->text().toStdString(), row->CurrentUnit())
                : KnownValueText(BoxOf(q)->text().toStdString(), row->CurrentUnit());
        row->value->setText(QString::fromStdString(text));
        row->value->setCursorPosition(0);
    }
}

// S0, the origin, is read from the page first, as in its record order; then the ticked rows,
// in the order V0, Vt, A, T, S. The first that does not read ends Solve with its message.
MotionKnowns TFrmSolve::ReadKnowns() {
    MotionKnowns k;
    k.S0 = ParseBox(boxes_.S0);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i]->known->isChecked())
            continue;
        const TypedValue typed = rows_[i]->Read();
        KnownOf(k, rows_[i]->quantity) = typed.si;
        k.tolerance[i] = typed.tolerance;
    }
    return k;
}

ValueStyle TFrmSolve::Style() const {
    ValueStyle style;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        style.units[i] = rows_[i]->CurrentUnit();
    style.digits = CmbDigits->currentData().toInt();
    return style;
}

void TFrmSolve::BtnSolveClick() {
    ClearAnswer();
    const MotionKnowns knowns = ReadKnowns();
    answer_ = SolveMotion(knowns);
    ShowAnswer();
    emit Solved(SolveAllEntry(knowns, *answer_, Style().units, CurrentTime()));
}

void TFrmSolve::SetKnowns(const std::vector<Quantity>& knowns) {
    for (SolveRow* row : rows_)
        row->known->setChecked(std::find(knowns.begin(), knowns.end(), row->quantity) !=
                               knowns.end());
}

void TFrmSolve::SetUnits(const std::array<Unit, 5>& units) {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->SetUnit(units[i]);
}

void TFrmSolve::ClearAnswer() {
    answer_.reset();
    LblReason->clear();
    for (const Column& column : Columns()) {
        column.result->clear();
        column.working->clear();
        column.apply->setEnabled(false);
    }
}

void TFrmSolve::ShowAnswer() {
    if (answer_->reason) {
        LblReason->setText(Text(NoSolutionLine(*answer_, language_, Style())));
        return;
    }
    if (answer_->checked)
        LblReason->setText(FromUtf8(CheckedText(language_)));
    const auto columns = Columns();
    for (std::size_t k = 0; k < answer_->solutions.size() && k < columns.size(); ++k)
        ShowSolution(columns[k], answer_->solutions[k]);
}

void TFrmSolve::ShowSolution(const Column& column, const MotionSolution& solution) {
    const ValueStyle style = Style();
    QStringList lines;
    for (const std::string& line : SolvedLines(solution, language_, style))
        lines << Text(line);
    column.result->setText(lines.join(u'\n'));
    QStringList working;
    for (const std::string& line : WorkingLines(solution, language_, style))
        working << QString::fromStdString(line);
    column.working->setPlainText(working.join(u'\n'));
    column.apply->setEnabled(true);
}

// Only the two quantities solved change, each in its own box, in SI; S goes in as St = S0 + S.
// Their rows follow; the other rows keep what the user typed.
void TFrmSolve::ApplySolution(std::size_t index) {
    if (!answer_ || index >= answer_->solutions.size())
        return;
    const MotionSolution& s = answer_->solutions[index];
    for (const Quantity q : s.unknowns) {
        const double value = q == Quantity::S ? s.St.value_or(s.S) : ValueOf(s, q);
        BoxOf(q)->setText(NumberText(value));
        RowOf(q)->ShowSi(ValueOf(s, q));
    }
}

// The preset in m/s², the acceleration ticked.
void TFrmSolve::ApplyGravity(std::size_t preset) {
    SolveRow* row = RowOf(Quantity::A);
    row->SetUnit(Unit::MetrePerSecondSquared);
    row->ShowSi(kGravityPresets[preset].a);
    row->known->setChecked(true);
    ClearAnswer();
}

void TFrmSolve::BtnApply1Click() {
    ApplySolution(0);
}

void TFrmSolve::BtnApply2Click() {
    ApplySolution(1);
}

void TFrmSolve::BtnCloseClick() {
    close();
}

} // namespace velomat
