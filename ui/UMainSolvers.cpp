#include "ui/UMain.h"
// The single page: five solvers and the sample values. Each solver reads all nine boxes,
// computes, and shows all nine; an error ends it where it happens and no box is rewritten.

#include "motion/Solvers.h"

namespace velomat {

void TFrmMain::BtnComputerVtStClick() {
    ReadValues();
    SolveVtSt(record_);
    ShowValues();
    RecordPageSolve(HistorySolve::VtSt);
}

void TFrmMain::BtnComputerS0Click() {
    ReadValues();
    SolveS0(record_);
    ShowValues();
    RecordPageSolve(HistorySolve::S0);
}

void TFrmMain::BtnComputerV0Click() {
    ReadValues();
    SolveV0(record_);
    ShowValues();
    RecordPageSolve(HistorySolve::V0);
}

void TFrmMain::BtnComputerAClick() {
    ReadValues();
    SolveA(record_);
    ShowValues();
    RecordPageSolve(HistorySolve::A);
}

void TFrmMain::BtnComputerTClick() {
    ReadValues();
    SolveT(record_);
    ShowValues();
    RecordPageSolve(HistorySolve::T);
}

// No ReadValues: boxes that do not convert cannot stop the sample.
void TFrmMain::BitBtnSampleClick() {
    LoadSample();
    ShowValues();
}

} // namespace velomat
