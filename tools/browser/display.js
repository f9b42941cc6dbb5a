// A virtual X display of its own for a browser that needs one, on a number that the X server picks,
// and the ending of what a phone started should the tests' process end first.
'use strict';

const {spawn} = require('child_process');

const running = new Set();
process.on('exit', () => {
  for (const child of running) child.kill();
});

// Ends the process, started by the phone, at the latest when this one ends.
function own(child) {
  running.add(child);
  child.on('exit', () => running.delete(child));
  return child;
}

// Starts Xvfb with a screen of the size, and resolves with its DISPLAY and a way to stop it.
function startDisplay(width, height) {
  const server = own(spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`,
                                    '-nolisten', 'tcp'],
                           {stdio: ['ignore', 'ignore', 'inherit', 'pipe']}));
  return new Promise((resolve, reject) => {
    let number = '';
    server.on('error', (error) => reject(new Error(`Xvfb did not start (install xvfb): ${error.message}`)));
    server.on('exit', (code) => reject(new Error(`Xvfb ended with ${code}`)));
    server.stdio[3].on('data', (data) => {
      number += data;
      if (number.includes('\n')) resolve({display: `:${number.trim()}`, stop: () => server.kill()});
    });
  });
}

module.exports = {startDisplay, own};
