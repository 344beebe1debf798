// The nine boxes of both pages, in the record order the core reads and writes them.
import { byId, input } from './dom';

export const recordBoxIds = ['EditS0', 'EditV0', 'EditSt', 'EditVt', 'EditT', 'EditA', 'EditT1',
  'EditT2', 'EditDeltaT'] as const;

export function readBoxes(): string[] {
  return recordBoxIds.map((id) => input(id).value);
}

export function showBoxes(texts: readonly string[]): void {
  recordBoxIds.forEach((id, i) => {
    input(id).value = texts[i] ?? '';
  });
}

/// The sign key beside each box: the iPhone's decimal keyboard has no minus key.
export function setUpSignKeys(): void {
  for (const sign of document.querySelectorAll<HTMLButtonElement>('button.sign')) {
    sign.addEventListener('click', () => {
      const box = byId<HTMLInputElement>(sign.dataset['box'] ?? '');
      const text = box.value;
      const lead = text.length - text.trimStart().length;
      box.value = text[lead] === '-' ? text.slice(0, lead) + text.slice(lead + 1)
        : text.slice(0, lead) + '-' + text.slice(lead);
      box.focus();
    });
  }
}
