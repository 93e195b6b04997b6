// Measures the web build in the system's headless Chromium; prints figures, checks nothing
// (not part of ./test):
//   - the time from navigation to the game's first drawn frame (performance.now() of that frame,
//     the median over N fresh page loads at phone size),
//   - the download size of the page's files that weigh (.wasm, .data, .js), raw and
//     gzip-compressed as the game's server sends them, and all the page loaded in total,
//   - the game's work per frame (pathwell_timing: median, 95th percentile, most, over its last 240
//     frames) when the ball reaches the goal of LP1_level-1 after the solving slide; it rolls for
//     about a second.
//
//   node tests/web/measure.mjs [--page DIR] [--content DIR] [--runs N]
//
// DIR defaults: build/web/page and content; N defaults to 5.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { fileURLToPath } from 'node:url';

import { launchChromium } from './lib/chromium.mjs';
import { GamePage } from './lib/game-page.mjs';
import { readLevel, solvingSlide } from './lib/level-file.mjs';
import { TouchPointer } from './lib/pointers.mjs';
import { startServer } from './lib/server.mjs';
import { playSolvingSlide } from './lib/solving-slide.mjs';

const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const LEVEL = 'LP1_level-1';
const WINDOW_FRAMES = 240;  // the frames pathwell_timing's work figures cover
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// The page's downloads that weigh: the program, the packed content and the scripts.
const HEAVY = /\.(wasm|data|js)$/;

const { values: options } = parseArgs({
  options: {
    page: { type: 'string', default: path.join(REPO, 'build', 'web', 'page') },
    content: { type: 'string', default: path.join(REPO, 'content') },
    runs: { type: 'string', default: '5' },
  },
});
const runs = Number(options.runs);
if (!Number.isInteger(runs) || runs < 1) throw new Error(`--runs wants a whole number above 0, not ${options.runs}`);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

// Bytes of the body the server sends for `url`, with or without gzip asked for.
function servedBytes(url, gzip) {
  return new Promise((resolve, reject) => {
    const headers = gzip ? { 'Accept-Encoding': 'gzip' } : {};
    http.get(url, { headers }, (response) => {
      if (response.statusCode !== 200) reject(new Error(`${url}: ${response.statusCode}`));
      let bytes = 0;
      response.on('data', (chunk) => (bytes += chunk.length));
      response.on('end', () => resolve(bytes));
    }).on('error', reject);
  });
}

async function downloadSizes(url) {
  let raw = 0;
  let gzip = 0;
  for (const file of fs.readdirSync(options.page).filter((name) => HEAVY.test(name)).sort()) {
    const sizes = [await servedBytes(url + file, false), await servedBytes(url + file, true)];
    console.log(`${file.padEnd(18)} ${megabytes(sizes[0]).padStart(9)} raw ${megabytes(sizes[1]).padStart(9)} gzip`);
    raw += sizes[0];
    gzip += sizes[1];
  }
  console.log(`${'together'.padEnd(18)} ${megabytes(raw).padStart(9)} raw ${megabytes(gzip).padStart(9)} gzip`);
}

// Loads the page once on a fresh profile; returns the first frame's time and what was downloaded.
async function firstFrame(browser, url) {
  const context = await browser.newContext(PHONE);
  const game = await GamePage.open(context, (page, cdp) => new TouchPointer(cdp));
  let loaded = 0;
  await game.cdp.send('Network.enable');
  game.cdp.on('Network.loadingFinished', (event) => (loaded += event.encodedDataLength));
  const timing = await game.load(url);
  await context.close();
  return { ms: timing.firstFrameMs, loaded };
}

// The level is left to run 240 frames first, so its loading is out of the hook's window when the
// ball arrives: the window then holds the slide, the roll and the quiet frames before them.
async function rollingFrames(browser, url) {
  const level = readLevel(options.content, LEVEL);
  const context = await browser.newContext(PHONE);
  const game = await GamePage.open(context, (page, cdp) => new TouchPointer(cdp));
  await game.load(`${url}?scene=${LEVEL}`);
  await game.until(`the scene ${LEVEL}`, (state) => state.scene === LEVEL);
  await game.framesPass(WINDOW_FRAMES);
  const before = await game.timing();
  await playSolvingSlide(game, level, solvingSlide(level));
  await game.until('the ball to reach the goal', (state) => {
    const ball = state.find('Ball').components.Ball;
    return !ball.move && ball.targetWaypointNum > 0;
  });
  const arrived = await game.timing();
  await context.close();
  const { median: middle, p95, max } = arrived.workMs;
  console.log(
    `frame work up to the ball's arrival: median ${middle.toFixed(2)} ms, p95 ${p95.toFixed(2)} ms, max ${max.toFixed(2)} ms ` +
      `(the last ${WINDOW_FRAMES} frames; ${arrived.frames - before.frames} of them from the slide to the goal)`,
  );
}

const server = await startServer(REPO, options.page);
const browser = await launchChromium();
try {
  await downloadSizes(server.url);
  const loads = [];
  for (let run = 0; run < runs; ++run) loads.push(await firstFrame(browser, server.url));
  console.log(`first frame: median ${median(loads.map((load) => load.ms)).toFixed(0)} ms after navigation over ${runs} loads ` +
    `(${loads.map((load) => load.ms.toFixed(0)).join(', ')}); the page downloaded ${megabytes(loads[0].loaded)} in all`);
  await rollingFrames(browser, server.url);
} finally {
  await browser.close();
  server.stop();
}
