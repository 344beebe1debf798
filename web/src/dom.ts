// Finding the page's elements by id, typed, failing loudly when the page lacks one.

export function byId<T extends HTMLElement = HTMLElement>(id: string): T {
  const element = document.getElementById(id);
  if (element === null) throw new Error(`the page has no element ${id}`);
  return element as T;
}

export const input = (id: string): HTMLInputElement => byId<HTMLInputElement>(id);
export const button = (id: string): HTMLButtonElement => byId<HTMLButtonElement>(id);
