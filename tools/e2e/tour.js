'use strict';

// The steps of the tours (tour*.test.js): a page opened the way a user opens it, looked at
// once it stands still (nothing a player reads overlaps, crosses the window's edge or lies
// under a picture) and closed again. With BRIVANE_E2E_TOUR=<folder> each stop's screenshot
// is saved there, to look at.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const t = require('./table');
const { pageFaults, assertLayout, untilStill } = require('./layout');

const CLOSE = /\/(Close|CloseButton|Btn_Close)$/;

/** Saves the stop's screenshot when a folder is given for them. */
async function keep(d, name) {
  const dir = process.env.BRIVANE_E2E_TOUR;
  if (!dir) return;
  fs.mkdirSync(dir, { recursive: true });
  await d.screenshot(path.join(dir, `${name}.png`));
}

/**
 * Waits for the page at `pattern` to stand still and fails with its faults; a fault counts
 * once it is still there a moment later (a page may still be filling in).
 */
async function look(d, name, pattern, options = {}) {
  const page = await d.waitForRest(pattern, { what: `${name} at rest` }).catch(async (e) => {
    await keep(d, `${name}-missing`);
    throw e;
  });
  let faults = [];
  for (let attempt = 0; attempt < 3; attempt++) {
    faults = pageFaults(await d.tree(), page.path, options);
    if (!faults.length) break;
    await t.sleep(500);
  }
  await keep(d, name);
  assert.deepEqual(faults, [], `${name}: nothing overlaps or crosses the edge`);
  return page;
}

/** Waits for the item at `pattern` to go from the screen. */
function gone(d, pattern, what) {
  return d.waitFor(async () => (await d.find(pattern)).length === 0, { what });
}

/** Taps the page's own close button and waits for the page to go. */
async function close(d, page) {
  const button = (await d.tree()).find((i) => i.path.startsWith(`${page.path}/`) && CLOSE.test(i.path));
  assert.ok(button, `${page.path} has a close button`);
  await d.tap(button.path);
  await d.waitFor(async () => !(await d.find(page.path)).some((i) => i.path === page.path), { what: `${page.path} closed` });
}

/** Looks at the whole table once nothing moves: its screenshot is kept before the check. */
async function lookAtTable(d, name, moment) {
  await untilStill(d);
  await keep(d, name);
  await assertLayout(d, moment);
}

async function tapOne(d, pattern) {
  await d.tap((await d.waitForRest(pattern, { what: `${pattern} to tap` })).path);
}

module.exports = { keep, look, lookAtTable, gone, close, tapOne };
