'use strict';

// A tour of every page and dialog a cash-table player opens, as the room's owner: each is
// opened the way a user opens it, looked at once it stands still (nothing a player reads
// overlaps or crosses the window's edge), and closed again. With BRIVANE_E2E_TOUR=<folder>
// each stop's screenshot is saved there, to look at.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { Driver } = require('./driver');
const t = require('./table');
const { pageFaults, assertLayout } = require('./layout');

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
  const page = await d.waitForRest(pattern, { what: `${name} at rest` });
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

/** Taps the page's own close button and waits for the page to go. */
async function close(d, page) {
  const button = (await d.tree()).find((i) => i.path.startsWith(`${page.path}/`) && CLOSE.test(i.path));
  assert.ok(button, `${page.path} has a close button`);
  await d.tap(button.path);
  await d.waitFor(async () => !(await d.find(page.path)).some((i) => i.path === page.path), {
    timeoutMs: 5000,
    what: `${page.path} closed`,
  });
}

async function tapOne(d, pattern) {
  await d.tap((await d.waitForRest(pattern, { what: `${pattern} to tap` })).path);
}

describe('a tour of the pages of a cash table', () => {
  let d;

  before(async () => {
    d = await Driver.start({ server: { seats: 6, bots: 2, seed: 5, ownerSid: 'demo' } });
    await t.enterTable(d);
    await t.dismissGuide(d);
    // No hand is dealt while the pages are looked at: no turn times out behind them.
    await t.holdTable(d);
    await t.sitDown(d, 0);
    await t.buyIn(d, 1000);
  });
  after(async () => {
    if (d) await d.stop();
  });

  it('the table itself', async () => {
    await assertLayout(d, 'the seated table');
    await keep(d, 'table');
  });

  it('the menu with every entry', async () => {
    await tapOne(d, /\/MenuButton$/);
    const menu = await look(d, 'menu', /\/MenuPopup$/);
    await close(d, menu);
  });

  it('buying chips', async () => {
    await t.menuEntry(d, 'SuppCG');
    const dialog = await look(d, 'buy-chips', /\/Supplement$/);
    await tapOne(d, /\/Supplement\/Cancel$/);
    await d.waitFor(async () => (await d.find(dialog.path)).length === 0, { what: 'the buy-in dialog closed' });
  });

  it('the settings page in each card scheme and table background', async () => {
    await t.menuEntry(d, 'OptionGo');
    let page = await look(d, 'settings', /\/Option$/);
    for (const [group, name] of [
      ['PokerCol', 'cards'],
      ['BgCol', 'background'],
    ]) {
      const choices = await d.find(new RegExp(`/Option/${group}/Choice#\\d$`));
      assert.ok(choices.length >= 3, `${group}: three choices`);
      for (const [n, choice] of choices.entries()) {
        await d.tap(choice.path);
        await d.waitForItem(choice.path, (i) => i.checked === true, { what: `${group} ${n} chosen` });
        page = await look(d, `settings-${name}-${n}`, /\/Option$/);
      }
      await d.tap(choices[0].path);
    }
    await close(d, page);
  });

  it('the rules help', async () => {
    await t.menuEntry(d, 'TipsGo');
    await close(d, await look(d, 'rules', /\/RuleHelp$/));
  });

  it('the room card and the owner panel', async () => {
    await tapOne(d, /\/OwnerButton$/);
    const card = await look(d, 'room-card', /\/RoomMessage$/);
    await tapOne(d, /\/RoomMessage\/.*OwnerPageButton$/);
    await close(d, await look(d, 'owner-panel', /\/OwnerPanel$/));
    if ((await d.find(card.path)).length) await close(d, card);
  });

  it('the players list and a player\'s options', async () => {
    await tapOne(d, /\/OwnerButton$/);
    const card = await d.waitForRest(/\/RoomMessage$/);
    await tapOne(d, /\/RoomMessage\/.*GamerListButton$/);
    const list = await look(d, 'players', /\/GamerList$/);
    const first = await d.waitForItem(/\/GamerList\/.*GamerListObj(#\d+)?\/Name$/, (i) => i.text !== '', { what: 'a player on the list' });
    await d.tap(first.path);
    await look(d, 'player-options', /\/GamerOption$/);
    await tapOne(d, /\/GamerOption\/.*BackButton$/);
    if ((await d.find(list.path)).length) await close(d, list);
    if ((await d.find(card.path)).length) await close(d, card);
  });
});
