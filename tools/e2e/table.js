'use strict';

// What a player does at the table, step by step, through the driver: the views are found by
// the objectNames of their templates, so these helpers are where a renamed view shows up.

const fs = require('node:fs');
const path = require('node:path');
const { halveFile } = require('./png');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/**
 * Saves a screenshot for the README at half the window's size, into $BRIVANE_E2E_SCREENSHOTS
 * (docs/screenshots when refreshing them), else into the driver's temporary folder.
 */
async function docScreenshot(d, name, { settleMs = 600 } = {}) {
  const dir = process.env.BRIVANE_E2E_SCREENSHOTS || path.join(d.tmpDir, 'screenshots');
  fs.mkdirSync(dir, { recursive: true });
  await sleep(settleMs); // let a card that is turning finish
  const file = await d.screenshot(path.join(dir, `${name}.png`));
  halveFile(file);
  return file;
}

/**
 * A demo's screenshots into `out`, numbered in the order taken ("01-table.png"); the pictures
 * of an earlier run are removed first, since they would mix with these. Returns shot(name).
 */
function numberedShots(d, out, log = () => {}) {
  fs.mkdirSync(out, { recursive: true });
  for (const old of fs.readdirSync(out)) if (/^\d\d-.+\.png$/.test(old)) fs.rmSync(path.join(out, old));
  let shotNumber = 0;
  return async (name) => {
    shotNumber += 1;
    const file = path.join(out, `${String(shotNumber).padStart(2, '0')}-${name}.png`);
    await d.screenshot(file);
    log(`screenshot ${path.basename(file)}`);
  };
}

const LOADING = /(^|\/)(GameLoading|Loading)(\/|$)/;
const SEAT = /\/Controller\/Seat#(\d+)$/;
const GUIDE_TAP = /\/NoviceBoot\/Tap$/;

/** The seat views on screen: Map seat number → item. */
function seatItems(items) {
  const seats = new Map();
  for (const item of items) {
    const m = SEAT.exec(item.path);
    if (m) seats.set(Number(m[1]), item);
  }
  return seats;
}

function centre(item) {
  return { x: item.x + item.w / 2, y: item.y + item.h / 2 };
}

/** The window's size, from the stage that covers it. */
function windowSize(items) {
  const stage = items.find((i) => i.path === 'Stage') || items[0];
  return { w: stage.w, h: stage.h };
}

/** The seat at the bottom centre of the window: the lowest seat, about halfway across. */
function bottomCentreSeat(items) {
  const { w } = windowSize(items);
  let lowest = null;
  for (const [seat, item] of seatItems(items)) {
    if (!lowest || centre(item).y > centre(lowest.item).y) lowest = { seat, item };
  }
  if (!lowest || Math.abs(centre(lowest.item).x - w / 2) > w * 0.05) return -1;
  return lowest.seat;
}

/** The real cards of a list of card codes (0 is face down, negative is none). */
function shown(cards) {
  return (cards || []).filter((c) => c > 0);
}

/** Waits for the table after the first snapshot: the loading screen gone, the seats shown. */
async function enterTable(d, { timeoutMs = 20000 } = {}) {
  return d.waitFor(
    async () => {
      const items = await d.tree();
      return !items.some((i) => LOADING.test(i.path)) && seatItems(items).size > 0 ? items : null;
    },
    { timeoutMs, what: 'the table instead of the loading screen' },
  );
}

/** Taps through the first-run guide when it is shown over the table. */
async function dismissGuide(d, { maxPages = 12 } = {}) {
  for (let page = 0; page < maxPages; page++) {
    const tap = (await d.find(GUIDE_TAP))[0];
    if (!tap) return;
    await d.tap(tap.path);
    await sleep(150);
  }
  throw new Error(`the first-run guide is still shown after ${maxPages} taps`);
}

/** Empty seats (their sit-down button is shown), lowest first. */
async function emptySeats(d) {
  const items = await d.tree();
  return [...seatItems(items).keys()]
    .filter((seat) => items.some((i) => i.path.endsWith(`/Seat#${seat}/Container`)))
    .sort((a, b) => a - b);
}

/** Taps the sit-down button of `seat`; resolves with the state once the seat is ours. */
async function sitDown(d, seat, { timeoutMs = 10000 } = {}) {
  const button = await d.findOne(new RegExp(`/Controller/Seat#${seat}/Container$`));
  await d.tap(button.path);
  return d.waitForState((s) => s.MySeat === seat, { timeoutMs, what: `seat ${seat} taken` });
}

/** The buy-in dialog that follows taking a seat: slide to `chips`, confirm, wait for the chips. */
async function buyIn(d, chips, { timeoutMs = 10000 } = {}) {
  const slider = await d.waitForItem(/\/Supplement\/slider$/, () => true, { timeoutMs, what: 'the buy-in dialog' });
  await d.set(slider.path, chips);
  const score = await d.findOne(/\/Supplement\/Score$/);
  if (Number(score.text) !== chips) throw new Error(`the buy-in dialog shows ${score.text} after sliding to ${chips}`);
  await d.tap((await d.findOne(/\/Supplement\/Confirm$/)).path);
  return d.waitForState(
    (s) => s.MySeat >= 0 && s.Players[s.MySeat] && s.Players[s.MySeat].Bankroll + s.Players[s.MySeat].PrChips === chips,
    { timeoutMs, what: `a stack of ${chips} after the buy-in` },
  );
}

/** Enters the table, taps through the guide, takes `seat` and buys in `chips`: a seated player's start. */
async function joinWithChips(d, seat, chips) {
  await enterTable(d);
  await dismissGuide(d);
  await sitDown(d, seat);
  return buyIn(d, chips);
}

/**
 * The action panel's views while it is shown, keyed by their path below the panel
 * ("FoldGo", "CallGo/CallNumber", "SlidArea/Slid", ...); null when it is not shown.
 */
function turnPanel(items) {
  const panel = items.find((i) => /(^|\/)OP$/.test(i.path));
  if (!panel) return null;
  const views = { path: panel.path };
  for (const item of items) if (item.path.startsWith(`${panel.path}/`)) views[item.path.slice(panel.path.length + 1)] = item;
  return views;
}

/** Waits for the local player's turn; resolves with the panel's views. */
function waitForTurn(d, options = {}) {
  return d.waitFor(async () => turnPanel(await d.tree()), { what: 'our turn (the action panel)', ...options });
}

/** Taps one of the panel's buttons and waits for the panel to go (it hides as the call goes out). */
async function press(d, panel, button) {
  if (!panel[button]) throw new Error(`the action panel has no ${button} shown (${Object.keys(panel).join(', ')})`);
  await d.tap(panel[button].path);
  await d.waitFor(async () => !turnPanel(await d.tree()), { timeoutMs: 5000, what: `the panel gone after ${button}` });
}

/** Opens the raise slider, slides it to `amount` and confirms. */
async function raiseTo(d, panel, amount) {
  if (!panel.RaiseGo) throw new Error('no raise button on the action panel');
  await d.tap(panel.RaiseGo.path);
  const slider = await d.waitForItem(`${panel.path}/SlidArea/Slid`, () => true, { timeoutMs: 5000, what: 'the raise slider' });
  await d.set(slider.path, amount);
  // The amount rides on the slider's thumb.
  const shownAmount = await d.findOne(`${panel.path}/SlidArea/Slid/RaiseNumber`);
  await d.tap((await d.findOne(`${panel.path}/SlidArea/SliderOK`)).path);
  await d.waitFor(async () => !turnPanel(await d.tree()), { timeoutMs: 5000, what: 'the panel gone after the raise' });
  return shownAmount.text;
}

/** What comes first: our turn ({panel}), or the end of the hand ({over: state}). */
function nextMoment(d, { timeoutMs = 60000 } = {}) {
  return d.waitFor(
    async () => {
      const panel = turnPanel(await d.tree());
      if (panel) return { panel };
      const state = await d.state();
      return handOver(state) ? { over: state } : null;
    },
    { timeoutMs, what: 'our turn or the end of the hand' },
  );
}

/**
 * Plays the hand under way to its end: `choose(panel, done)` acts on each of our turns and
 * returns what it did. Resolves with {done, over} (the list of actions, the final state).
 */
async function playHand(d, choose, options = {}) {
  const done = [];
  for (;;) {
    const moment = await nextMoment(d, options);
    if (moment.over) return { done, over: moment.over };
    done.push(await choose(moment.panel, done));
  }
}

/** Plays `hands` hands checking or calling on each of our turns, each to the start of the next. */
async function checkOrCallHands(d, hands) {
  for (let n = 0; n < hands; n += 1) {
    await playHand(d, async (panel) => {
      const button = panel.CheckGo ? 'CheckGo' : 'CallGo';
      await press(d, panel, button);
      return button;
    });
    await d.waitForState((s) => !handOver(s), { timeoutMs: 30000, what: 'the next hand' });
  }
}

/** Holds the dealer and waits for the hand in play, if any, to end: the figures stand still. */
async function holdTable(d) {
  await d.control('POST', 'pause', { paused: true });
  await d.waitForState((s) => handOver(s) || !s.GameStarted, { timeoutMs: 30000, what: 'the hand in play to end' }).catch(() => {});
}

/** Any player's end-of-hand result is in: a "gameover" arrived. */
function handOver(s) {
  return Object.values(s.Players).some((p) => p.OverData);
}

/** Opens the table menu and taps `entry` in it; unless the entry ends the table, waits for the menu to close. */
async function menuEntry(d, entry, { endsTable = false } = {}) {
  await d.tap((await d.findOne(/\/MenuButton$/)).path);
  const item = await d.waitForItem(new RegExp(`/MenuPopup/.*${entry}$`), () => true, { what: `the menu's ${entry}` });
  await sleep(300); // the menu slides in
  await d.tap((await d.findOne(new RegExp(`/MenuPopup/.*${entry}$`))).path);
  if (endsTable) return item;
  await d.waitFor(async () => (await d.find(/\/MenuPopup$/)).length === 0, { timeoutMs: 5000, what: 'the menu closed' });
  return item;
}

module.exports = {
  menuEntry,
  sleep,
  checkOrCallHands,
  holdTable,
  docScreenshot,
  numberedShots,
  seatItems,
  centre,
  windowSize,
  bottomCentreSeat,
  shown,
  enterTable,
  dismissGuide,
  emptySeats,
  sitDown,
  buyIn,
  joinWithChips,
  handOver,
  turnPanel,
  waitForTurn,
  nextMoment,
  playHand,
  press,
  raiseTo,
  LOADING,
};
