// Launches the system's Chromium (no browser of Playwright's own): $PATHWELL_CHROMIUM, else the
// first `chromium` on PATH. Each launch runs on a fresh, temporary profile.
import fs from 'node:fs';
import path from 'node:path';

// Quiet runs: nothing fetched from outside, no first-run screens.
const FLAGS = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'];

export function chromiumExecutable() {
  if (process.env.PATHWELL_CHROMIUM) return process.env.PATHWELL_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir || '.', 'chromium');
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error('no chromium on PATH (install it with scripts/setup-web or set PATHWELL_CHROMIUM)');
}

// Headless Chromium; software GL is enough for the game.
export async function launchChromium() {
  let playwright;
  try {
    playwright = await import('playwright-core');
  } catch {
    throw new Error('playwright-core is missing: run tests/web/install');
  }
  return playwright.chromium.launch({ executablePath: chromiumExecutable(), headless: true, args: FLAGS });
}
