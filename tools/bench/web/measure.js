// Measures the browser version as a phone sees it on 127.0.0.1, in a headless Chromium driven by
// the shared driver: the gauges that the web tests check too (tools/browser/gauges.js), and the
// timed figures, which only the bench measures since a busy machine only ever adds time: the time
// from the address to the first picture of the bedroom with nothing cached, and the slowest frame
// in the game room, beside the desktop's own, which is its most. The web bench prints medians of
// these beside the most of each.
'use strict';

const {execFileSync} = require('child_process');
const path = require('path');
const {places, sleep, root} = require('../../browser/phone');
const gauges = require('../../browser/gauges');

const ms = (value) => `${value.toFixed(0)} ms`;

const tenths = (value) => `${value.toFixed(1)} ms`;

// Each figure by its name, how it is shown, and the most that it may be, or the figure whose median
// is its most: the timed ones, then the gauges. The browser's slowest frame may take as long as
// the desktop's.
const figures = [
  {name: 'first picture of the bedroom, cold', key: 'firstPicture', show: ms, most: 2000},
  {name: 'slowest frame in the game room', key: 'frame', show: tenths, mostOf: 'desktopFrame'},
  {name: "the desktop's, beside it", key: 'desktopFrame', show: tenths, most: null},
  ...gauges.figures,
];

// Runs in the page: the game's own work in its slowest frame over that many milliseconds, from
// advancing the stage to handing its picture to the display, as the desktop's bench measures it
// in its "frames" probe after the same walk. A frame longer than the display's period (16.7 ms at
// 60 Hz) holds the next picture back by a whole period.
async function slowestFrame(span) {
  const take = () => Module.ccall('takeSlowestFrame', 'number', [], []);
  take();
  await new Promise((resolve) => setTimeout(resolve, span));
  return take();
}

// From the bedroom to the game room, and its slowest frame over five seconds there.
async function gameRoomFrame(phone) {
  for (let room = 0; room < 4; room++) await phone.tap(...places.rightArrow, 'right_hit', 1500);
  await sleep(1000);
  return phone.page.evaluate(slowestFrame, 5000);
}

// The desktop's slowest frame in the game room, in milliseconds, from its bench's "frames" probe
// under Xvfb, which takes the same walk: measured beside each of the browser's runs, so that both
// meet the same load on the machine.
function desktopFrame() {
  const bench = path.join(root, 'build/release/bench');
  const out = execFileSync('xvfb-run', ['-a', bench, '--probe', 'frames'], {encoding: 'utf8'});
  const found = out.match(/^([0-9.]+) slowest frame in the game room$/m);
  if (!found) throw new Error(`the desktop's bench gave no slowest frame: ${out}`);
  return Number(found[1]);
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Prints the median over the runs of each figure that they have, its most, and every run's.
function report(results) {
  console.log(`${'measure'.padEnd(40)}${'median'.padStart(10)}${'at most'.padStart(10)}   runs`);
  const medianOf = (key) => median(results.map((r) => r[key]));
  for (const {name, key, show, most, mostOf} of figures.filter(({key}) => key in results[0])) {
    const all = results.map((r) => show(r[key])).join(', ');
    const bound = mostOf ? show(medianOf(mostOf)) : most === null ? '' : show(most);
    console.log(`${name.padEnd(40)}${show(medianOf(key)).padStart(10)}` +
                `${bound.padStart(10)}   ${all}`);
  }
}

module.exports = {figures, gameRoomFrame, desktopFrame, report};
