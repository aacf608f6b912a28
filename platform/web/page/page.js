// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The page around the game: the loading bar, the first click that starts the sound, the
// links to the kept recordings, and a recording dropped on the page handed to the game.
'use strict';
(function() {
  var status = document.getElementById('status');
  var bar = document.querySelector('#bar div');
  var notice = document.getElementById('notice');
  var kept = document.getElementById('kept');
  var drop = document.getElementById('drop');
  var canvas = document.getElementById('screen');
  var started = performance.now();
  var page = {firstFrameMs: 0, soundOn: false, errors: [], printed: []};
  window.quenvarixPage = page;

  function say(text) {
    status.textContent = text;
    notice.style.display = text ? '' : 'none';
  }

  function audio() {
    return window.Module && Module['quenvarixAudio'];
  }

  // Browsers start sound only after the player's click or key: each one resumes the
  // sound while it is held back, and the page says once it plays.
  function startSound() {
    var a = audio();
    if (!a || !a.context || a.context.state === 'running') return;
    a.context.resume().then(function() {
      page.soundOn = a.context.state === 'running';
      if (page.soundOn && page.firstFrameMs) {
        say('Sound on');
        bar.parentNode.style.display = 'none';
        setTimeout(function() { if (page.soundOn) say(''); }, 1500);
      }
    }, function() {});
  }
  document.addEventListener('pointerdown', startSound, true);
  document.addEventListener('keydown', startSound, true);

  // The kept recordings: a download link per kept game, in the table's order (points,
  // then the older first), named by its entry as the file's own header gives it.
  function keptEntry(FS, path) {
    var b = FS.readFile(path);
    if (b.length < 28) return null;
    var view = new DataView(b.buffer, b.byteOffset, b.byteLength);
    var name = '';
    for (var i = 16; i < 19 && b[i]; i++) name += String.fromCharCode(b[i]);
    return {points: view.getInt32(12, true), name: name,
            date: Number(view.getBigInt64(20, true)), bytes: b};
  }
  var keptUrls = [];
  function listKept() {
    var FS = Module['FS'];
    keptUrls.forEach(function(u) { URL.revokeObjectURL(u); });
    keptUrls = [];
    var dir = '/quenvarix/Quenvarix-replays';
    var games = [];
    try {
      FS.readdir(dir).filter(function(n) { return /^game-[0-9a-f]{16}\.qvr$/.test(n); })
        .forEach(function(n) {
          try {
            var g = keptEntry(FS, dir + '/' + n);
            if (g) { g.file = n; games.push(g); }
          } catch (e) {}
        });
    } catch (e) {}
    games.sort(function(a, b) { return b.points - a.points || a.date - b.date; });
    kept.textContent = '';
    if (!games.length) return;
    kept.appendChild(document.createTextNode('Kept games: '));
    games.forEach(function(g) {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([g.bytes], {type: 'application/octet-stream'}));
      keptUrls.push(link.href);
      link.textContent = g.name + ' ' + g.points;
      link.download = 'quenvarix-' + g.file;
      kept.appendChild(link);
      kept.appendChild(document.createTextNode(' '));
    });
  }

  // A recording dropped on the page: written where the game looks for one on its title
  // screen. Only a file of a recording's size is taken.
  var MaxDroppedBytes = 16 * 1024 * 1024;
  function takeDrop(file) {
    if (!file || file.size > MaxDroppedBytes || !/\.qvr$/i.test(file.name)) {
      page.errors.push('not a recording: ' + (file ? file.name : 'nothing'));
      return;
    }
    file.arrayBuffer().then(function(data) {
      var FS = Module['FS'];
      try { FS.mkdir('/dropped'); } catch (e) {}
      FS.writeFile('/dropped/recording.qvr.part', new Uint8Array(data));
      FS.rename('/dropped/recording.qvr.part', '/dropped/recording.qvr');
      canvas.focus();
    });
  }
  window.addEventListener('dragover', function(e) {
    e.preventDefault();
    drop.style.display = 'flex';
  });
  window.addEventListener('dragleave', function() { drop.style.display = 'none'; });
  window.addEventListener('drop', function(e) {
    e.preventDefault();
    drop.style.display = 'none';
    takeDrop(e.dataTransfer && e.dataTransfer.files[0]);
  });
  page.dropBytes = function(name, bytes) { // the same for a test, without a drag
    takeDrop(new File([bytes], name));
  };

  window.Module = {
    canvas: canvas,
    print: function(text) {
      page.printed.push(text);
      console.log(text);
    },
    printErr: function(text) {
      page.errors.push(text);
      console.warn(text);
    },
    setStatus: function(text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) bar.style.width = (100 * m[1] / m[2]) + '%';
      if (text && !page.firstFrameMs) say(m ? 'Loading…' : text);
    },
    onFirstFrame: function() {
      page.firstFrameMs = performance.now() - started;
      bar.style.width = '100%';
      var a = audio();
      if (a && a.context && a.context.state === 'running') {
        page.soundOn = true;
        say('');
      } else {
        bar.parentNode.style.display = 'none';
        say('Click to start the sound');
      }
      canvas.focus();
    },
    onHomeReady: function() {
      page.homeReady = true;
      // A test's (or a benchmark's) own files, put in before the game starts.
      if (window.quenvarixBeforeStart) window.quenvarixBeforeStart(Module['FS']);
      listKept();
    },
    onSaved: function() {
      page.saves = (page.saves || 0) + 1;
      listKept();
    },
    onAbort: function(what) {
      say('The game stopped: ' + what);
    },
  };
  // ?hold=N: the game waits on its Nth picture (a test reads it off the page).
  var hold = /[?&]hold=(\d+)/.exec(location.search);
  if (hold) Module['quenvarixHoldAt'] = Number(hold[1]);
  window.addEventListener('error', function(e) { page.errors.push(String(e.message)); });
})();
