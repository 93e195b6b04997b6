// The player's finger and the desktop mouse, both in CSS pixels of the page: real input events
// of the browser (touch through the DevTools protocol, as a touch screen sends them).
export class TouchPointer {
  constructor(cdp) {
    this._cdp = cdp;
  }
  down(point) {
    return this._touch('touchStart', [point]);
  }
  move(point) {
    return this._touch('touchMove', [point]);
  }
  up() {
    return this._touch('touchEnd', []);
  }
  _touch(type, points) {
    const touchPoints = points.map(({ x, y }) => ({ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }));
    return this._cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
}

export class MousePointer {
  constructor(mouse) {
    this._mouse = mouse;
  }
  async down({ x, y }) {
    await this._mouse.move(x, y);
    await this._mouse.down();
  }
  move({ x, y }) {
    return this._mouse.move(x, y);
  }
  up() {
    return this._mouse.up();
  }
}
