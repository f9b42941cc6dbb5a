// Usage: tools/bench/web/run.sh [RUNS], which installs the shared browser driver, builds the
// desktop's bench and runs this. Measures the browser version as a phone from a cold cache (see
// measure.js), a small screen's start and the desktop's slowest frame beside it, and prints the
// median of each figure over the runs (3 unless told) beside its most allowed.
'use strict';

const {screens, benchSite} = require('../../browser/phone');
const gauges = require('../../browser/gauges');
const measure = require('./measure');

async function measurePhone() {
  const phone = await gauges.openPlayed(screens.phone, benchSite);
  try {
    const start = await gauges.coldStart(phone);
    const download = await gauges.wholeDownload(phone);
    const heap = await gauges.tour(phone);
    const frame = await measure.gameRoomFrame(phone);
    const changes = await gauges.sceneChanges(phone);
    phone.check();
    return {...start, ...download, heap, frame, ...changes};
  } finally {
    await phone.close();
  }
}

async function measureRun() {
  return {...await measurePhone(), ...await gauges.measureSmallScreen(screens.small, benchSite),
          desktopFrame: measure.desktopFrame()};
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
