// The page's side of the game's storage: /data, where the settings store lives, is kept in the
// browser's IndexedDB. It is read back before the game starts and copied out after every save.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('gallop-store');
  FS.syncfs(true, function (error) {
    if (error) console.warn('gallop: the stored progress could not be read back: ' + error);
    removeRunDependency('gallop-store');
  });
});

// One copy at a time: a save made while one runs is copied once that one is done.
Module.gallopStorePending = 0;   // copies asked for and not finished (the test waits for 0)
(function () {
  let running = false;
  let again = false;
  function copy() {
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.warn('gallop: the progress could not be stored: ' + error);
      if (again) {
        again = false;
        copy();
      } else {
        Module.gallopStorePending = 0;
      }
    });
  }
  Module.gallopPushStore = function () {
    Module.gallopStorePending = 1;
    if (running) again = true;
    else copy();
  };
})();
