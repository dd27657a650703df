// The save folder on the browser's IndexedDB, read back before the game starts, and written
// out after each batch the store commits (Module.saveToBrowser, called by the store). One
// copy runs at a time; a batch committed meanwhile is written by the next one.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = (Module.preRun || []).concat(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('save-folder');
  FS.syncfs(true, function (error) {
    if (error) console.warn('the saved game could not be read from the browser: ' + error);
    removeRunDependency('save-folder');
  });
});

(function () {
  var copying = false, again = false;
  function copy() {
    copying = true;
    again = false;
    FS.syncfs(false, function (error) {
      if (error) console.warn('the game could not be saved in the browser: ' + error);
      copying = false;
      Module.savesCopied = (Module.savesCopied || 0) + 1;
      if (again) copy();
    });
  }
  Module.saveToBrowser = function () {
    if (copying) again = true; else copy();
  };
})();
