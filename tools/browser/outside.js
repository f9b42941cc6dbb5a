// A proxy on 127.0.0.1 for the browsers whose requests a test cannot route: everything sent to it
// was meant for another machine, and it refuses it and tells whom it serves.
'use strict';

const http = require('http');

// Resolves with the proxy's address and a way to stop it; `told` hears each refused address.
function refusingProxy(told) {
  const server = http.createServer((request, response) => {
    told(request.url);
    response.writeHead(403);
    response.end();
  });
  server.on('connect', (request, socket) => {
    told(`https://${request.url}`);
    socket.end('HTTP/1.1 403 Forbidden\r\n\r\n');
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    host: '127.0.0.1',
    port: server.address().port,
    stop: () => server.close(),
  })));
}

module.exports = {refusingProxy};
