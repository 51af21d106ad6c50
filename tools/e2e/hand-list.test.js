'use strict';

// A full page of the hand list at the desktop host: ten hands of the room's bots, every row
// with its winner, result and pot, all of them inside the page and none over another.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const { pageFaults } = require('./layout');
const t = require('./table');

const PER_PAGE = 10;

describe('hand list', () => {
  let d;

  before(async () => {
    d = await Driver.start({ server: { seats: 6, bots: 4, seed: 7, botDelayMs: 20, timeScale: 0.05, room: { handGap: 2 } } });
    await t.enterTable(d);
    await t.dismissGuide(d);
  });
  after(async () => {
    if (d) await d.stop();
  });

  it('a page of ten hands shows every row inside the page', async () => {
    await d.waitFor(async () => (await d.control('GET', 'hands')).hands.length >= PER_PAGE, {
      timeoutMs: 90000,
      intervalMs: 200,
      what: `${PER_PAGE} hands played`,
    });
    await d.control('POST', 'pause', { paused: true });
    await d.waitForState((s) => t.handOver(s) || !s.GameStarted, { timeoutMs: 30000, what: 'the hand in play to end' }).catch(() => {});
    const { hands } = await d.control('GET', 'hands');
    // The first page is full whatever the last one holds.
    const pages = Math.ceil(hands.length / PER_PAGE);

    await d.tap((await d.findOne(/\/HoldCardsButton$/)).path);
    await d.waitFor(async () => (await d.findOne(/\/HoldCardPage\/(.+\/)?Current$/)).text === String(pages), { what: 'the last page' });
    if (pages > 1) await d.tap((await d.findOne(/\/HoldCardPage\/(.+\/)?Left2Start$/)).path);
    // The page slides in: read it once it stands still with the first page's ten rows.
    let last = null;
    const items = await d.waitFor(
      async () => {
        const tree = await d.tree();
        const current = tree.find((it) => /\/HoldCardPage\/(.+\/)?Current$/.test(it.path));
        const rows = tree.filter((it) => /\/HoldCardMsg#\d+\/Name$/.test(it.path));
        const page = tree.find((it) => /\/HoldCardPage$/.test(it.path));
        const still = last && page && last.x === page.x && last.y === page.y;
        last = page;
        return still && current && current.text === '1' && rows.length === PER_PAGE ? tree : null;
      },
      { timeoutMs: 10000, intervalMs: 300, what: `the first page with ${PER_PAGE} rows, at rest` },
    );

    const page = items.find((it) => /\/HoldCardPage$/.test(it.path));
    const names = items.filter((it) => /\/HoldCardMsg#\d+\/Name$/.test(it.path));
    assert.ok(names.every((it) => it.text), 'every row names its winner');
    for (const name of names) {
      assert.ok(name.y >= page.y && name.y + name.h <= page.y + page.h, `${name.path} inside the page`);
    }
    assert.deepEqual(pageFaults(items, page.path), []);
    await t.docScreenshot(d, 'hand-list');
  });
});
