// The page's texts. The switched captions are the window's caption tables, taken from the core
// at build time; every other text is the window's fixed bilingual caption, or, for what only
// the page has, a caption of the same bilingual kind.

export type Language = 'zh' | 'en';

/// The window's captions that follow the language, [control, Chinese, English] per row, as
/// the core holds them (written in by the build).
declare const SWITCHED_CAPTIONS: Array<[string, string, string]>;

/// The nineteen captions that follow the language, by the window's objectName.
export const switchedCaptions: ReadonlyMap<string, readonly [zh: string, en: string]> = new Map<
  string,
  readonly [string, string]
>(SWITCHED_CAPTIONS.map(([control, zh, en]) => [control, [zh, en]]));

/// Texts only the page has, in both languages.
export const pageTexts = {
  sign: ['改变符号', 'Change sign'],
  solveAllTitle: ['由任意三个量求解', 'Solve from any three'],
  known: ['已知', 'Known'],
  knownV0: ['初始速度V0(m/s)', 'Initial speed V0(m/s)'],
  knownVt: ['最终速度Vt(m/s)', 'Final speed Vt(m/s)'],
  knownA: ['加速度A(m/s^2)', 'Acceleration A(m/s^2)'],
  knownT: ['运动时间T(s)', 'Time T(s)'],
  knownS: ['位移S=St-S0(m)', 'Displacement S=St-S0(m)'],
  solve: ['求解', 'Solve'],
  apply: ['应用到计算区', 'Apply to the page'],
  close: ['关闭', 'Close'],
  solution: ['解', 'Solution '],
  noLines: ['没有批计算结果行', 'No batch lines found'],
  ok: ['确定', 'OK'],
  resultArea: ['计算结果', 'Results'],
  progress: ['计算进度', 'Progress'],
} satisfies Record<string, [string, string]>;

export function pick(texts: readonly [string, string], language: Language): string {
  return language === 'zh' ? texts[0] : texts[1];
}
