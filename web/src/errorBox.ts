// The error box: the one place where the page reports a failure, with the core's message
// (the period already added by the core), modal, one OK button, focus given back after.
import { button, byId } from './dom';

let returnFocus: HTMLElement | null = null;

export function showError(message: string): void {
  const box = byId<HTMLDialogElement>('ErrorBox');
  byId('ErrorBoxText').textContent = message;
  if (!box.open) {
    returnFocus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    box.showModal();
  }
  button('BtnErrorOk').focus();
}

export function setUpErrorBox(): void {
  const box = byId<HTMLDialogElement>('ErrorBox');
  button('BtnErrorOk').addEventListener('click', () => box.close());
  box.addEventListener('close', () => {
    returnFocus?.focus();
    returnFocus = null;
  });
}

/// Runs an action; a failure the core did not foresee (a fault of the page) is reported too.
export function guarded(action: () => void): void {
  try {
    action();
  } catch (error) {
    showError(error instanceof Error ? error.message : String(error));
  }
}
