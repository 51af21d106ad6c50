#!/usr/bin/env node
'use strict';

// The demo behind scripts/demo: the dev server and the desktop host connected to it.
// With a display the window opens and the demo waits until it is closed (or Ctrl-C);
// without one, a few hands are played offscreen and the screenshots are saved.
//   node tools/e2e/demo.js [--offscreen] [--out DIR] [--hands N] [--seed N] [--game-type TYPE] [--sng | --mtt]
// --sng / --mtt enter the dev server's demo sit-and-go / multi-table tournament instead of the
// cash room; offscreen it is played to the person's result.

const path = require('node:path');
const { Driver, REPO } = require('./driver');
const { playHands } = require('./play');
const { playTournament } = require('./tournament');

function parse(argv) {
  const opts = { offscreen: false, out: path.join(REPO, 'demo-out'), hands: 3, seed: undefined, gameType: undefined, match: '' };
  for (let i = 0; i < argv.length; i++) {
    const flag = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${flag} needs a value`);
      return argv[++i];
    };
    if (flag === '--offscreen') opts.offscreen = true;
    else if (flag === '--out') opts.out = path.resolve(value());
    else if (flag === '--hands') opts.hands = Number(value());
    else if (flag === '--seed') opts.seed = Number(value());
    else if (flag === '--game-type') opts.gameType = value();
    else if (flag === '--sng' || flag === '--mtt') opts.match = flag.slice(2);
    else throw new Error(`unknown option ${flag}`);
  }
  if (!Number.isInteger(opts.hands) || opts.hands < 1) throw new Error('--hands takes a whole number of 1 or more');
  if (opts.seed !== undefined && !Number.isFinite(opts.seed)) throw new Error('--seed takes a number');
  return opts;
}

/** The tournament to enter, when one was asked for: the --match of the host, the flag of the server. */
function tournament(opts) {
  return opts.match ? { match: `demo-${opts.match}`, extra: [`--${opts.match}`] } : { match: null, extra: [] };
}

async function windowed(opts) {
  const { match, extra } = tournament(opts);
  const d = await Driver.start({
    display: true,
    automation: false,
    server: { seats: 9, bots: 5, seed: opts.seed, gameType: opts.gameType, extra },
    match,
    logDir: path.join(opts.out, 'logs'),
  });
  console.log(`demo: dev server on ${d.server.url}, ${match ? `tournament "${match}"` : 'room "demo"'} as 演示玩家 (session "demo")`);
  console.log(`demo: logs in ${path.join(opts.out, 'logs')}; close the window or press Ctrl-C to stop`);
  const { code, signal } = await d.tableExit;
  await d.stop();
  if (code !== 0) throw new Error(`brivane-table ended with ${signal || code}`);
}

async function offscreen(opts) {
  if (opts.match) return offscreenTournament(opts);
  const d = await Driver.start({
    // Bots act quickly and the dealer's pauses are short, while our own turns keep the
    // whole think time shown to the user (15 s, scaled down only for the server's clock).
    server: { seats: 9, bots: 5, seed: opts.seed ?? 7, botDelayMs: 250, timeScale: 0.5, gameType: opts.gameType },
    logDir: path.join(opts.out, 'logs'),
  });
  try {
    console.log(`demo: no display; playing ${opts.hands} hands offscreen against the dev server on ${d.server.url}`);
    await playHands(d, { hands: opts.hands, out: opts.out, log: (line) => console.log(`demo: ${line}`) });
  } finally {
    await d.stop();
  }
  console.log(opts.out);
}

async function offscreenTournament(opts) {
  const { match, extra } = tournament(opts);
  const d = await Driver.start({
    server: { seed: opts.seed ?? 7, botDelayMs: 250, timeScale: 0.5, extra },
    match,
    logDir: path.join(opts.out, 'logs'),
  });
  try {
    console.log(`demo: no display; playing the tournament ${match} offscreen against the dev server on ${d.server.url}`);
    await playTournament(d, { kind: opts.match, out: opts.out, log: (line) => console.log(`demo: ${line}`) });
  } finally {
    await d.stop();
  }
  console.log(opts.out);
}

async function main() {
  let opts;
  try {
    opts = parse(process.argv.slice(2));
  } catch (e) {
    console.error(`demo: ${e.message}`);
    process.exit(2);
  }
  const hasDisplay = Boolean(process.env.DISPLAY || process.env.WAYLAND_DISPLAY);
  await (hasDisplay && !opts.offscreen ? windowed(opts) : offscreen(opts));
}

main().catch((e) => {
  console.error(`demo: ${e.stack || e.message}`);
  process.exit(1);
});
