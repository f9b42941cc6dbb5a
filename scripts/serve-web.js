// Usage: node serve-web.js FOLDER [--host ADDR] [--port N]. Serves the browser version's folder of
// static files, and nothing outside it, until stopped. The address is printed once it listens.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.ttf': 'font/ttf',
};

function parse(args) {
  const options = {folder: null, host: '127.0.0.1', port: 8000};
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--host' && i + 1 < args.length) {
      options.host = args[++i];
    } else if (args[i] === '--port' && /^\d+$/.test(args[i + 1] || '')) {
      options.port = Number(args[++i]);
    } else if (!args[i].startsWith('--') && !options.folder) {
      options.folder = path.resolve(args[i]);
    } else {
      throw new Error(`"${args[i]}" is not an option: try --host ADDR or --port N`);
    }
  }
  if (!options.folder) throw new Error('Which folder should be served?');
  return options;
}

// The file that a request names, or nothing when it leads outside the folder.
function fileFor(folder, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://x').pathname);
  } catch {
    return null;
  }
  if (name.includes('\0')) return null;
  const file = path.join(folder, path.normalize(name));
  if (file !== folder && !file.startsWith(folder + path.sep)) return null;
  return name.endsWith('/') ? path.join(file, 'index.html') : file;
}

function refuse(response, status, text) {
  response.writeHead(status, {'Content-Type': 'text/plain; charset=utf-8'});
  response.end(text + '\n');
}

function serve(folder, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.setHeader('Allow', 'GET, HEAD');
    return refuse(response, 405, 'Only GET and HEAD');
  }
  const file = fileFor(folder, request.url);
  if (!file) return refuse(response, 404, 'Not found');
  fs.stat(file, (error, status) => {
    if (error || !status.isFile()) return refuse(response, 404, 'Not found');
    const packed = packedCopy(request, file, status);
    const sent = packed ? packed.status : status;
    // A reload asks again, and fetches only what was rebuilt.
    const tag = `"${sent.size.toString(36)}-${Math.floor(sent.mtimeMs).toString(36)}` +
                `${packed ? '-' + packed.encoding : ''}"`;
    const headers = {'Cache-Control': 'no-cache', ETag: tag, Vary: 'Accept-Encoding'};
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers);
      return response.end();
    }
    response.writeHead(200, {
      ...headers,
      'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream',
      'Content-Length': sent.size,
      ...(packed ? {'Content-Encoding': packed.encoding} : {}),
    });
    if (request.method === 'HEAD') return response.end();
    fs.createReadStream(packed ? packed.file : file)
        .on('error', () => response.destroy())
        .pipe(response);
  });
}

// The build's copies beside a file, the smallest first.
const kEncodings = [{name: 'br', suffix: '.br'}, {name: 'gzip', suffix: '.gz'}];

// Whether the request's Accept-Encoding names the encoding, and not with a weight of 0.
function takes(request, encoding) {
  return (request.headers['accept-encoding'] || '').split(',').some((choice) => {
    const [name, ...weights] = choice.split(';').map((part) => part.trim().toLowerCase());
    const weight = weights.find((part) => part.startsWith('q='));
    return name === encoding && !(weight && Number(weight.slice(2)) === 0);
  });
}

// The smallest copy that the build put beside a file and the browser takes, unless the file
// changed after it.
function packedCopy(request, file, status) {
  for (const {name, suffix} of kEncodings) {
    if (!takes(request, name)) continue;
    try {
      const packed = fs.statSync(file + suffix);
      if (packed.isFile() && packed.mtimeMs >= status.mtimeMs) {
        return {encoding: name, file: file + suffix, status: packed};
      }
    } catch {
      // No such copy: the next one, or the file itself.
    }
  }
  return null;
}

// The addresses that a phone on the network can use, when the server listens on all of them.
function reachableAt(address) {
  if (address !== '0.0.0.0' && address !== '::') {
    return [address.includes(':') ? `[${address}]` : address];
  }
  const all = Object.values(os.networkInterfaces()).flat();
  return all.filter((face) => face.family === 'IPv4').map((face) => face.address);
}

function main() {
  let options;
  try {
    options = parse(process.argv.slice(2));
  } catch (error) {
    console.error(`serve-web: ${error.message}`);
    process.exit(2);
  }
  const server = http.createServer((request, response) => serve(options.folder, request, response));
  server.on('error', (error) => {
    console.error(`serve-web: cannot listen on ${options.host}:${options.port}: ${error.message}`);
    process.exit(1);
  });
  server.listen(options.port, options.host, () => {
    const {address, port} = server.address();
    for (const host of reachableAt(address)) {
      console.log(`Quillop is playing at http://${host}:${port}/`);
    }
    console.log('Ctrl+C stops it.');
  });
}

main();
