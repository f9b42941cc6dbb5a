// Measures the browser version as a phone sees it on 127.0.0.1, in a headless Chromium driven by
// the shared driver: the gauges that the web tests check too (tools/browser/gauges.js), and the
// timed figures, which only the bench measures since a busy machine only ever adds time: the time
// from the address to the first picture of the bedroom with nothing cached, and the slowest frame
// in the game room. The web bench prints medians of these beside the most of each.
'use strict';

const {places, sleep} = require('../../browser/phone');
const gauges = require('../../browser/gauges');

// The desktop's slowest frame in the game room, in milliseconds, as the README's speed table gives
// it: the median of 5 runs of its bench's "frames" probe (build/release/bench --probe frames,
// under Xvfb). The browser's slowest frame has it as its most. Measure it again there when the
// game's drawing changes.
const kDesktopSlowestFrame = 13.0;

const ms = (value) => `${value.toFixed(0)} ms`;

// Each figure by its name, how it is shown, and the most that it may be: the timed ones, then the
// gauges.
const figures = [
  {name: 'first picture of the bedroom, cold', key: 'firstPicture', show: ms, most: 2000},
  {name: 'slowest frame in the game room', key: 'frame', show: (value) => `${value.toFixed(1)} ms`,
   most: kDesktopSlowestFrame},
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

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Prints the median over the runs of each figure that they have, its most, and every run's.
function report(results) {
  console.log(`${'measure'.padEnd(40)}${'median'.padStart(10)}${'at most'.padStart(10)}   runs`);
  for (const {name, key, show, most} of figures.filter(({key}) => key in results[0])) {
    const all = results.map((r) => show(r[key])).join(', ');
    const bound = most === null ? '' : show(most);
    console.log(`${name.padEnd(40)}${show(median(results.map((r) => r[key]))).padStart(10)}` +
                `${bound.padStart(10)}   ${all}`);
  }
}

module.exports = {figures, gameRoomFrame, report};
