'use strict';

// The layout check of the end-to-end tests: in the automation tree, no two things a player
// reads (names, stacks, bets, hand names, cards, pots, badges, panel buttons) overlap, and
// none crosses the window's edge. The names are the templates' objectNames, as in the table
// layout test of the C++ suite.

const { windowSize } = require('./table');

const INFORMATION = new Set([
  // seats
  'NameLabel', 'ScoreLabel', 'Avt', 'CardDesc', 'WinBanner', 'ActText', 'Cardfaces', 'YouWin', 'StateArea',
  // bets, pots (a pot counts as its whole plate, chips and amount), the button
  'Chip', 'TextNumber', 'TotalPot', 'ChipsGrp', 'PotText', 'Dealer',
  // cards
  'Card',
  // the action panel, the pre-actions and the page buttons
  'FoldGo', 'CheckGo', 'CallGo', 'RaiseGo', 'AllinGo', 'Shortcut', 'AccurateBtn', 'AccurateYes', 'AccurateCacel',
  'BuyTurnTime', 'SliderOK', 'MaxText', 'Allin', 'RaiseNumber', 'AutoOpera', 'BackGameBtn', 'ChatButton', 'TalkButton',
  'ExpressionButton', 'MenuButton', 'SNGBtn', 'SNGMsgButton', 'OwnerButton', 'HoldCardsButton',
  // the notes under the board
  'infoText', 'startButton', 'SeeLeftCard',
]);

/** The last segment of a path without its "#n" index. */
function nameOf(path) {
  return path.slice(path.lastIndexOf('/') + 1).replace(/#\d+$/, '');
}

function parentPath(path, levels = 1) {
  let p = path;
  for (let i = 0; i < levels; i++) p = p.slice(0, Math.max(0, p.lastIndexOf('/')));
  return p;
}

/** The items a player reads: a button counts with its label, an avatar by its round picture. */
function shownInformation(items) {
  const picked = items.filter(
    (i) => INFORMATION.has(nameOf(i.path)) && i.w > 0 && i.h > 0 && (i.text === undefined || i.text !== ''),
  );
  // A bet counts once it has landed: its amount shows then (a chip in flight has none). A pot
  // counts while it rests with its amount (the copy flying to a winner has none).
  const all = new Set(items.map((i) => i.path));
  const amounts = new Set(items.filter((i) => i.text).map((i) => i.path));
  const landed = (i) => {
    if (nameOf(i.path) === 'ChipsGrp') return amounts.has(`${i.path}/PotText`);
    return nameOf(i.path) !== 'Chip' || all.has(`${parentPath(i.path)}/TextNumber`);
  };
  const paths = new Set(picked.map((i) => i.path));
  const insideAnother = (i) => {
    for (let p = parentPath(i.path); p; p = parentPath(p)) if (paths.has(p)) return true;
    return false;
  };
  return picked
    .filter((i) => landed(i) && !insideAnother(i))
    .map((i) => {
      const inset = nameOf(i.path) === 'Avt' ? 0.15 : 0;
      return { path: i.path, x: i.x + i.w * inset, y: i.y + i.h * inset, w: i.w * (1 - 2 * inset), h: i.h * (1 - 2 * inset) };
    });
}

// A kept seat's countdown stands on its own avatar, as the turn's countdown does.
function ownState(a, b) {
  const names = [nameOf(a.path), nameOf(b.path)].sort().join();
  return names === 'Avt,StateArea' && parentPath(a.path) === parentPath(b.path);
}

// The cards of one hand lie in one row and may overlap (four omaha cards do).
function sameHand(a, b) {
  return nameOf(a.path) === 'Card' && nameOf(b.path) === 'Card' && parentPath(a.path, 2) === parentPath(b.path, 2);
}

function overlap(a, b) {
  const slack = 0.5; // rounding of the scene coordinates
  return a.x + a.w > b.x + slack && b.x + b.w > a.x + slack && a.y + a.h > b.y + slack && b.y + b.h > a.y + slack;
}

/** Every overlap and every item off the window, as lines; none is a clean layout. */
function layoutFaults(items) {
  return faultsAmong(shownInformation(items), windowSize(items), (a, b) => sameHand(a, b) || ownState(a, b));
}

/** Whether `item` reaches past a window of `w` × `h` (half a unit of rounding allowed). */
function offWindow(item, { w, h }) {
  const slack = 0.5;
  return item.x < -slack || item.y < -slack || item.x + item.w > w + slack || item.y + item.h > h + slack;
}

/** Each of `shown` off the window and each overlapping pair that `allow` does not pass, as lines. */
function faultsAmong(shown, { w, h }, allow) {
  const faults = [];
  for (let i = 0; i < shown.length; i++) {
    const a = shown[i];
    if (offWindow(a, { w, h })) faults.push(`${a.path} crosses the edge`);
    for (let j = i + 1; j < shown.length; j++) {
      const b = shown[j];
      if (overlap(a, b) && !allow(a, b)) faults.push(`${a.path} and ${b.path} overlap`);
    }
  }
  return faults;
}

/** The listed items under `root`, each counted once: a label inside a listed button counts with it. */
function outermost(items, root) {
  const listed = items.filter((i) => i.path.startsWith(`${root}/`) && i.text && i.w > 0 && i.h > 0);
  const paths = new Set(listed.map((i) => i.path));
  const insideAnother = (i) => {
    for (let p = parentPath(i.path); p.length > root.length; p = parentPath(p)) if (paths.has(p)) return true;
    return false;
  };
  return listed.filter((i) => !insideAnother(i));
}

/**
 * Every fault of a page or dialog, as lines: under the item at `root`, no two things showing
 * a text (labels, figures, buttons with their labels) overlap, none crosses the window's
 * edge, and no picture is drawn over one of them. `allow(a, b)` may pass a pair drawn one over
 * the other on purpose; in a list whose path `lists` matches, the rows scrolled out of its
 * frame are out of sight.
 */
function pageFaults(tree, root, { allow = () => false, lists = null } = {}) {
  const items = tree.map(asShown);
  const texts = inSight(outermost(items, root), items, lists);
  const pictures = inSight(loosePictures(items, root, texts), items, lists);
  return [...faultsAmong(texts, windowSize(items), allow), ...picturesOverTexts(pictures, texts, items, allow)];
}

/** An item as far as it shows: a line scrolling through a clipping window, only its window's part. */
function asShown(i) {
  return i.clipped ? { ...i, ...i.clipped } : i;
}

/** The pictures under `root`; one inside a button or a label that `texts` lists is its own artwork. */
function loosePictures(items, root, texts) {
  const textPaths = new Set(texts.map((a) => a.path));
  const insideText = (p) => {
    for (let q = parentPath(p.path); q.length > root.length; q = parentPath(q)) if (textPaths.has(q)) return true;
    return false;
  };
  return items.filter((i) => i.picture && i.path.startsWith(`${root}/`) && i.w > 0 && i.h > 0 && !insideText(i));
}

/**
 * Each picture drawn over a text, as lines: it overlaps the text and the window paints it
 * after the text (after the last label of a button). One painted before is the text's
 * backing: a plate, a row, an avatar a badge sits on.
 */
function picturesOverTexts(pictures, texts, items, allow) {
  const lastPaint = (a) =>
    Math.max(...items.filter((i) => (i.path === a.path || i.path.startsWith(`${a.path}/`)) && i.text).map((i) => i.paint ?? -1));
  const faults = [];
  for (const a of texts) {
    const drawn = lastPaint(a);
    for (const p of pictures) if (p.paint > drawn && overlap(p, a) && !allow(p, a)) faults.push(`${p.path} lies over ${a.path}`);
  }
  return faults;
}

/** Drops the rows of a scrolled list (`lists` matches its path) that its frame hides, whole or in part. */
function inSight(shown, items, lists) {
  if (!lists) return shown;
  const frames = items.filter((i) => lists.test(i.path));
  const inside = (a, f) => a.x >= f.x - 0.5 && a.y >= f.y - 0.5 && a.x + a.w <= f.x + f.w + 0.5 && a.y + a.h <= f.y + f.h + 0.5;
  return shown.filter((a) => frames.every((f) => !a.path.startsWith(`${f.path}/`) || inside(a, f)));
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** Whether a tween (a card dealt, a chip thrown, a dialog growing) is running in the table. */
async function moving(d) {
  return (await d.request('census')).tweens > 0;
}

/** Waits until no tween runs, at most `timeoutMs`; resolves with whether the table is still. */
async function untilStill(d, { timeoutMs = 20000, intervalMs = 150 } = {}) {
  const deadline = Date.now() + timeoutMs;
  while (await moving(d)) {
    if (Date.now() > deadline) return false;
    await sleep(intervalMs);
  }
  return true;
}

/**
 * Fails with every fault of the screen, naming the moment. A fault counts once nothing moves
 * any more: a card or a chip passing over another on its way is no fault. On a loaded machine
 * the frame loop drops its backlog, so a tween can last many times its length in real time
 * (two looks at the same place prove nothing when no frame came between them); `restMs`
 * bounds the wait for a tween that never ends.
 */
async function assertLayout(d, moment, { settleMs = 300, restMs = 20000 } = {}) {
  const deadline = Date.now() + restMs;
  for (;;) {
    const before = await moving(d);
    const faults = layoutFaults(await d.tree());
    if (!faults.length) return;
    const still = !before && !(await moving(d));
    if (still || Date.now() > deadline) throw new Error(`${moment}: ${faults.length} layout faults\n  ${faults.join('\n  ')}`);
    await sleep(settleMs);
  }
}

module.exports = { layoutFaults, pageFaults, shownInformation, assertLayout, untilStill, offWindow, overlap };
