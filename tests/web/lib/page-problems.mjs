// Collects what must never happen on the game's page: an error on the console, an uncaught
// exception, a request that failed or came back with an error status, and the wasm runtime's
// abort. `throwIfAny` turns the first one into the failure of the step that is running.
export class PageProblems {
  constructor(page) {
    this._problems = [];
    page.on('console', (message) => {
      const text = message.text();
      if (message.type() === 'error') this._add(`console error: ${text}`);
      // The runtime reports an abort through the game's log, which goes to console.log/info.
      else if (text.startsWith('Aborted(')) this._add(`the game aborted: ${text}`);
    });
    page.on('pageerror', (error) => this._add(`page error: ${error.stack || error.message}`));
    page.on('requestfailed', (request) => {
      this._add(`request failed: ${request.url()} (${request.failure()?.errorText ?? 'unknown'})`);
    });
    page.on('response', (response) => {
      if (response.status() >= 400) this._add(`request answered ${response.status()}: ${response.url()}`);
    });
    page.on('crash', () => this._add('the page crashed'));
  }

  // Throws the first problem seen so far.
  throwIfAny() {
    if (this._problems.length) throw new Error(this._problems.join('\n'));
  }

  _add(text) {
    this._problems.push(text);
  }
}
