// The page's language: from the browser's at the first visit, then the user's choice,
// remembered in the browser. Switching applies the caption table at once.
import { type Language, pageTexts, pick, switchedCaptions } from './captions';
import { byId } from './dom';

const storageKey = 'velomat.language';
const listeners: Array<(language: Language) => void> = [];
let current: Language = 'zh';

export function language(): Language {
  return current;
}

export function onLanguage(listener: (language: Language) => void): void {
  listeners.push(listener);
}

function initialLanguage(): Language {
  try {
    const stored = localStorage.getItem(storageKey);
    if (stored === 'zh' || stored === 'en') return stored;
  } catch {
    // storage refused (private mode): the browser's language decides
  }
  return navigator.languages.some((l) => l.toLowerCase().startsWith('zh')) ||
    navigator.language.toLowerCase().startsWith('zh') ? 'zh' : 'en';
}

export function setLanguage(next: Language, remember: boolean): void {
  current = next;
  if (remember) {
    try {
      localStorage.setItem(storageKey, next);
    } catch {
      // not remembered; the switch still holds for this visit
    }
  }
  document.documentElement.lang = next === 'zh' ? 'zh-CN' : 'en';
  // A check box's caption is the text beside it (`<id>Text`).
  for (const [id, texts] of switchedCaptions)
    (document.getElementById(`${id}Text`) ?? byId(id)).textContent = pick(texts, next);
  byId('MnuChinese').setAttribute('aria-pressed', String(next === 'zh'));
  byId('MnuEnglish').setAttribute('aria-pressed', String(next === 'en'));
  for (const sign of document.querySelectorAll<HTMLButtonElement>('button.sign')) {
    const box = sign.dataset['box'] ?? '';
    const label = document.querySelector(`label[for="${box}"]`)?.textContent ?? box;
    sign.setAttribute('aria-label', `${pick(pageTexts.sign, next)}: ${label}`);
  }
  byId('Prg').setAttribute('aria-label', pick(pageTexts.progress, next));
  for (const listener of listeners) listener(next);
}

export function setUpLanguage(): void {
  byId('MnuChinese').addEventListener('click', () => setLanguage('zh', true));
  byId('MnuEnglish').addEventListener('click', () => setLanguage('en', true));
  setLanguage(initialLanguage(), false);
}
