// Usage: node serve_test.js SERVER. Starts the browser version's server on a folder of its own and
// checks what it answers: the right types, and nothing outside the folder.
'use strict';

const assert = require('assert');
const child = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const root = fs.mkdtempSync(path.join(os.tmpdir(), 'serve-test-'));
const site = path.join(root, 'site');
fs.mkdirSync(path.join(site, 'page'), {recursive: true});
fs.writeFileSync(path.join(site, 'index.html'), '<p>game</p>');
fs.writeFileSync(path.join(site, 'quillop.wasm'), '\0asm');
fs.writeFileSync(path.join(site, 'page', 'page.css'), 'body {}');
fs.writeFileSync(path.join(root, 'secret'), 'not for the page');
// A neighbour whose name starts like the folder's.
fs.mkdirSync(path.join(root, 'site2'));
fs.writeFileSync(path.join(root, 'site2', 'secret'), 'not for the page');

// How each encoding that the server may send is undone.
const unpack = {gzip: zlib.gunzipSync, br: zlib.brotliDecompressSync};

function get(port, target, method = 'GET', headers = {}) {
  return new Promise((resolve, reject) => {
    const options = {host: '127.0.0.1', port, path: target, method, headers};
    const request = http.request(options, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => {
        const bytes = Buffer.concat(chunks);
        const encoding = response.headers['content-encoding'];
        resolve({
          status: response.statusCode,
          type: response.headers['content-type'],
          tag: response.headers.etag,
          encoding,
          vary: response.headers.vary,
          body: (unpack[encoding] || ((same) => same))(bytes).toString(),
        });
      });
    });
    request.on('error', reject);
    request.end();
  });
}

async function check(port) {
  const cases = [
    ['/', 200, 'text/html; charset=utf-8', '<p>game</p>'],
    ['/index.html?v=2', 200, 'text/html; charset=utf-8', '<p>game</p>'],
    ['/quillop.wasm', 200, 'application/wasm', '\0asm'],
    ['/page/page.css', 200, 'text/css; charset=utf-8', 'body {}'],
    ['/missing.js', 404],
    ['/page', 404],
    ['/../secret', 404],
    ['/%2e%2e/secret', 404],
    ['/page/..%2f..%2fsecret', 404],
    ['/..%5csecret', 404],
    ['/../site2/secret', 404],
    ['/index.html%00.js', 404],
    ['/%zz', 404],
  ];
  for (const [target, status, type, body] of cases) {
    const answer = await get(port, target);
    assert.strictEqual(answer.status, status, target);
    if (type) assert.strictEqual(answer.type, type, target);
    if (body) assert.strictEqual(answer.body, body, target);
    assert(!answer.body.includes('not for the page'), target);
  }
  assert.strictEqual((await get(port, '/', 'POST')).status, 405);

  // A file that has not changed is not sent again; one that has, is.
  const wasm = path.join(site, 'quillop.wasm');
  const {tag} = await get(port, '/quillop.wasm');
  assert.strictEqual((await get(port, '/quillop.wasm', 'GET', {'If-None-Match': tag})).status, 304);
  fs.writeFileSync(wasm, '\0asm, rebuilt');
  const rebuilt = await get(port, '/quillop.wasm', 'GET', {'If-None-Match': tag});
  assert.strictEqual(rebuilt.status, 200);
  assert.strictEqual(rebuilt.body, '\0asm, rebuilt');

  // The build's smallest copy that the browser takes goes to it, and only while it is as new as
  // its file.
  fs.writeFileSync(wasm + '.gz', zlib.gzipSync('\0asm, rebuilt'));
  fs.writeFileSync(wasm + '.br', zlib.brotliCompressSync('\0asm, rebuilt'));
  const encodings = [
    ['gzip, deflate, br', 'br'],
    ['gzip, deflate', 'gzip'],
    ['br;q=0, gzip', 'gzip'],
    ['deflate, br', 'br'],
    ['gzip;q=0, deflate', undefined],
    ['', undefined],
  ];
  for (const [accepted, encoding] of encodings) {
    const answer = await get(port, '/quillop.wasm', 'GET', {'Accept-Encoding': accepted});
    assert.strictEqual(answer.encoding, encoding, accepted);
    assert.strictEqual(answer.body, '\0asm, rebuilt', accepted);
    assert.strictEqual(answer.vary, 'Accept-Encoding', accepted);
  }
  const tags = new Set();
  for (const accepted of ['', 'gzip', 'br']) {
    tags.add((await get(port, '/quillop.wasm', 'GET', {'Accept-Encoding': accepted})).tag);
  }
  assert.strictEqual(tags.size, 3, 'the three forms are told apart in a reload');
  const later = new Date(Date.now() + 5000);
  fs.writeFileSync(wasm, '\0asm, rebuilt again');
  fs.utimesSync(wasm, later, later);
  const stale = await get(port, '/quillop.wasm', 'GET', {'Accept-Encoding': 'gzip, br'});
  assert.strictEqual(stale.encoding, undefined, 'an older copy is not sent');
  assert.strictEqual(stale.body, '\0asm, rebuilt again');
}

const server = child.spawn('node', [process.argv[2], site, '--port', '0']);
let printed = '';
server.stderr.on('data', (chunk) => process.stderr.write(chunk));
server.stdout.on('data', (chunk) => {
  printed += chunk;
  const address = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(printed);
  if (!address) return;
  server.stdout.removeAllListeners('data');
  check(Number(address[1])).then(
      () => finish(0),
      (error) => {
        console.error(error.message);
        finish(1);
      });
});
server.on('exit', (code) => {
  console.error(`The server ended (${code}) before it served`);
  finish(1);
});

function finish(status) {
  server.removeAllListeners('exit');
  server.kill();
  fs.rmSync(root, {recursive: true, force: true});
  process.exit(status);
}
