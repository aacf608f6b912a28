// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Before the game starts: its own directory, /quenvarix, is kept in IndexedDB (IDBFS) and
// read back from it; the content stays read-only in the data file under /content and is
// reached from the game's directory by two links, which the copy to IndexedDB leaves out.
// The game's fsync writes its directory through to IndexedDB (Emscripten's fd_sync does
// under ASYNCIFY), so a saved entry is kept when the tab closes.
var QuenvarixHome = '/quenvarix';

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  // The picture at 1x: the page enlarges it by the largest whole factor that fits.
  ENV['QUENVARIX_SCALE'] = '1';
  // Only the game's own files go to IndexedDB: links and what lies behind them do not.
  IDBFS.getLocalSet = function(mount, callback) {
    var entries = {};
    var check = [mount.mountpoint];
    while (check.length) {
      var dir = check.pop();
      var names = FS.readdir(dir);
      for (var i = 0; i < names.length; i++) {
        if (names[i] === '.' || names[i] === '..') continue;
        var path = PATH.join2(dir, names[i]);
        var stat;
        try {
          stat = FS.lstat(path);
        } catch (e) {
          return callback(e);
        }
        if (FS.isLink(stat.mode)) continue;
        if (FS.isDir(stat.mode)) check.push(path);
        entries[path] = {'timestamp': stat.mtime};
      }
    }
    return callback(null, {type: 'local', entries: entries});
  };
  // The page's list of kept games follows each save.
  var syncfs = IDBFS.syncfs;
  Module['quenvarixSyncing'] = 0;
  IDBFS.syncfs = function(mount, populate, callback) {
    Module['quenvarixSyncing']++;
    syncfs(mount, populate, function(error) {
      Module['quenvarixSyncing']--;
      callback(error);
      if (!error && !populate && Module['onSaved']) Module['onSaved']();
    });
  };
  FS.mkdir(QuenvarixHome);
  FS.mkdir('/dropped');
  FS.mount(IDBFS, {}, QuenvarixHome);
  FS.symlink('/content/quenvarix.dat', QuenvarixHome + '/quenvarix.dat');
  FS.symlink('/content/data', QuenvarixHome + '/data');
  FS.chdir(QuenvarixHome);
  Module['addRunDependency']('quenvarix-home');
  FS.syncfs(true, function(error) {
    if (error) {
      Module['printErr']('The saved games could not be read from IndexedDB: ' + error);
    }
    if (Module['onHomeReady']) Module['onHomeReady']();
    Module['removeRunDependency']('quenvarix-home');
  });
});
