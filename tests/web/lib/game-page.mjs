// The game running in one browser page, seen and played through the test hooks the wasm exports:
// pathwell_state (the dump), pathwell_locate (an object's centre on the canvas),
// pathwell_world_to_page (a world point on the canvas) and pathwell_timing (frames drawn).
// Every wait is for something the game does; the time limits only end a run that hangs.
import { PageProblems } from './page-problems.mjs';
import { StateDump } from './state-dump.mjs';

const POLL_MS = 50;
const FIRST_FRAME_LIMIT_MS = 30000;
const WAIT_LIMIT_MS = 15000;
// A button must have stood still at full size this long (game seconds) before it is pressed:
// the screen's transitions, which refuse presses, have ended by then.
const SETTLE_SECONDS = 0.25;

export class GamePage {
  // `makePointer(page, cdp)` gives the player's input: a TouchPointer or a MousePointer.
  constructor(page, cdp, makePointer) {
    this.page = page;
    this.cdp = cdp;
    this.pointer = makePointer(page, cdp);
    this.problems = new PageProblems(page);
  }

  static async open(context, makePointer) {
    const page = await context.newPage();
    return new GamePage(page, await context.newCDPSession(page), makePointer);
  }

  // Loads (or reloads) the page and waits for the game's first drawn frame; returns its timing.
  async load(url) {
    await (url ? this.page.goto(url) : this.page.reload());
    return this.waitForFirstFrame();
  }

  // Waits until the game has shown its first picture (the hook answers null before); its timing.
  async waitForFirstFrame() {
    const end = Date.now() + FIRST_FRAME_LIMIT_MS;
    for (;;) {
      await this.throwIfStopped();
      const timing = await this.page.evaluate(() => {
        try {
          return JSON.parse(Module.ccall('pathwell_timing', 'string', [], []));
        } catch {
          return null;  // the runtime is not up yet
        }
      });
      if (timing?.firstFrameMs > 0) return timing;
      if (Date.now() > end) throw new Error(`no frame drawn within ${FIRST_FRAME_LIMIT_MS / 1000} s`);
      await this.page.waitForTimeout(POLL_MS);
    }
  }

  // Throws what the page says when it shows a message in place of the game (it tells which on
  // the root element's data-pathwell: "loading", then "running" while the game plays), and any
  // problem seen.
  async throwIfStopped() {
    this.problems.throwIfAny();
    const message = await this.page.evaluate(() => {
      const kind = document.documentElement.dataset.pathwell;
      if (!kind || kind === 'loading' || kind === 'running') return null;
      return `${kind}: ${document.getElementById('message')?.innerText.trim().replaceAll('\n', ' ')}`;
    });
    if (message) throw new Error(`the page stopped the game with its message ${message}`);
  }

  // Calls a hook; every hook answers a JSON string.
  async hook(name, types = [], args = []) {
    const text = await this.page.evaluate(
      ([hookName, hookTypes, hookArgs]) => {
        if (typeof ABORT !== 'undefined' && ABORT) throw new Error('the game has aborted');
        return Module.ccall(hookName, 'string', hookTypes, hookArgs);
      },
      [name, types, args],
    );
    this.problems.throwIfAny();
    return JSON.parse(text);
  }

  async state() {
    return new StateDump(await this.hook('pathwell_state'));
  }
  // { firstFrameMs, frames, workMs: { median, p95, max } }
  timing() {
    return this.hook('pathwell_timing');
  }

  // A PNG of the page as the browser shows it now, in device pixels.
  screenshot() {
    return this.page.screenshot();
  }

  // The same for a screen size set through the DevTools protocol (the switch to a tablet's),
  // which the screenshot above would reset to the context's own.
  async screenshotOfProtocolScreen() {
    const { data } = await this.cdp.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  // The canvas's place and size in CSS pixels and its backing store in device pixels.
  canvas() {
    return this.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return { left: box.left, top: box.top, width: box.width, height: box.height, pixelWidth: canvas.width, pixelHeight: canvas.height, dpr: devicePixelRatio };
    });
  }

  // Page coordinates of the centre of the first active object of that name; null if none.
  async locate(name) {
    return this._onPage(await this.hook('pathwell_locate', ['string'], [name]));
  }
  // Page coordinates of a world point.
  async worldToPage({ x, y }) {
    return this._onPage(await this.hook('pathwell_world_to_page', ['number', 'number'], [x, y]));
  }
  async _onPage(point) {
    if (typeof point.x !== 'number' || typeof point.y !== 'number') return null;
    const box = await this.canvas();
    return { x: box.left + point.x, y: box.top + point.y };
  }

  // Polls the state until `test` returns something truthy, and returns that.
  async until(what, test, limitMs = WAIT_LIMIT_MS) {
    const end = Date.now() + limitMs;
    let last;
    for (;;) {
      await this.throwIfStopped();
      last = await this.state();
      const answer = test(last);
      if (answer) return answer;
      if (Date.now() > end) throw new Error(`gave up waiting for ${what} (scene ${last.scene}, game time ${last.time.toFixed(2)} s)`);
      await this.page.waitForTimeout(POLL_MS);
    }
  }

  // Waits until `frames` more frames have been drawn.
  async framesPass(frames) {
    const start = (await this.timing()).frames;
    const end = Date.now() + WAIT_LIMIT_MS;
    while ((await this.timing()).frames < start + frames) {
      if (Date.now() > end) throw new Error(`${frames} frames were not drawn`);
      await this.page.waitForTimeout(POLL_MS / 5);
    }
  }

  // Waits until the named object has stood fully shown (no transition on it) for a moment of
  // the page's clock: a still game runs no frames, so its own clock stands still too.
  async settled(name) {
    let since = null;
    await this.until(`${name} to be shown and still`, (state) => {
      const object = state.find(name);
      if (!object || !state.fullyShown(object)) {
        since = null;
        return false;
      }
      since ??= Date.now();
      return Date.now() - since >= SETTLE_SECONDS * 1000;
    });
  }

  // Presses and releases the named object, once it is settled, as a player's finger or mouse.
  async tap(name) {
    await this.settled(name);
    const point = await this.locate(name);
    if (!point) throw new Error(`${name} cannot be located`);
    await this.pointer.down(point);
    await this.framesPass(2);
    await this.pointer.up(point);
  }

  // Drags from one world point to another as the player slides a tile: press, a few moves, a
  // moment on the target, release.
  async slide(fromWorld, toWorld) {
    const from = await this.worldToPage(fromWorld);
    const to = await this.worldToPage(toWorld);
    if (!from || !to) throw new Error('world points cannot be placed on the page');
    await this.pointer.down(from);
    await this.framesPass(2);
    const STEPS = 4;
    for (let step = 1; step <= STEPS; ++step) {
      await this.pointer.move({ x: from.x + ((to.x - from.x) * step) / STEPS, y: from.y + ((to.y - from.y) * step) / STEPS });
      await this.framesPass(1);
    }
    await this.framesPass(10);
    await this.pointer.up(to);
  }
}
