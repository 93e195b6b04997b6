// The page's side of Pathwell in the browser: checks that this browser can run the game, defines
// the Module object the game's script reads (canvas, log, loading progress, failures), loads the
// game behind a loading screen with a progress bar, and shows a plain message in place of the game
// when it cannot run.
'use strict';

(function () {
  // The game's files: the content's loader and the program's script run in this order, once the
  // content and the program are downloaded.
  const GAME_SCRIPTS = ['pathwell-data.js', 'pathwell.js'];
  const GAME_WASM = 'pathwell.wasm';
  const GAME_DATA = 'pathwell.data';
  // A scene name the page may pass on from the address (?scene=LP1_level-1), for tests and links.
  const SCENE_NAME = /^[A-Za-z0-9_-]{1,64}$/;

  const element = (id) => document.getElementById(id);
  const ui = {
    canvas: element('canvas'),
    loading: element('loading'),
    fill: element('loading-fill'),
    status: element('loading-status'),
    message: element('message'),
    messageTitle: element('message-title'),
    messageText: element('message-text'),
    reload: element('message-reload'),
  };

  const MESSAGES = {
    noWasm: ['This browser cannot run Pathwell',
      'Pathwell needs WebAssembly, which this browser does not offer or has turned off. ' +
      'Try the latest Chrome, Firefox, Safari or Edge.', false],
    noWebGL: ['This browser cannot draw Pathwell',
      'Pathwell draws with WebGL, which this browser has turned off or cannot use on this device. ' +
      'Turn on hardware acceleration in the browser\'s settings, or try another browser.', false],
    loadFailed: ['Pathwell could not load',
      'Part of the game did not download. Check the connection and reload the page.', true],
    stopped: ['Pathwell stopped',
      'Something went wrong and the game had to stop. Your progress is kept; reload to play on.', true],
    contextLost: ['Pathwell lost its picture',
      'The browser took the graphics away from the game. Your progress is kept; reload to play on.', true],
    closed: ['Pathwell has closed', 'Reload the page to play again.', true],
  };

  let stopped = false;   // a message is up: the game is gone for this page load
  let running = false;   // the game has drawn its first frame

  // The game stops itself with a reason in its own words for the player (such as the game being
  // open in another tab); those begin with the game's name. Other reasons are for developers.
  const PLAYER_REASON = /^Pathwell /;

  function showMessage(kind, detail) {
    if (stopped) return;
    stopped = true;
    const [title, text, canReload] = MESSAGES[kind];
    if (detail) console.info('Pathwell: ' + title + ': ' + detail);
    ui.messageTitle.textContent = title;
    ui.messageText.textContent = PLAYER_REASON.test(detail || '') ? detail : text;
    ui.reload.hidden = !canReload;
    ui.loading.hidden = true;
    ui.canvas.hidden = true;
    ui.message.hidden = false;
    document.documentElement.dataset.pathwell = kind;
  }

  ui.reload.addEventListener('click', () => window.location.reload());

  // --- What the browser must offer -----------------------------------------------------------

  function hasWebAssembly() {
    return typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
  }

  // The game's renderer draws through WebGL; a throwaway canvas tells whether it will get a context.
  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      const gl = probe.getContext('webgl') || probe.getContext('experimental-webgl');
      if (!gl) return false;
      const loseContext = gl.getExtension('WEBGL_lose_context');
      if (loseContext) loseContext.loseContext();   // give the context back at once
      return true;
    } catch (error) {
      return false;
    }
  }

  // --- Downloads and the loading bar ---------------------------------------------------------
  // The page downloads the program (pathwell.wasm) and the content (pathwell.data) itself, both at
  // once, so that the bar can follow them: nine tenths of it by the bytes on the wire, the last
  // tenth as the run dependencies clear (compiling, reading the saved progress). A compressed
  // download's length is its compressed length, and the browser counts compressed bytes; a browser
  // that counts decoded bytes instead fills the share early and holds it at 99 % until the end.

  const downloads = {
    wasm: { fraction: 0, size: 0 },
    data: { fraction: 0, size: 0 },
  };
  let dependenciesSeen = 0;
  let dependenciesLeft = 0;
  let starting = false;
  let shown = 0;

  function downloadFraction() {
    let done = 0;
    let size = 0;
    for (const part of Object.values(downloads)) {
      done += part.fraction * part.size;
      size += part.size;
    }
    return size > 0 ? done / size : 0;
  }

  function updateBar() {
    if (stopped || running) return;
    const downloaded = downloadFraction();
    const prepared = dependenciesSeen > 0 ? 1 - dependenciesLeft / dependenciesSeen : 0;
    // Never back: a size that becomes known late would otherwise pull the bar back.
    shown = Math.max(shown, Math.min(1, 0.9 * downloaded + 0.1 * prepared));
    ui.fill.style.transform = 'scaleX(' + shown.toFixed(3) + ')';
    ui.loading.setAttribute('aria-valuenow', String(Math.round(shown * 100)));
    if (starting) ui.status.textContent = 'Starting…';
    else if (downloaded < 1) ui.status.textContent = 'Downloading… ' + Math.floor(shown * 100) + ' %';
    else ui.status.textContent = 'Getting ready…';
  }

  // Emscripten's status line; an empty one means every run dependency is met and main starts.
  function setStatus(text) {
    starting = text === '';
    updateBar();
  }

  function monitorRunDependencies(left) {
    dependenciesLeft = left;
    dependenciesSeen = Math.max(dependenciesSeen, left);
    updateBar();
  }

  // The bytes of one file of the game as an ArrayBuffer; part follows the download's progress.
  function download(url, part) {
    return new Promise((resolve, reject) => {
      const request = new XMLHttpRequest();
      request.open('GET', url, true);
      request.responseType = 'arraybuffer';
      request.onprogress = (event) => {
        const length = event.lengthComputable ? event.total
          : Number(request.getResponseHeader('Content-Length')) || 0;
        if (length > 0) {
          part.size = length;
          part.fraction = Math.min(0.99, event.loaded / length);
          updateBar();
        }
      };
      request.onload = () => {
        if (request.status !== 200 || !request.response) {
          reject(new Error(url + ': HTTP ' + request.status));
          return;
        }
        part.size = part.size || request.response.byteLength;
        part.fraction = 1;
        updateBar();
        resolve(request.response);
      };
      request.onerror = () => reject(new Error(url + ': network error'));
      request.send();
    });
  }

  // --- Running the game -----------------------------------------------------------------------

  function gameArguments() {
    const scene = new URLSearchParams(window.location.search).get('scene');
    if (scene === null) return [];
    if (!SCENE_NAME.test(scene)) {
      console.info('Pathwell: ignoring the scene in the address: not a scene name');
      return [];
    }
    return ['--scene', scene];
  }

  // The game has drawn its first frame: the loading screen fades away.
  // The mark gives the time from navigation to the first frame (performance.getEntriesByName).
  function firstFrameDrawn() {
    running = true;
    performance.mark('pathwell-first-frame');
    ui.loading.classList.add('done');
    ui.loading.addEventListener('transitionend', () => { ui.loading.hidden = true; }, { once: true });
    setTimeout(() => { ui.loading.hidden = true; }, 400);   // in case no transition runs
    document.documentElement.dataset.pathwell = 'running';
  }

  // The Module object pathwell.js reads: the program and the content come from the downloads the
  // page started, so the game's script asks for neither again.
  function defineModule(program, content) {
    window.Module = {
      canvas: ui.canvas,
      arguments: gameArguments(),
      // The game's log is its ordinary output, never a browser error.
      print: (text) => console.log(text),
      printErr: (text) => console.info(text),
      setStatus,
      monitorRunDependencies,
      instantiateWasm(imports, receiveInstance) {
        program
          .then((module) => WebAssembly.instantiate(module, imports)
            .then((instance) => receiveInstance(instance, module)))
          .catch((error) => showMessage('loadFailed', String(error)));
        return {};   // the exports arrive through receiveInstance
      },
      getPreloadedPackage(name) {
        if (!name.endsWith(GAME_DATA) || !content.bytes) return null;
        const bytes = content.bytes;
        content.bytes = null;   // the file system keeps its own copy
        return bytes;
      },
      onAbort: (what) => {
        const reason = String(what);
        showMessage(running || PLAYER_REASON.test(reason) ? 'stopped' : 'loadFailed', reason);
      },
      onExit: (code) => showMessage('closed', 'exit code ' + code),
      postMainLoop() {
        window.Module.postMainLoop = undefined;   // only the first frame is of interest
        firstFrameDrawn();
      },
    };
  }

  // Errors the game's script throws outside the program (a failed download of the content, a
  // crash in a frame) end the game with a message; errors of other scripts on the page do not.
  function watchForFailures() {
    window.addEventListener('error', (event) => {
      const fromGame = GAME_SCRIPTS.some((name) => (event.filename || '').endsWith(name)) ||
        (event.error instanceof WebAssembly.RuntimeError);
      if (fromGame) showMessage(running ? 'stopped' : 'loadFailed', event.message);
    });
    ui.canvas.addEventListener('webglcontextlost', (event) => {
      event.preventDefault();
      showMessage('contextLost', 'WebGL context lost');
    });
  }

  // Long presses, right clicks, selection and pinches belong to the game, not the browser.
  function keepGesturesForTheGame() {
    for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart']) {
      document.addEventListener(type, (event) => event.preventDefault());
    }
  }

  function loadGameScripts() {
    for (const name of GAME_SCRIPTS) {
      const script = document.createElement('script');
      script.src = name;
      script.async = false;   // in order: the content's loader first
      script.onerror = () => showMessage('loadFailed', name + ' did not load');
      document.body.appendChild(script);
    }
  }

  function start() {
    document.documentElement.dataset.pathwell = 'loading';
    keepGesturesForTheGame();
    if (!hasWebAssembly()) return showMessage('noWasm', 'no WebAssembly');
    if (!hasWebGL()) return showMessage('noWebGL', 'no WebGL context');
    watchForFailures();
    // The program compiles while the content is still downloading.
    const program = download(GAME_WASM, downloads.wasm).then((bytes) => WebAssembly.compile(bytes));
    const content = { bytes: null };
    defineModule(program, content);
    updateBar();
    program.catch((error) => showMessage('loadFailed', String(error)));
    // The content's loader asks for the content as it starts, so it runs once the content is here.
    download(GAME_DATA, downloads.data).then((bytes) => {
      content.bytes = bytes;
      loadGameScripts();
    }, (error) => showMessage('loadFailed', String(error)));
  }

  start();
})();
