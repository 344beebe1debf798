// The single page: five solvers and the sample. Each click reads all nine boxes, computes in
// the core and shows all nine; an error shows its message and rewrites no box.
import { readBoxes, showBoxes } from './boxes';
import type { BoxesOutcome, VelomatCore } from './core';
import { button } from './dom';
import { showError } from './errorBox';

const solvers: Record<string, string> = {
  BtnComputerVtSt: 'VtSt',
  BtnComputerS0: 'S0',
  BtnComputerV0: 'V0',
  BtnComputerA: 'A',
  BtnComputerT: 'T',
};

export function show(outcome: BoxesOutcome): void {
  if (outcome.error !== '') showError(outcome.error);
  else showBoxes(outcome.boxes);
}

export function setUpSinglePage(core: VelomatCore): void {
  for (const [id, solver] of Object.entries(solvers)) {
    button(id).addEventListener('click', () => show(core.solve(solver, readBoxes())));
  }
  button('BitBtnSample').addEventListener('click', () => show(core.sample()));
}
