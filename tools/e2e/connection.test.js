'use strict';

// The link to the server goes down in the middle of the player's turn: the connecting cover
// lies over the whole table, the action panel included, and takes the taps meant for it.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');

describe('the server goes away during our turn', () => {
  let d;

  before(async () => {
    d = await Driver.start({ server: { seats: 6, bots: 1, seed: 3, botDelayMs: 100, timeScale: 0.2 } });
  });
  after(async () => {
    if (d) await d.stop();
  });

  it('covers the whole table, and a tap on the panel sends nothing', async () => {
    await t.enterTable(d);
    await t.dismissGuide(d);
    const [seat] = await t.emptySeats(d);
    await t.sitDown(d, seat);
    await t.buyIn(d, 1000);
    const panel = await t.waitForTurn(d, { timeoutMs: 30000 });
    const button = ['CheckGo', 'CallGo', 'FoldGo'].find((name) => panel[name]);
    assert.ok(button, 'the panel offers a check, a call or a fold');

    d.server.proc.kill('SIGKILL');
    const cover = await d.waitForItem(/\/UICanvas\/ConnectingCover$/, () => true, {
      timeoutMs: 10000,
      what: 'the connecting cover',
    });
    const items = await d.tree();
    const { w, h } = t.windowSize(items);
    assert.deepEqual([cover.x, cover.y, cover.w, cover.h], [0, 0, w, h], 'the cover spans the window');
    // Later in the layer's order than the table and the panel: drawn over both.
    const layer = items.filter((i) => /^Stage\/Canvas\/UICanvas\/[^/]+$/.test(i.path)).map((i) => i.path);
    assert.equal(layer[layer.length - 1], cover.path, `the cover is on top of ${layer.join(', ')}`);

    await d.tap(panel[button].path);
    await t.sleep(500);
    assert.ok(t.turnPanel(await d.tree()), 'the tap stopped at the cover: the panel is still waiting');
  });
});
