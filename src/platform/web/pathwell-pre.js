// Runs before the game's main (engine_web): keeps the game to one tab of this browser, mounts
// the data folder /data on IndexedDB and loads the saved progress into it, and resumes the
// sound on the player's first touch, click or key (browsers start it suspended).
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  addRunDependency('pathwell-data');
  var loadData = function() {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    FS.syncfs(true, function(error) {
      if (error) err('The saved progress could not be read from the browser\'s storage: ' + error);
      removeRunDependency('pathwell-data');
    });
  };
  // Two tabs would each copy their own /data over the other's. The first holds this lock as
  // long as it is open; a second one is told and leaves the data alone.
  if (!navigator.locks) return loadData();
  navigator.locks.request('pathwell-data', {ifAvailable: true}, function(lock) {
    if (!lock) {
      Module['pathwellDataInUse'] = true;
      removeRunDependency('pathwell-data');
      return;
    }
    loadData();
    return new Promise(function() {});  // held until the page goes
  });
});

(function() {
  var events = ['pointerdown', 'touchend', 'keydown'];
  var resume = function() {
    var context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (!context) return;
    if (context.state === 'suspended') context.resume();
    events.forEach(function(name) { window.removeEventListener(name, resume, true); });
  };
  events.forEach(function(name) { window.addEventListener(name, resume, true); });
})();
