// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Benchmarks of the web page (figures, not tests): the page's size gzipped, the first
// frame after navigation on 127.0.0.1, and the main thread's CPU per frame in Chromium
// (the browser's own task time over the frames presented) at 320 x 240 and 640 x 480.
//   node bench/web_page.mjs SITE_DIR      (after ./play.sh --web --no-serve; from the
//   repository's folder, with tests/web's node_modules installed by scripts/web-tests.sh)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {spawn} from 'node:child_process';
import {createRequire} from 'node:module';

const require = createRequire(path.resolve('tests/web/package.json'));
const {chromium} = require('playwright-core');
const site = path.resolve(process.argv[2] || 'build-web/site');

let total = 0, gzipped = 0;
for (const f of ['index.html', 'page.js', 'quenvarix.js', 'quenvarix.wasm', 'quenvarix.data']) {
  const bytes = fs.readFileSync(path.join(site, f));
  const z = zlib.gzipSync(bytes, {level: 9}).length;
  total += bytes.length;
  gzipped += z;
  console.log(`${f.padEnd(16)} ${(bytes.length / 1024).toFixed(0).padStart(6)} KB, gzipped ${(z / 1024).toFixed(0).padStart(5)} KB`);
}
console.log(`page             ${(total / 1024).toFixed(0).padStart(6)} KB, gzipped ${(gzipped / 1024).toFixed(0).padStart(5)} KB`);

const server = spawn('node', ['platform/web/serve.mjs', site, '0']);
const url = await new Promise((done) => server.stdout.once('data', (d) => done(String(d).trim())));
const browser = await chromium.launch({executablePath: '/usr/bin/chromium'});
try {
  const firsts = [];
  for (let i = 0; i < 7; i++) {
    const context = await browser.newContext({viewport: {width: 1000, height: 800}});
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.quenvarixPage && window.quenvarixPage.firstFrameMs > 0);
    firsts.push(await page.evaluate(() => window.quenvarixPage.firstFrameMs));
    await context.close();
  }
  firsts.sort((a, b) => a - b);
  console.log(`first frame after navigation: median ${firsts[3].toFixed(0)} ms ` +
              `(${firsts[0].toFixed(0)}-${firsts[6].toFixed(0)} ms over 7 loads)`);

  // The title's idle cycle, then a second at each resolution: the settings file says which.
  for (const hiRes of [0, 1]) {
    const context = await browser.newContext({viewport: {width: 1400, height: 1100}});
    await context.addInitScript((hiRes) => {
      window.quenvarixBeforeStart = (FS) => {
        const his = new Uint8Array(4 + 24 + 8 * 8);
        his[3] = 0x60;
        [0, hiRes, 1, 1, 1, 1].forEach((v, k) => { his[4 + 4 * k + 3] = v; });
        for (let e = 0; e < 8; e++) his.set([76, 79, 87, 0, 0, 0, 0, 1], 28 + 8 * e);
        FS.writeFile('/quenvarix/Quenvarix.his', his);
      };
    }, hiRes);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    await page.goto(url);
    await page.waitForFunction(() => window.Module && window.Module.quenvarixFrames > 100,
                               null, {timeout: 60000});
    const metric = async () => {
      const m = (await cdp.send('Performance.getMetrics')).metrics;
      return m.find((x) => x.name === 'TaskDuration').value;
    };
    const f0 = await page.evaluate(() => window.Module.quenvarixFrames);
    const t0 = await metric();
    const w0 = Date.now();
    await page.waitForFunction((n) => window.Module.quenvarixFrames >= n, f0 + 500,
                               {timeout: 60000});
    const t1 = await metric();
    const f1 = await page.evaluate(() => window.Module.quenvarixFrames);
    const w = await page.evaluate(() => document.getElementById('screen').width);
    const fps = (f1 - f0) / ((Date.now() - w0) / 1000);
    console.log(`${w === 640 ? '640 x 480' : '320 x 240'}: ${((t1 - t0) * 1000 / (f1 - f0)).toFixed(2)} ms ` +
                `of main-thread CPU a frame, ${fps.toFixed(1)} frames a second`);
    await context.close();
  }
} finally {
  await browser.close();
  server.kill();
}
