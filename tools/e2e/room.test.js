'use strict';

// Room management through the table menu: keeping the seat and coming back, standing up,
// leaving.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');

const MENU = /\/MenuPopup$/;
const RESERVE = 4;
const NORMAL = 3;

/** Opens the table menu and taps `entry` in it; unless the entry ends the table, waits for the menu to close. */
async function menuEntry(d, entry, { endsTable = false } = {}) {
  await d.tap((await d.findOne(/\/MenuButton$/)).path);
  const item = await d.waitForItem(new RegExp(`/MenuPopup/.*${entry}$`), () => true, { what: `the menu's ${entry}` });
  await t.sleep(300); // the menu slides in
  await d.tap((await d.findOne(new RegExp(`/MenuPopup/.*${entry}$`))).path);
  if (endsTable) return item;
  await d.waitFor(async () => (await d.find(MENU)).length === 0, { timeoutMs: 5000, what: 'the menu closed' });
  return item;
}

/** Confirms the question shown now, when there is one. */
async function confirmIfAsked(d) {
  const yes = await d.find(/\/AlertDialog\/Panel\/.*Yes$/);
  if (yes.length) await d.tap(yes[0].path);
}

describe('the table menu', () => {
  let d;

  before(async () => {
    d = await Driver.start({ server: { seats: 6, bots: 2, seed: 5, botDelayMs: 100, timeScale: 0.2 } });
  });
  after(async () => {
    if (d) await d.stop();
  });

  it('keeps the seat and comes back, stands up, and leaves the table', async () => {
    await t.enterTable(d);
    await t.dismissGuide(d);
    await t.sitDown(d, 0);
    await t.buyIn(d, 1000);

    await d.tap((await d.findOne(/\/MenuButton$/)).path);
    await d.waitForItem(MENU);
    await t.sleep(300);
    await t.docScreenshot(d, 'table-menu');
    const items = await d.tree();
    const menu = items.find((i) => MENU.test(i.path));
    for (const entry of ['SuppCG', 'StandCG', 'ReserveGo', 'HangGo', 'TipsGo', 'ExitGo']) {
      const item = items.find((i) => i.path.endsWith(`/${entry}`));
      assert.ok(item, `the menu shows ${entry}`);
      assert.ok(item.x >= menu.x && item.x + item.w <= menu.x + menu.w + 1, `${entry} inside the menu`);
      assert.ok(item.y >= menu.y && item.y + item.h <= menu.y + menu.h + 1, `${entry} inside the menu`);
    }
    assert.ok(menu.y >= 0 && menu.y + menu.h <= t.windowSize(items).h, 'the menu fits the window');
    await d.tap((await d.findOne(/\/MenuPopup\/CloseButton$/)).path);
    await d.waitFor(async () => (await d.find(MENU)).length === 0, { timeoutMs: 5000, what: 'the menu closed' });

    // Keeping the seat starts now or after the running hand; then the seat offers the way back.
    await menuEntry(d, 'ReserveGo');
    await d.waitForState((s) => s.SelfState === RESERVE, { timeoutMs: 60000, what: 'the seat kept' });
    assert.ok(d.callsFrom((await d.state()).Uid).some((c) => c.name === 'reserveseat'));
    const back = await d.waitForItem(/\/BackGameBtn$/, () => true, { what: 'the way back to the game' });
    await d.tap(back.path);
    await d.waitForState((s) => s.SelfState === NORMAL && s.MySeat === 0, { what: 'back in the game' });

    // Standing up asks first while our chips are in the hand.
    await menuEntry(d, 'StandCG');
    await confirmIfAsked(d);
    await d.waitForState((s) => s.MySeat === -1, { timeoutMs: 10000, what: 'stood up' });

    await menuEntry(d, 'ExitGo', { endsTable: true });
    await d.waitForCommand('closeGame', { timeoutMs: 10000 });
  });
});
