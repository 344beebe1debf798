#include "ui/USolve.h"
// The Solve All window at work: the values from the page's boxes, Solve, the solutions and
// their working, and Apply.

#include "history/HistoryTime.h"
#include "motion/Errors.h"
#include "motion/NumberText.h"
#include "motion/SolutionText.h"

#include <QCheckBox>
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

// Each value in the program's number text; a box that does not read as a number shows its
// text as typed, so that the user sees what Solve would stumble on.
void TFrmSolve::ShowValues() {
    for (const Row& row : Rows()) {
        QString text;
        try {
            const double value = row.quantity == Quantity::S
                                     ? Displacement(ParseBox(boxes_.S0), ParseBox(boxes_.St))
                                     : ParseBox(BoxOf(row.quantity));
            text = NumberText(value);
        } catch (const ConvertError&) {
            text = row.quantity == Quantity::S
                       ? boxes_.St->text() + QStringLiteral(" - ") + boxes_.S0->text()
                       : BoxOf(row.quantity)->text();
        } catch (const Exception&) {
            text.clear(); // a difference beyond the double range has no value to show
        }
        row.value->setText(text);
        row.value->setCursorPosition(0);
    }
}

// The boxes are read in the page's record order (S0, V0, St, Vt, T, A), only those needed: the
// ticked ones, S0 always (the origin of St) and St when S is ticked. The first that does not
// read ends Solve with its message.
MotionKnowns TFrmSolve::ReadKnowns() const {
    MotionKnowns k;
    const double s0 = ParseBox(boxes_.S0);
    k.S0 = s0;
    if (ChkKnownV0->isChecked())
        k.V0 = ParseBox(boxes_.V0);
    if (ChkKnownS->isChecked()) {
        k.St = ParseBox(boxes_.St);
        k.S = Displacement(s0, *k.St);
    }
    if (ChkKnownVt->isChecked())
        k.Vt = ParseBox(boxes_.Vt);
    if (ChkKnownT->isChecked())
        k.T = ParseBox(boxes_.T);
    if (ChkKnownA->isChecked())
        k.A = ParseBox(boxes_.A);
    return k;
}

void TFrmSolve::BtnSolveClick() {
    ClearAnswer();
    ShowValues();
    const MotionKnowns knowns = ReadKnowns();
    answer_ = SolveMotion(knowns);
    ShowAnswer();
    emit Solved(SolveAllEntry(knowns, *answer_, CurrentTime()));
}

void TFrmSolve::SetKnowns(const std::vector<Quantity>& knowns) {
    for (const Row& row : Rows())
        row.known->setChecked(std::find(knowns.begin(), knowns.end(), row.quantity) !=
                              knowns.end());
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
    const bool chinese = language_ == TextLanguage::Chinese;
    if (answer_->reason) {
        LblReason->setText((chinese ? QStringLiteral("无解：") : QStringLiteral("No solution: ")) +
                           FromUtf8(ReasonText(*answer_->reason, language_)));
        return;
    }
    const auto columns = Columns();
    for (std::size_t k = 0; k < answer_->solutions.size() && k < columns.size(); ++k)
        ShowSolution(columns[k], answer_->solutions[k]);
}

void TFrmSolve::ShowSolution(const Column& column, const MotionSolution& solution) {
    QStringList lines;
    for (const Quantity q : solution.unknowns) {
        QString line =
            FromUtf8(QuantityName(q)) + QStringLiteral(" = ") + NumberText(ValueOf(solution, q));
        if (q == Quantity::T && solution.BeforeStart()) {
            const QString mark = FromUtf8(BeforeStartText(language_));
            line += language_ == TextLanguage::Chinese ? QStringLiteral("（") + mark + u'）'
                                                       : QStringLiteral(" (") + mark + u')';
        }
        lines << line;
        if (q == Quantity::S && solution.St)
            lines << QStringLiteral("St = ") + NumberText(*solution.St);
    }
    column.result->setText(lines.join(u'\n'));
    QStringList working;
    for (const std::string& line : WorkingLines(solution, language_))
        working << QString::fromStdString(line);
    column.working->setPlainText(working.join(u'\n'));
    column.apply->setEnabled(true);
}

// Only the two quantities solved change, each in its own box; S goes in as St = S0 + S.
void TFrmSolve::ApplySolution(std::size_t index) {
    if (!answer_ || index >= answer_->solutions.size())
        return;
    const MotionSolution& s = answer_->solutions[index];
    for (const Quantity q : s.unknowns) {
        const double value = q == Quantity::S ? s.St.value_or(s.S) : ValueOf(s, q);
        BoxOf(q)->setText(NumberText(value));
    }
    ShowValues();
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
