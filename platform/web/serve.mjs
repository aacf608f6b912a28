// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Serves a folder of static files on 127.0.0.1 (the web build's site), with the types a
// browser needs for wasm. Prints the address once it listens.
//   node serve.mjs FOLDER [PORT]     (PORT 0, the default, takes a free one)
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const root = path.resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 0);
const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
               '.mjs': 'text/javascript', '.wasm': 'application/wasm',
               '.data': 'application/octet-stream', '.gz': 'application/gzip',
               '.qvr': 'application/octet-stream'};

const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  const file = path.join(root, path.normalize(name === '/' ? '/index.html' : name));
  // Guard: a path climbing out of the folder is refused.
  if (!file.startsWith(root + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  fs.stat(file, (error, info) => {
    if (error || !info.isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                             'Content-Length': info.size, 'Cache-Control': 'no-cache'});
    fs.createReadStream(file).pipe(response);
  });
});
server.listen(port, '127.0.0.1', () => {
  console.log(`http://127.0.0.1:${server.address().port}/`);
});
