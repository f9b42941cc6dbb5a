// The player's page carries none of the bench's probes, which only the bench's build of it has.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const {site, benchSite} = require('../../tools/browser/phone');

const kProbes = ['changeScenes', 'takeSlowestFrame'];

async function exportsOf(folder) {
  const code = await WebAssembly.compile(fs.readFileSync(path.join(folder, 'quillop.wasm')));
  return new Set(WebAssembly.Module.exports(code).map((entry) => entry.name));
}

test('only the bench build exports the bench\'s probes', async () => {
  const [player, bench] = [await exportsOf(site), await exportsOf(benchSite)];
  assert.ok(player.has('quillop_keyboard_press'), 'the player\'s exports are read');
  for (const probe of kProbes) {
    assert.ok(!player.has(probe), `the player's page exports ${probe}`);
    assert.ok(bench.has(probe), `the bench's page lacks ${probe}`);
  }
});
