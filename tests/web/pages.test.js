// The player's page carries none of the bench's probes, which only the bench's build of it has.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const {site, benchSite} = require('../../tools/browser/phone');

const kProbes = ['changeScenes', 'takeSlowestFrame'];

// A build for size shortens the wasm's own export names, so they are read where the page reaches
// them: the functions that the glue code hands the page.
function exportsOf(folder) {
  const glue = fs.readFileSync(path.join(folder, 'quillop.js'), 'utf8');
  return new Set(Array.from(glue.matchAll(/Module\["_(\w+)"\]/g), (found) => found[1]));
}

test('only the bench build exports the bench\'s probes', () => {
  const [player, bench] = [exportsOf(site), exportsOf(benchSite)];
  assert.ok(player.has('quillop_keyboard_press'), 'the player\'s exports are read');
  for (const probe of kProbes) {
    assert.ok(!player.has(probe), `the player's page exports ${probe}`);
    assert.ok(bench.has(probe), `the bench's page lacks ${probe}`);
  }
});
