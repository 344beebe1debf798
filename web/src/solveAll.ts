// Solve All: any three of V0, Vt, A, T and S give the other two, every solution with its
// working in the language in force; Apply puts a solution's two values into the page's boxes.
import { readBoxes, showBoxes } from './boxes';
import { pageTexts, pick } from './captions';
import type { SolveAllOutcome, VelomatCore } from './core';
import { button, byId, input } from './dom';
import { showError } from './errorBox';
import { language, onLanguage } from './language';

const quantities = ['V0', 'Vt', 'A', 'T', 'S'] as const;

export function setUpSolveAll(core: VelomatCore): void {
  const dialog = byId<HTMLDialogElement>('FrmSolve');
  let answer: SolveAllOutcome | null = null;

  const clearAnswer = (): void => {
    answer = null;
    byId('LblReason').textContent = '';
    for (const k of [1, 2]) {
      byId(`MemoResult${k}`).textContent = '';
      byId(`MemoWorking${k}`).textContent = '';
      button(`BtnApply${k}`).disabled = true;
    }
  };
  // The boxes of the page as the window's Solve All shows them.
  const showKnowns = (): void => {
    const texts = core.knownTexts(readBoxes());
    quantities.forEach((q, i) => {
      byId(`EditKnown${q}`).textContent = texts[i] ?? '';
    });
  };
  const solve = (): void => {
    clearAnswer();
    showKnowns();
    const outcome = core.solveAll(readBoxes(), quantities.map((q) => input(`ChkKnown${q}`).checked), language());
    if (outcome.error !== '') {
      showError(outcome.error);
      return;
    }
    answer = outcome;
    byId('LblReason').textContent = outcome.reason !== '' ? outcome.reason : outcome.checked;
    outcome.solved.forEach((text, i) => {
      byId(`MemoResult${i + 1}`).textContent = text;
      byId(`MemoWorking${i + 1}`).textContent = outcome.working[i] ?? '';
      button(`BtnApply${i + 1}`).disabled = false;
    });
  };
  const apply = (index: number): void => {
    const applied = answer?.applied[index];
    if (applied === undefined) return;
    showBoxes(applied.split('\n'));
    showKnowns();
  };
  const captions = (): void => {
    const lang = language();
    for (const q of quantities) {
      byId(`ChkKnown${q}Text`).textContent = pick(pageTexts.known, lang);
      byId(`LblKnown${q}`).textContent = pick(pageTexts[`known${q}`], lang);
    }
    byId('FrmSolveTitle').textContent = pick(pageTexts.solveAllTitle, lang);
    button('BtnSolve').textContent = pick(pageTexts.solve, lang);
    button('BtnClose').textContent = pick(pageTexts.close, lang);
    for (const k of [1, 2]) {
      button(`BtnApply${k}`).textContent = pick(pageTexts.apply, lang);
      byId(`LblSolution${k}`).textContent = pick(pageTexts.solution, lang) + String(k);
    }
    if (dialog.open && answer !== null) solve();
  };

  button('BtnSolveAll').addEventListener('click', () => {
    clearAnswer();
    showKnowns();
    dialog.showModal();
  });
  button('BtnSolve').addEventListener('click', solve);
  button('BtnApply1').addEventListener('click', () => apply(0));
  button('BtnApply2').addEventListener('click', () => apply(1));
  button('BtnClose').addEventListener('click', () => dialog.close());
  onLanguage(captions);
  captions();
}
