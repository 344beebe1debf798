// The page's texts. The switched captions are the window's caption tables (the English column
// spelled as users of the window know it); every other text is the window's fixed bilingual
// caption, or, for what only the page has, a caption of the same bilingual kind.

export type Language = 'zh' | 'en';

/// The nineteen captions that follow the language, by element id (= the window's objectName).
export const switchedCaptions: Record<string, [zh: string, en: string]> = {
  LblS0: ['初始位置S0(m)', 'Init positon S0(m)'],
  LblV0: ['初始速度V0(m/s)', 'Init speed V0(m/s)'],
  LblA: ['加速度A(m/s^2)', 'Accelate A(m/s^2)'],
  LblT: ['运动时间T(s)', 'Final time T(s)'],
  LblVt: ['最终速度Vt(m/s)', 'Final speed Vt(m/s)'],
  LblSt: ['最终位置St(m)', 'Final positon St(m)'],
  LblT1: ['开始计算时间T1(s)', 'Begin time T1(s)'],
  LblT2: ['结束计算时间T2(s)', 'End time T2(s)'],
  LblDeltaT: ['计算时间间隔DeltaT(s)', 'Per time div DeltaT(s)'],
  ChkAutoClearText: ['显示前清空显示区', 'Claear Memo Area'],
  BtnComputerS0: ['用V0/Vt/St/A计算S0', 'use V0/Vt/St/A compute S0'],
  BtnComputerV0: ['用Vt/A/T计算V0', 'use Vt/A/T compute V0'],
  BtnComputerA: ['用Vt/V0/T计算A', 'use Vt/V0/T compute A'],
  BtnComputerT: ['用Vt/V0/A计算T', 'use Vt/V0/A compute T'],
  BtnComputerVtSt: ['用S0/V0/A/T计算Vt和St', 'use S0/V0/A/T compute Vt and St'],
  BtnComputeResult: ['计算结果Computer Result', 'Computer Result'],
  BtnClear: ['清空', 'Clear'],
  BtnSave: ['保存', 'Save'],
  BtnLoad: ['装入', 'Load'],
};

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
