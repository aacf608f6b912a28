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

  // The kept recordings: a download link per table entry that has one.
  function listKept() {
    var FS = Module['FS'];
    var dir = '/quenvarix/Quenvarix-replays';
    var names = [];
    try {
      names = FS.readdir(dir).filter(function(n) { return /^slot-[1-8]\.qvr$/.test(n); });
    } catch (e) {}
    names.sort();
    kept.textContent = '';
    if (!names.length) return;
    kept.appendChild(document.createTextNode('Kept games: '));
    names.forEach(function(name) {
      var link = document.createElement('a');
      link.href = '#';
      link.textContent = 'entry ' + name.charAt(5);
      link.download = 'quenvarix-' + name;
      link.addEventListener('click', function() {
        var bytes = FS.readFile(dir + '/' + name);
        link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
      });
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
