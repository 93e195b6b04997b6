// The browser test: the web build of Pathwell played in the system's headless Chromium as a
// player would. At phone size by touch: the first start's consent question, home, Classic, pack 1,
// the first level solved by its one slide, the result dialog with its stars; then a reload, which
// must keep the progress (IndexedDB), and the level grid showing those stars; then the same page
// switched to a tablet's size, where every level button must lie on the canvas. Last, a landscape
// desktop window plays the first level with the mouse and goes on to the next. Any console error, page error, failed
// request or abort fails the run. Screenshots of every step go to $PATHWELL_WEB_TEST_OUT
// (default build/web/test-output/).
//
//   node tests/web/play-through.mjs [--page DIR] [--content DIR]
//
// DIR defaults: build/web/page (the built page) and content (the level files). Exit status 1 at
// the first step that fails.
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { fileURLToPath } from 'node:url';

import { launchChromium } from './lib/chromium.mjs';
import { GamePage } from './lib/game-page.mjs';
import { readLevel, solvingSlide, starsOnTrack } from './lib/level-file.mjs';
import { MousePointer, TouchPointer } from './lib/pointers.mjs';
import { startServer } from './lib/server.mjs';
import { playSolvingSlide } from './lib/solving-slide.mjs';
import { StepFailed, Steps } from './lib/steps.mjs';

const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const LEVEL = 'LP1_level-1';
const NEXT_LEVEL = 'LP1_level-2';
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const TABLET = { width: 820, height: 1180, deviceScaleFactor: 2, mobile: true };
const DESKTOP = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 };

const touch = (page, cdp) => new TouchPointer(cdp);
const mouse = (page) => new MousePointer(page.mouse);

const { values: options } = parseArgs({
  options: {
    page: { type: 'string', default: path.join(REPO, 'build', 'web', 'page') },
    content: { type: 'string', default: path.join(REPO, 'content') },
  },
});
const outDir = process.env.PATHWELL_WEB_TEST_OUT || path.join(REPO, 'build', 'web', 'test-output');
fs.mkdirSync(outDir, { recursive: true });
// The screenshots of an earlier run go, so the folder shows this run only.
for (const file of fs.readdirSync(outDir).filter((name) => /^\d\d-.*\.png$/.test(name))) fs.rmSync(path.join(outDir, file));

const level = readLevel(options.content, LEVEL);
const slide = solvingSlide(level);
const expectedStars = starsOnTrack(level, slide);
const packLevels = fs.readdirSync(path.join(options.content, 'levels')).filter((file) => /^LP1_level-\d+\.json$/.test(file)).length;

const steps = new Steps();
let shots = 0;
async function screenshot(game, name, take = () => game.screenshot()) {
  const file = path.join(outDir, `${String(++shots).padStart(2, '0')}-${name}.png`);
  fs.writeFileSync(file, await take());
}

// The level buttons of the grid on screen, in order.
function levelButtons(state) {
  const panel = state.find('Buttons-Panel');
  return panel ? state.children(panel.path).filter((object) => /^Level\d+$/.test(object.path.split('/').pop())) : [];
}

// How many of a level button's star slots are lit.
function litStarsOfButton(state, button) {
  const script = button.components.LevelButtonScript;
  return script.stars.filter((name) => state.below(button, name)?.components.Image.sprite === script.star).length;
}

// How many stars the result dialog shows lit, or null while it is not up.
function litStarsOfDialog(state) {
  const dialog = state.find('LevelCompletedDialog');
  if (!dialog) return null;
  const lit = dialog.components.LevelCompletedDialog.star;
  return [1, 2, 3].filter((n) => state.below(dialog, `Star${n}`)?.components.Image.sprite === lit).length;
}

// Taps the button and returns the first state of the scene it leads to.
async function goesTo(game, button, scene) {
  await game.tap(button);
  return game.until(`the scene ${scene}`, (state) => state.scene === scene && state);
}

async function openLevelGrid(game, label) {
  await steps.run(`${label}: home, Classic`, async () => {
    await game.settled('StandardMode');
    await screenshot(game, `${label}-home`);
    await goesTo(game, 'StandardMode', 'SelectPackScene');
  });
  await steps.run(`${label}: pack 1`, async () => {
    await game.settled('Pack1');
    await screenshot(game, `${label}-packs`);
    await goesTo(game, 'Pack1', 'SelectLevel');
    await game.settled('Level1');
    await screenshot(game, `${label}-levels`);
  });
}

async function answerConsent(game, label) {
  await steps.run(`${label}: the first start's consent question, accepted`, async () => {
    await game.settled('Accept');
    await screenshot(game, `${label}-consent`);
    await game.tap('Accept');
    await game.until('the consent question to close', (state) => !state.find('Accept'));
  });
}

// The first level, solved by its slide, up to the result dialog's stars; `open` brings the level
// up (from the level grid unless told) and returns its first state.
async function playFirstLevel(game, label, open = () => goesTo(game, 'Level1', LEVEL)) {
  const opened = await steps.run(`${label}: ${LEVEL}`, async () => {
    const state = await open();
    await screenshot(game, `${label}-level`);
    return state;
  });
  await steps.run(`${label}: the solving slide from cell ${slide.from} to ${slide.to}`, async () => {
    const time = await playSolvingSlide(game, level, slide);
    console.log(`      slid ${(time - opened.time).toFixed(2)} s after the level showed`);
  });
  await steps.run(`${label}: the result dialog shows ${expectedStars} stars`, async () => {
    await game.until('the result dialog', (state) => litStarsOfDialog(state) !== null);
    const state = await game.until(`${expectedStars} lit stars on the dialog`, (s) => litStarsOfDialog(s) >= expectedStars && s);
    const stored = state.pref(`${LEVEL}stars`);
    if (stored !== expectedStars) throw new Error(`${LEVEL}stars is ${stored}, the track passes ${expectedStars} stars`);
    if (litStarsOfDialog(state) !== expectedStars) throw new Error(`the dialog lights ${litStarsOfDialog(state)} stars`);
    await game.settled('Next');
    await screenshot(game, `${label}-result`);
  });
}

async function checkCanvasFillsThePage(game, viewport) {
  const canvas = await game.canvas();
  const want = { width: viewport.width, height: viewport.height };
  if (Math.abs(canvas.width - want.width) > 1 || Math.abs(canvas.height - want.height) > 1) {
    throw new Error(`canvas ${canvas.width}x${canvas.height} CSS px on a ${want.width}x${want.height} page`);
  }
  const pixels = { width: Math.round(canvas.width * canvas.dpr), height: Math.round(canvas.height * canvas.dpr) };
  if (Math.abs(canvas.pixelWidth - pixels.width) > 1 || Math.abs(canvas.pixelHeight - pixels.height) > 1) {
    throw new Error(`canvas backing store ${canvas.pixelWidth}x${canvas.pixelHeight}, want ${pixels.width}x${pixels.height} (CSS size x ${canvas.dpr})`);
  }
}

async function phone(browser, url) {
  const context = await browser.newContext(PHONE);
  const game = await GamePage.open(context, touch);
  await steps.run('phone: the page draws its first frame', async () => {
    const timing = await game.load(url);
    console.log(`      first frame ${timing.firstFrameMs.toFixed(0)} ms after navigation`);
    await checkCanvasFillsThePage(game, PHONE.viewport);
    await screenshot(game, 'phone-first-frame');
  });
  await answerConsent(game, 'phone');
  await openLevelGrid(game, 'phone');
  await playFirstLevel(game, 'phone');

  await steps.run('phone: a reload keeps the progress', async () => {
    await game.load();
    await game.settled('StandardMode');
    if ((await game.state()).find('Accept')) throw new Error('the consent question came back');
  });
  await openLevelGrid(game, 'phone-reloaded');
  await steps.run(`phone: the level grid shows the stars of ${LEVEL}`, async () => {
    const state = await game.state();
    const buttons = levelButtons(state);
    const lit = litStarsOfButton(state, buttons[0]);
    if (lit !== expectedStars) throw new Error(`Level1 lights ${lit} stars, want ${expectedStars}`);
    if (!state.below(buttons[0], 'LevelCompleted')?.active) throw new Error('Level1 has no solved mark');
    if (state.below(buttons[1], 'LockImage')?.active) throw new Error('Level2 is still locked');
  });

  await steps.run('tablet: the level grid fits the canvas', async () => {
    await game.cdp.send('Emulation.setDeviceMetricsOverride', TABLET);
    await game.page.waitForFunction(
      ({ width, deviceScaleFactor }) => document.getElementById('canvas').width === width * deviceScaleFactor,
      TABLET,
      { timeout: 10000 },
    );
    await checkCanvasFillsThePage(game, TABLET);
    await game.framesPass(5);
    await game.settled('Level1');
    await checkButtonsOnCanvas(game);
    await screenshot(game, 'tablet-levels', () => game.screenshotOfProtocolScreen());
  });
  await context.close();
}

// Every level button, with half the gap to its neighbour around it, lies on the canvas.
async function checkButtonsOnCanvas(game) {
  const buttons = levelButtons(await game.state());
  if (buttons.length !== packLevels) throw new Error(`${buttons.length} level buttons for the ${packLevels} levels of pack 1`);
  const centres = [];
  for (const button of buttons) centres.push(await game.locate(button.path.split('/').pop()));
  const half = Math.abs(centres[1].x - centres[0].x) / 2;
  const canvas = await game.canvas();
  const off = centres.findIndex(
    ({ x, y }) => x - half < canvas.left || y - half < canvas.top || x + half > canvas.left + canvas.width || y + half > canvas.top + canvas.height,
  );
  if (off >= 0) {
    throw new Error(`Level${off + 1} at (${centres[off].x.toFixed(0)}, ${centres[off].y.toFixed(0)}) reaches past the ${canvas.width}x${canvas.height} canvas`);
  }
}

// The desktop plays with the mouse, straight into the level (the page passes ?scene= on): the
// slide, the result and its button to the next level.
async function desktop(browser, url) {
  const context = await browser.newContext(DESKTOP);
  const game = await GamePage.open(context, mouse);
  await steps.run('desktop: the page draws its first frame in a landscape window', async () => {
    await game.load(`${url}?scene=${LEVEL}`);
    await checkCanvasFillsThePage(game, DESKTOP.viewport);
  });
  await playFirstLevel(game, 'desktop', () => game.until(`the scene ${LEVEL}`, (state) => state.scene === LEVEL && state));
  await steps.run('desktop: the result dialog leads to the next level', async () => {
    await goesTo(game, 'Next', NEXT_LEVEL);
    await screenshot(game, 'desktop-next-level');
  });
  await steps.run("desktop: the browser's back pauses the level, and back again resumes it", async () => {
    await game.page.evaluate(() => history.back());
    await game.settled('ContinueButton');  // the panel's opening refuses a back press
    await screenshot(game, 'desktop-paused-by-back');
    await game.page.evaluate(() => history.back());
    await game.until('the pause panel to close', (state) => !state.find('ContinueButton') && state);
    if (new URL(game.page.url()).search !== `?scene=${LEVEL}`) throw new Error(`back left the page's address: ${game.page.url()}`);
  });
  await context.close();
}

let server;
let browser;
try {
  server = await steps.run('serve the page', () => startServer(REPO, options.page));
  browser = await steps.run('launch Chromium', () => launchChromium());
  await phone(browser, server.url);
  await desktop(browser, server.url);
  console.log(`${steps.passed} passed, 0 failed (screenshots in ${outDir})`);
} catch (error) {
  if (!(error instanceof StepFailed)) console.log(`FAIL  ${error.stack || error}`);
  console.log(`${steps.passed} passed, 1 failed (screenshots in ${outDir})`);
  process.exitCode = 1;
} finally {
  await browser?.close();
  server?.stop();
}
