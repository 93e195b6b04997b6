// The page's side of the browser platform (engine_web): the back gesture, the page being hidden
// and shown, links in a new tab, and the copy of /data into IndexedDB. The C++ side is in
// BrowserPage.cpp and BrowserStorage.cpp.
mergeInto(LibraryManager.library, {
  $PathwellPage: {
    backPresses: 0,
    hidden: false,
  },

  // Calls `onHidden` when the page is hidden or left (another tab, the home screen, a reload)
  // and `onShown` when it is back; each once per change. The browser's back gesture becomes a
  // back press: an entry of our own is kept on top of the history, and leaving it is counted
  // and pushes it again, so the page stays where it is.
  pathwell_watch_page__deps: ['$PathwellPage'],
  pathwell_watch_page: function(onHidden, onShown) {
    var changed = function(hidden) {
      if (hidden === PathwellPage.hidden) return;
      PathwellPage.hidden = hidden;
      wasmTable.get(hidden ? onHidden : onShown)();
    };
    document.addEventListener('visibilitychange', function() { changed(document.visibilityState === 'hidden'); });
    window.addEventListener('pagehide', function() { changed(true); });
    window.addEventListener('pageshow', function() { changed(document.visibilityState === 'hidden'); });
    history.pushState({pathwell: true}, '');
    window.addEventListener('popstate', function() {
      PathwellPage.backPresses++;
      history.pushState({pathwell: true}, '');
    });
  },

  // The back gestures since the last call.
  pathwell_take_back_presses__deps: ['$PathwellPage'],
  pathwell_take_back_presses: function() {
    var presses = PathwellPage.backPresses;
    PathwellPage.backPresses = 0;
    return presses;
  },

  // Opens `url` in a new tab that cannot reach back into the game's page.
  pathwell_open_in_new_tab: function(url) {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  },

  // Stops the program; the page's abort handler shows `message` to the player.
  pathwell_stop_with_message: function(message) {
    abort(UTF8ToString(message));
  },

  // SDL's resize handler reads the new pixel ratio and sizes the canvas's backing store to
  // its page size times the ratio, then tells the game the window changed.
  pathwell_resize_canvas: function() {
    window.dispatchEvent(new Event('resize'));
  },

  // True when another tab of this browser holds the game's data (see pathwell-pre.js).
  pathwell_data_in_use_elsewhere: function() {
    return Module['pathwellDataInUse'] ? 1 : 0;
  },

  // Copies /data into IndexedDB: one copy at a time; a request during a copy asks for exactly
  // one more after it, which takes every change made meanwhile.
  $PathwellStorage: {
    syncing: false,
    again: false,
    sync: function() {
      if (PathwellStorage.syncing) {
        PathwellStorage.again = true;
        return;
      }
      PathwellStorage.syncing = true;
      FS.syncfs(false, function(error) {
        PathwellStorage.syncing = false;
        if (error) err('The saved progress could not be copied into the browser\'s storage: ' + error);
        if (PathwellStorage.again) {
          PathwellStorage.again = false;
          PathwellStorage.sync();
        }
      });
    },
  },
  pathwell_sync_data__deps: ['$PathwellStorage'],
  pathwell_sync_data: function() { PathwellStorage.sync(); },
});
