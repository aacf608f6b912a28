// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The page's side of SDL's web video and audio drivers (platform/web/sdl/): the canvas
// and its scaling, the input queue the driver's event pump drains, full screen, the
// cursor, pointer lock with the program's pointer warp, and Web Audio pulling the mixer.
mergeInto(LibraryManager.library, {
  $QW__postset: 'QW.init();',
  $QW: {
    canvas: null,
    context: null,
    image: null,
    pixels: null,
    table: null,
    width: 0,
    height: 0,
    factor: 1,
    queue: [],
    pointer: [0, 0],    // in picture pixels, fractional under pointer lock
    cursorShown: true,
    wantLock: false,
    frames: 0,
    firstFrameAt: 0,
    audio: null,
    // SDL's key symbols of the keys a player uses, by KeyboardEvent.code.
    keys: null,

    init: function() {
      var keys = {Space: 32, Escape: 27, Backspace: 8, Enter: 13, Tab: 9, ArrowUp: 273,
                  ArrowDown: 274, ArrowRight: 275, ArrowLeft: 276, ShiftRight: 303,
                  ShiftLeft: 304, ControlRight: 305, ControlLeft: 306, AltRight: 307,
                  AltLeft: 308, Minus: 45, Equal: 61, Period: 46, Comma: 44, Slash: 47};
      for (var i = 0; i < 26; i++) keys['Key' + String.fromCharCode(65 + i)] = 97 + i;
      for (var d = 0; d < 10; d++) keys['Digit' + d] = 48 + d;
      QW.keys = keys;
      // A 565 pixel to the canvas's RGBA, as SDL widens 565 for a 32-bit display.
      var table = new Uint32Array(65536);
      for (var p = 0; p < 65536; p++) {
        var r = (p >> 11) << 3, g = ((p >> 5) & 63) << 2, b = (p & 31) << 3;
        table[p] = 0xFF000000 | (b << 16) | (g << 8) | r;
      }
      QW.table = table;
    },

    push: function(type, a, b, c) {
      QW.queue.push([type, a | 0, b | 0, c | 0]);
    },

    // The largest whole factor of the picture that fits the page (or the screen, in full
    // screen), at least 1.
    fit: function() {
      if (!QW.canvas || !QW.width) return;
      var box = QW.canvas.parentElement;
      var w = box ? box.clientWidth : window.innerWidth;
      var h = box ? box.clientHeight : window.innerHeight;
      var factor = Math.max(1, Math.min(Math.floor(w / QW.width), Math.floor(h / QW.height)));
      QW.factor = factor;
      // On whole pixels of the page, so that each picture pixel is a square of them.
      var style = QW.canvas.style;
      style.position = 'absolute';
      style.left = Math.floor((w - QW.width * factor) / 2) + 'px';
      style.top = Math.floor((h - QW.height * factor) / 2) + 'px';
      style.width = (QW.width * factor) + 'px';
      style.height = (QW.height * factor) + 'px';
    },

    // The pointer in picture pixels from a page event.
    place: function(event) {
      if (document.pointerLockElement === QW.canvas) {
        QW.pointer[0] += event.movementX / QW.factor;
        QW.pointer[1] += event.movementY / QW.factor;
      } else {
        var rect = QW.canvas.getBoundingClientRect();
        QW.pointer[0] = (event.clientX - rect.left) / QW.factor;
        QW.pointer[1] = (event.clientY - rect.top) / QW.factor;
      }
      QW.pointer[0] = Math.min(Math.max(QW.pointer[0], 0), QW.width - 1);
      QW.pointer[1] = Math.min(Math.max(QW.pointer[1], 0), QW.height - 1);
      return [Math.floor(QW.pointer[0]), Math.floor(QW.pointer[1])];
    },

    // Pointer lock while the program hides the cursor (a game is played), so that the
    // paddle follows the mouse past the picture's edge.
    lock: function() {
      var c = QW.canvas;
      if (!c || !c.requestPointerLock) return;
      if (QW.wantLock && document.pointerLockElement !== c) {
        try {
          var asked = c.requestPointerLock();
          if (asked && asked.catch) asked.catch(function() {});
        } catch (e) {}
      } else if (!QW.wantLock && document.pointerLockElement === c) {
        document.exitPointerLock();
      }
    },

    listen: function() {
      var c = QW.canvas;
      var lost = 1 | 2 | 4; // mouse focus, input focus, shown
      window.addEventListener('keydown', function(e) {
        var sym = QW.keys[e.code];
        if (sym === undefined || e.ctrlKey || e.metaKey) return;
        e.preventDefault();
        if (!e.repeat) QW.push(1, sym);
      });
      window.addEventListener('keyup', function(e) {
        var sym = QW.keys[e.code];
        if (sym === undefined) return;
        e.preventDefault();
        QW.push(2, sym);
      });
      c.addEventListener('mousemove', function(e) {
        var at = QW.place(e);
        QW.push(3, at[0], at[1]);
      });
      document.addEventListener('mousemove', function(e) {
        // Under pointer lock the moves arrive at the document.
        if (document.pointerLockElement === c && e.target !== c) {
          var at = QW.place(e);
          QW.push(3, at[0], at[1]);
        }
      });
      c.addEventListener('mousedown', function(e) {
        var at = QW.place(e);
        QW.push(4, e.button === 0 ? 1 : e.button === 1 ? 2 : 3, at[0], at[1]);
        QW.lock();
      });
      window.addEventListener('mouseup', function(e) {
        var at = QW.place(e);
        QW.push(5, e.button === 0 ? 1 : e.button === 1 ? 2 : 3, at[0], at[1]);
      });
      c.addEventListener('contextmenu', function(e) { e.preventDefault(); });
      c.addEventListener('mouseenter', function() { QW.push(6, 1, 1); });
      c.addEventListener('mouseleave', function() {
        if (document.pointerLockElement !== c) QW.push(6, 0, 1);
      });
      // A tab in the background pauses the game as the window losing focus does.
      document.addEventListener('visibilitychange', function() {
        QW.push(6, document.hidden ? 0 : 1, lost);
      });
      window.addEventListener('resize', QW.fit);
      document.addEventListener('fullscreenchange', QW.fit);
      window.addEventListener('beforeunload', function() { QW.push(7); });
    },

    // Web Audio: the context opens suspended until the player's first click or key; the
    // mixer's blocks go to an AudioWorklet (a ScriptProcessor where there is none).
    audioOpen: function(frequency, channels, samples) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return false;
      var a = {frequency: frequency, channels: channels, samples: samples, blocks: 0,
               heard: 0, peak: 0, node: null, kind: '', closed: false, inFlight: 0};
      try {
        a.context = new Context({sampleRate: frequency});
      } catch (e) {
        a.context = new Context();
      }
      a.buffer = _malloc(samples * channels * 4);
      QW.audio = a;
      Module['quenvarixAudio'] = a;
      QW.audioStart(a);
      return true;
    },

    // One block of the mixer's sound as floats (a copy), noted when it is not silent.
    audioBlock: function(a) {
      var frames = _WEB_MixAudio(a.buffer);
      var count = frames * a.channels;
      var block = HEAPF32.slice(a.buffer >> 2, (a.buffer >> 2) + count);
      var peak = 0;
      for (var i = 0; i < count; i++) {
        var v = Math.abs(block[i]);
        if (v > peak) peak = v;
      }
      a.blocks++;
      if (peak > 0) a.heard++;
      if (peak > a.peak) a.peak = peak;
      return block;
    },

    audioStart: function(a) {
      var ctx = a.context;
      if (ctx.audioWorklet && typeof AudioWorkletNode !== 'undefined') {
        var source = [
          'class QuenvarixOutput extends AudioWorkletProcessor {',
          '  constructor(options) { super(); this.channels = options.processorOptions.channels;',
          '    this.blocks = []; this.at = 0;',
          '    this.port.onmessage = (e) => { this.blocks.push(e.data); }; }',
          '  process(inputs, outputs) {',
          '    const out = outputs[0]; const n = out[0].length; const ch = this.channels;',
          '    for (let i = 0; i < n; i++) {',
          '      const block = this.blocks[0];',
          '      if (!block) { for (let c = 0; c < out.length; c++) out[c][i] = 0; continue; }',
          '      for (let c = 0; c < out.length; c++) out[c][i] = block[this.at + Math.min(c, ch - 1)];',
          '      this.at += ch;',
          '      if (this.at >= block.length) { this.blocks.shift(); this.at = 0; this.port.postMessage(1); }',
          '    }',
          '    return true; } }',
          'registerProcessor("quenvarix-output", QuenvarixOutput);'].join('\n');
        var url = URL.createObjectURL(new Blob([source], {type: 'application/javascript'}));
        ctx.audioWorklet.addModule(url).then(function() {
          if (a.closed) return;
          var node = new AudioWorkletNode(ctx, 'quenvarix-output', {
            numberOfInputs: 0, outputChannelCount: [a.channels],
            processorOptions: {channels: a.channels}});
          // Three blocks ahead: one played, one waiting, one on its way.
          node.port.onmessage = function() {
            a.inFlight--;
            QW.audioFeed(a);
          };
          node.connect(ctx.destination);
          a.node = node;
          a.kind = 'AudioWorklet';
          QW.audioFeed(a);
        }, function() { QW.audioScript(a); });
      } else {
        QW.audioScript(a);
      }
    },

    audioFeed: function(a) {
      while (!a.closed && a.node && a.inFlight < 3) {
        var block = QW.audioBlock(a);
        a.node.port.postMessage(block, [block.buffer]);
        a.inFlight++;
      }
    },

    audioScript: function(a) {
      var ctx = a.context;
      var node = ctx.createScriptProcessor(a.samples, 0, a.channels);
      node.onaudioprocess = function(e) {
        if (a.closed) return;
        var block = QW.audioBlock(a);
        var out = e.outputBuffer;
        for (var c = 0; c < out.numberOfChannels; c++) {
          var data = out.getChannelData(c);
          var from = Math.min(c, a.channels - 1);
          for (var i = 0; i < data.length; i++) data[i] = block[i * a.channels + from] || 0;
        }
      };
      node.connect(ctx.destination);
      a.node = node;
      a.kind = 'ScriptProcessor';
    },
  },

  web_video_available__deps: ['$QW'],
  web_video_available: function() {
    return typeof document !== 'undefined' && !!Module['canvas'];
  },

  web_video_open__deps: ['$QW'],
  web_video_open: function(width, height, fullScreen) {
    var c = Module['canvas'];
    if (QW.canvas !== c) {
      QW.canvas = c;
      QW.listen();
    }
    c.width = width;
    c.height = height;
    QW.width = width;
    QW.height = height;
    QW.context = c.getContext('2d');
    QW.image = QW.context.createImageData(width, height);
    QW.pixels = new Uint32Array(QW.image.data.buffer);
    QW.fit();
    // Full screen is the browser's: asked for on the game's W or its option, in the few
    // seconds the browser allows after the player's key or click.
    var stage = c.parentElement || c;
    if (fullScreen && !document.fullscreenElement && stage.requestFullscreen) {
      var asked = stage.requestFullscreen();
      if (asked && asked.catch) asked.catch(function() {});
    } else if (!fullScreen && document.fullscreenElement && document.exitFullscreen) {
      var left = document.exitFullscreen();
      if (left && left.catch) left.catch(function() {});
    }
  },

  web_video_show__deps: ['$QW'],
  web_video_show: function(pixels, width, height, pitch) {
    if (!QW.image || width !== QW.width || height !== QW.height) return;
    var out = QW.pixels, table = QW.table;
    var rowWords = pitch >> 1;
    var src = HEAPU16;
    var base = pixels >> 1;
    var k = 0;
    for (var y = 0; y < height; y++) {
      var from = base + y * rowWords;
      for (var x = 0; x < width; x++) out[k++] = table[src[from + x]];
    }
    QW.context.putImageData(QW.image, 0, 0);
    if (QW.frames++ === 0) {
      QW.firstFrameAt = performance.now();
      if (Module['onFirstFrame']) Module['onFirstFrame']();
    }
    Module['quenvarixFrames'] = QW.frames;
  },

  // A test may hold the program on the picture of flip Module.quenvarixHoldAt (counted
  // from 1), to read it off the page, until it sets the number to another.
  web_video_held__deps: ['$QW'],
  web_video_held: function() {
    var held = !!Module['quenvarixHoldAt'] && QW.frames === Module['quenvarixHoldAt'];
    Module['quenvarixHeld'] = held;
    return held;
  },

  web_next_event__deps: ['$QW'],
  web_next_event: function(fields) {
    var e = QW.queue.shift();
    if (!e) return 0;
    HEAP32[(fields >> 2)] = e[1];
    HEAP32[(fields >> 2) + 1] = e[2];
    HEAP32[(fields >> 2) + 2] = e[3];
    return e[0];
  },

  web_cursor_shown__deps: ['$QW'],
  web_cursor_shown: function(shown) {
    QW.cursorShown = !!shown;
    if (QW.canvas) QW.canvas.style.cursor = shown ? 'default' : 'none';
    QW.wantLock = !shown;
    QW.lock();
    Module['quenvarixCursorShown'] = !!shown;
  },

  web_warp__deps: ['$QW'],
  web_warp: function(x, y) {
    QW.pointer[0] = x;
    QW.pointer[1] = y;
  },

  web_caption: function(title) {
    if (typeof document !== 'undefined') document.title = UTF8ToString(title);
  },

  web_audio_available: function() {
    return typeof window !== 'undefined' &&
           !!(window.AudioContext || window.webkitAudioContext);
  },

  web_audio_open__deps: ['$QW', 'malloc'],
  web_audio_open: function(frequency, channels, samples) {
    return QW.audioOpen(frequency, channels, samples) ? 1 : 0;
  },

  web_audio_close__deps: ['$QW'],
  web_audio_close: function() {
    var a = QW.audio;
    if (!a) return;
    a.closed = true;
    if (a.node) a.node.disconnect();
    if (a.context && a.context.close) a.context.close();
    QW.audio = null;
  },
});
