// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The web page in Debian's Chromium (headless), driven by Playwright: the first frame, the
// title's pixels against the native replay tool's picture, START, the paddle following the
// mouse, P, the sound after the first click, a game to the table kept in IndexedDB across
// a reload and watched again, and a desktop recording dropped on the page. Every wait is
// for a condition, with a generous limit.
//   QUENVARIX_URL=http://127.0.0.1:PORT/ QUENVARIX_REFERENCE=DIR node --test browser_test.mjs
// DIR (scripts/web-tests.sh makes it): title/frame-KKKKKK.png, the native pictures of the
// idle title; naming.png, the naming screen; low.his, a table of low scores;
// desktop-kept.qvr, a kept game recorded by the desktop build. The game kept in the page is
// written there as browser-kept.qvr.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {chromium} from 'playwright-core';
import {readPng} from './png.mjs';

const url = process.env.QUENVARIX_URL;
const reference = process.env.QUENVARIX_REFERENCE;
const Long = 120000; // the limit of a wait for the page (a slow machine in CI)
const GameLimit = 300000; // the limit of a game played to its end
let browser;

before(async () => {
  browser = await chromium.launch({
    executablePath: process.env.QUENVARIX_CHROMIUM || '/usr/bin/chromium',
    args: ['--autoplay-policy=user-gesture-required', '--no-sandbox'],
  });
});
after(async () => {
  if (browser) await browser.close();
});

async function openPage(context, holdAt) {
  const page = await context.newPage();
  page.on('pageerror', (e) => console.log('page error:', e.message));
  await page.goto(holdAt ? `${url}?hold=${holdAt}` : url);
  return page;
}

async function firstFrame(page) {
  await page.waitForFunction(() => window.quenvarixPage && window.quenvarixPage.firstFrameMs > 0,
                             null, {timeout: Long});
}

// The canvas's place on the page and the picture's factor there.
async function placement(page) {
  const box = await page.locator('#screen').boundingBox();
  const width = await page.evaluate(() => document.getElementById('screen').width);
  return {x: box.x, y: box.y, factor: box.width / width};
}

// A picture pixel's middle, in page pixels.
function at(p, x, y) {
  return [p.x + (x + 0.5) * p.factor, p.y + (y + 0.5) * p.factor];
}

// The canvas's pixels (RGBA), as the page last drew them.
async function canvasPixels(page) {
  const b64 = await page.evaluate(() => {
    const c = document.getElementById('screen');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return btoa(s);
  });
  return Buffer.from(b64, 'base64');
}

// Whether two RGB pixels are the same 565 colour.
function same565(a, i, b, j) {
  return (a[i] >> 3) === (b[j] >> 3) && (a[i + 1] >> 2) === (b[j + 1] >> 2) &&
         (a[i + 2] >> 3) === (b[j + 2] >> 3);
}

// Waits until the canvas region (x0, y0)-(x1, y1) equals the same region of picture ref.
function waitForRegion(page, ref, x0, y0, x1, y1, timeout) {
  const want = [];
  for (let y = y0; y < y1; y++) {
    for (let x = x0; x < x1; x++) {
      const i = (y * ref.width + x) * 4;
      want.push((ref.rgba[i] >> 3) << 11 | (ref.rgba[i + 1] >> 2) << 5 | ref.rgba[i + 2] >> 3);
    }
  }
  return page.waitForFunction(([want, x0, y0, x1, y1]) => {
    const c = document.getElementById('screen');
    const d = c.getContext('2d').getImageData(x0, y0, x1 - x0, y1 - y0).data;
    for (let k = 0; k < want.length; k++) {
      const v = (d[k * 4] >> 3) << 11 | (d[k * 4 + 1] >> 2) << 5 | d[k * 4 + 2] >> 3;
      if (v !== want[k]) return false;
    }
    return true;
  }, [want, x0, y0, x1, y1], {timeout, polling: 50});
}

// Waits until the picture stays the same over `flips` presented frames (true), or changes
// (false is never returned: the wait ends by its limit).
// Waits until the picture has stayed the same for `ms` of the page's clock: a game in play
// changes it at every frame.
function waitForStill(page, ms) {
  return page.waitForFunction((ms) => {
    const c = document.getElementById('screen');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let h = 0;
    for (let i = 0; i < d.length; i += 4) h = (h * 31 + d[i] + (d[i + 1] << 8) + (d[i + 2] << 16)) | 0;
    const w = window.__still || (window.__still = {hash: 0, since: 0});
    const now = performance.now();
    if (h !== w.hash) {
      w.hash = h;
      w.since = now;
      return false;
    }
    return now - w.since >= ms;
  }, ms, {timeout: Long, polling: 'raf'});
}

// Waits until the game has presented `count` more frames.
async function waitForFrames(page, count) {
  const from = await page.evaluate(() => window.Module.quenvarixFrames);
  await page.waitForFunction((n) => window.Module.quenvarixFrames >= n, from + count,
                             {timeout: Long});
}

function waitForChange(page) {
  return page.evaluate(() => new Promise((done) => {
    const c = document.getElementById('screen');
    const first = c.toDataURL();
    const look = () => (c.toDataURL() !== first ? done(true) : requestAnimationFrame(look));
    look();
  }));
}

function printed(page, line, timeout) {
  return page.waitForFunction((line) => window.quenvarixPage.printed.includes(line), line,
                              {timeout});
}

test('the first frame comes, and the title is the native replay tool\'s picture', async () => {
  const context = await browser.newContext({viewport: {width: 1000, height: 800}});
  const holdAt = 50;
  const page = await openPage(context, holdAt);
  await firstFrame(page);
  await page.waitForFunction(() => window.Module.quenvarixHeld, null, {timeout: Long});
  const p = await placement(page);
  assert.equal(p.factor, 3, 'the largest whole factor of 320 x 240 in 1000 x 752');
  await page.evaluate(() => { document.getElementById('notice').style.display = 'none'; });
  const shot = readPng(await page.locator('#screen').screenshot());
  // The flip held is a frame of the replay tool's a few frames earlier (the start-up's
  // presentations come first): exactly one of them is the picture, pixel for pixel.
  const matches = [];
  for (let k = holdAt - 8; k <= holdAt; k++) {
    const file = path.join(reference, 'title', `frame-${String(k).padStart(6, '0')}.png`);
    const ref = readPng(fs.readFileSync(file));
    assert.equal(shot.width, ref.width * p.factor);
    let differ = 0;
    for (let y = 0; y < shot.height; y++) {
      for (let x = 0; x < shot.width; x++) {
        const j = (Math.floor(y / p.factor) * ref.width + Math.floor(x / p.factor)) * 4;
        if (!same565(shot.rgba, (y * shot.width + x) * 4, ref.rgba, j)) differ++;
      }
    }
    if (differ === 0) matches.push(k);
  }
  assert.equal(matches.length, 1, `frames matching the held picture: ${matches}`);
  await context.close();
});

test('the sound starts with the first click; START starts a game, the paddle follows the ' +
     'mouse, P pauses', async () => {
  const context = await browser.newContext({viewport: {width: 1000, height: 800}});
  const page = await openPage(context);
  await firstFrame(page);
  const p = await placement(page);
  // A click on the title's empty part: the sound starts and the page says so.
  await page.mouse.click(...at(p, 120, 130));
  await page.waitForFunction(() => window.Module.quenvarixAudio &&
                             window.Module.quenvarixAudio.context.state === 'running' &&
                             window.Module.quenvarixAudio.heard > 0, null, {timeout: Long});
  const audio = await page.evaluate(() => ({kind: window.Module.quenvarixAudio.kind,
                                            peak: window.Module.quenvarixAudio.peak}));
  assert.equal(audio.kind, 'AudioWorklet');
  assert.ok(audio.peak > 0.001, `a sound buffer that is not silent (peak ${audio.peak})`);
  assert.match(await page.locator('#status').textContent(), /Sound on|^$/);

  await page.mouse.move(...at(p, 120, 184));
  await page.mouse.click(...at(p, 120, 184));
  await page.waitForFunction(() => window.Module.quenvarixCursorShown === false, null,
                             {timeout: Long});
  // The pointer to the left edge, then to x = 60 and x = 180: the paddle's row follows.
  const band = async () => (await canvasPixels(page)).subarray(200 * 320 * 4, 230 * 320 * 4);
  await page.mouse.move(...at(p, 0, 150), {steps: 5});
  await page.mouse.move(...at(p, 60, 150), {steps: 5});
  await waitForFrames(page, 10);
  const left = await band();
  await page.mouse.move(...at(p, 180, 150), {steps: 5});
  await waitForFrames(page, 10);
  const right = await band();
  let leftSide = 0, rightSide = 0;
  for (let i = 0; i < left.length; i += 4) {
    if (!same565(left, i, right, i)) ((i / 4) % 320 < 120 ? leftSide++ : rightSide++);
  }
  assert.ok(leftSide > 20 && rightSide > 20, `the paddle moved (${leftSide}, ${rightSide})`);

  // The ball served, the picture moves; P holds it still; P again lets it go.
  await page.mouse.click(...at(p, 180, 150));
  await waitForChange(page);
  await page.keyboard.press('p');
  await waitForStill(page, 600);
  await page.keyboard.press('p');
  await waitForChange(page);
  await context.close();
});

test('a game to the table is kept in IndexedDB across a reload, and watched again',
     async () => {
  const context = await browser.newContext({viewport: {width: 1000, height: 800}});
  const low = fs.readFileSync(path.join(reference, 'low.his'));
  await context.addInitScript((bytes) => {
    window.quenvarixBeforeStart = (FS) => {
      // A table of low scores, for a first visit only.
      try {
        FS.stat('/quenvarix/Quenvarix.his');
      } catch (e) {
        FS.writeFile('/quenvarix/Quenvarix.his', new Uint8Array(bytes));
      }
    };
  }, [...low]);
  const naming = readPng(fs.readFileSync(path.join(reference, 'naming.png')));
  let page = await openPage(context);
  await firstFrame(page);
  const p = await placement(page);
  await page.mouse.move(...at(p, 120, 184));
  await page.mouse.click(...at(p, 120, 184));
  await page.waitForFunction(() => window.Module.quenvarixCursorShown === false, null,
                             {timeout: Long});
  await page.mouse.click(...at(p, 120, 150));
  // The paddle away from each serve, until the game is over and the naming comes.
  const started = Date.now();
  let named = false;
  for (let side = 0; !named && Date.now() - started < GameLimit; side ^= 1) {
    await page.mouse.move(...at(p, side ? 180 : 40, 150), {steps: 4});
    named = await waitForRegion(page, naming, 56, 106, 184, 150, 2400).then(() => true,
                                                                           () => false);
  }
  assert.ok(named, 'the naming screen came');
  await page.keyboard.type('web');
  // The table shown, then the save: written through to IndexedDB by the game's fsync.
  await page.waitForFunction(() => {
    const FS = window.Module.FS;
    try {
      if (!FS.readdir('/quenvarix/Quenvarix-replays').some(n => /^game-.*\.qvr$/.test(n))) {
        return false;
      }
      const table = FS.readFile('/quenvarix/Quenvarix.his');
      return new TextDecoder('latin1').decode(table).includes('WEB') &&
             window.Module.quenvarixSyncing === 0;
    } catch (e) {
      return false;
    }
  }, null, {timeout: Long, polling: 100});
  await page.reload();
  await firstFrame(page);
  const kept = await page.evaluate(() => {
    const FS = window.Module.FS;
    const table = FS.readFile('/quenvarix/Quenvarix.his');
    const dir = '/quenvarix/Quenvarix-replays';
    const games = FS.readdir(dir).filter(n => /^game-.*\.qvr$/.test(n));
    return {table: Array.from(table),
            replay: games.length === 1 ? Array.from(FS.readFile(dir + '/' + games[0])) : []};
  });
  assert.ok(Buffer.from(kept.table).includes(Buffer.from('WEB')), 'the name is in the table');
  assert.ok(kept.replay.length > 0);
  // The page's own recording, for the desktop's replay tool to play (scripts/web-tests.sh).
  fs.writeFileSync(path.join(reference, 'browser-kept.qvr'), Buffer.from(kept.replay));
  assert.equal(await page.locator('#kept a').count(), 1, 'a download link for the entry');
  await page.keyboard.press('1');
  await printed(page, 'replay watched', GameLimit);
  await context.close();
});

test('a desktop recording dropped on the page plays with every checkpoint matching',
     async () => {
  const context = await browser.newContext({viewport: {width: 1000, height: 800}});
  const page = await openPage(context);
  await firstFrame(page);
  const bytes = fs.readFileSync(path.join(reference, 'desktop-kept.qvr'));
  await page.evaluate((bytes) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(bytes)], 'desktop-kept.qvr'));
    window.dispatchEvent(new DragEvent('drop', {dataTransfer: data, cancelable: true}));
  }, [...bytes]);
  await printed(page, 'replay watched', GameLimit);
  await context.close();
});
