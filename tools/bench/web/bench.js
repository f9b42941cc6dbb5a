// Usage: node tools/bench/web/bench.js [RUNS]. Measures the browser version in build/web/ as a
// phone from a cold cache (see measure.js), and a small screen's start beside it, and prints the
// median of each figure over the runs (3 unless told) beside its most allowed.
// tests/web/run.sh installs its driver.
'use strict';

const {screens} = require('../../../tests/web/harness');
const measure = require('./measure');

async function measurePhone() {
  const phone = await measure.openPlayed(screens.phone);
  try {
    const start = await measure.coldStart(phone);
    const download = await measure.wholeDownload(phone);
    const heap = await measure.tour(phone);
    const frame = await measure.gameRoomFrame(phone);
    const changes = await measure.sceneChanges(phone);
    phone.check();
    return {...start, ...download, heap, frame, ...changes};
  } finally {
    await phone.close();
  }
}

async function measureRun() {
  return {...await measurePhone(), ...await measure.measureSmallScreen(screens.small)};
}

async function main() {
  const runs = Number(process.argv[2] || 3);
  const results = [];
  for (let run = 0; run < runs; run++) results.push(await measureRun());
  measure.report(results);
}

main().catch((error) => {
  console.error(`bench: ${error.message}`);
  process.exit(1);
});
