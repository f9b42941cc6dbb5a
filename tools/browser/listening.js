// A copy of a site whose page keeps what its console said, for a driver that cannot listen to the
// console itself. Every file but the page is a link to the site's own.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');

// Runs first in the page: each console line and uncaught error, in order, under a mark of this
// load of the page so that a reader can tell when it started again.
const kListener = `<script>
(() => {
  const kept = window.quillopConsole = {page: Math.random(), lines: []};
  for (const type of ['log', 'info', 'warn', 'error', 'debug']) {
    const original = console[type];
    console[type] = function (...parts) {
      kept.lines.push({type, text: parts.map(String).join(' '), url: location.href});
      return original.apply(this, parts);
    };
  }
  addEventListener('error', (event) => kept.lines.push({type: 'pageerror', text: event.message,
                                                        url: event.filename}));
  addEventListener('unhandledrejection', (event) => kept.lines.push({
    type: 'pageerror', text: String(event.reason), url: location.href}));
})();
</script>`;

// The copy, in a folder of its own that the caller removes.
function listeningCopy(site) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quillop-listening-'));
  for (const name of fs.readdirSync(site)) {
    if (name === 'index.html' || name === 'index.html.gz') continue;
    fs.symlinkSync(path.join(site, name), path.join(folder, name));
  }
  const page = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  if (!page.includes('<head>')) throw new Error(`${site}/index.html has no <head>`);
  fs.writeFileSync(path.join(folder, 'index.html'), page.replace('<head>', '<head>' + kListener));
  return folder;
}

module.exports = {listeningCopy};
