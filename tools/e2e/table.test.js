'use strict';

// A 9-seat cash table with seven bots: entering the room, taking a seat, watching a hand.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');

function textAt(items, suffix) {
  const item = items.find((i) => i.path.endsWith(suffix));
  return item ? item.text : undefined;
}

/** The text of the view `name` anywhere inside the seat (whichever player view fills it). */
function seatText(items, seat, name) {
  const re = new RegExp(`/Seat#${seat}/(.+/)?${name}$`);
  const item = items.find((i) => re.test(i.path));
  return item ? item.text : undefined;
}

/** All five public cards are on screen (they turn one after the other). */
async function waitForBoardOnScreen(d, count) {
  await d.waitFor(
    async () => {
      const items = await d.tree();
      return [...Array(count).keys()].every((slot) =>
        items.some((i) => i.path.endsWith(`/PublicSlot#${slot}/PublicCardContainers/Card`)),
      );
    },
    { timeoutMs: 5000, what: `${count} public cards on screen` },
  );
}

describe('the demo room with seven bots', () => {
  let d;

  before(async () => {
    d = await Driver.start({
      server: { seats: 9, bots: 7, seed: 11, botDelayMs: 100, timeScale: 0.2 },
    });
  });
  after(async () => {
    if (d) await d.stop();
  });

  it('shows the table after the first look: seats, players and the header', async () => {
    const items = await t.enterTable(d);
    const state = await d.state();
    assert.equal(state.Room, 'demo');
    assert.equal(state.MySeat, -1);

    const seats = t.seatItems(items);
    assert.deepEqual([...seats.keys()].sort(), [0, 1, 2, 3, 4, 5, 6, 7, 8]);
    for (let seat = 1; seat <= 7; seat++) {
      assert.ok(state.Players[seat], `a bot in seat ${seat}`);
      assert.equal(seatText(items, seat, 'NameLabel'), state.Players[seat].Name, `name in seat ${seat}`);
    }
    for (const seat of [0, 8]) assert.equal(textAt(items, `/Seat#${seat}/Container/ButtonText`), '坐下', `seat ${seat} is free`);
    assert.equal(textAt(items, '/BBGo/Value'), '5/10');
    assert.match(textAt(items, '/gameInfoTexts#0'), /演示牌局/);
    // The clock and battery on the table (the desktop host reports the machine's battery).
    assert.match(textAt(items, '/Controller/StatusBar/timeText'), /^(0[1-9]|1[0-2]):[0-5]\d$/);
    assert.match(textAt(items, '/Controller/StatusBar/power'), /^\d{1,3}%$/);
    // Without a seat of our own, seat 0 is the one at the bottom.
    assert.equal(t.bottomCentreSeat(items), 0);

    // A first visit (a fresh data folder) starts with the guide over the table.
    assert.ok(items.some((i) => /\/NoviceBoot$/.test(i.path)), 'the first-run guide');
    await t.dismissGuide(d);

    // A hand in play, as a spectator sees it: the dealer is held past the flop.
    await d.waitFor(
      async () => {
        const room = await d.control('GET', 'state');
        if (room.phase !== 'hand' || room.board.length < 3) return false;
        await d.control('POST', 'pause', { paused: true });
        return true;
      },
      { timeoutMs: 60000, what: 'a hand past the flop' },
    );
    try {
      const room = await d.control('GET', 'state');
      const state = await d.waitForState((s) => t.shown(s.PublicCards).length === room.board.length, {
        timeoutMs: 5000,
        what: 'the board of the server',
      });
      assert.deepEqual(t.shown(state.PublicCards), room.board);
      assert.ok(!t.handOver(state), 'no results while the hand runs');
      await waitForBoardOnScreen(d, room.board.length);
      const shownNow = await d.tree();
      assert.deepEqual(
        shownNow.filter((i) => /\/CardDescBanner$/.test(i.path)).map((i) => i.path),
        [],
        'no hand names before the showdown',
      );
      await t.docScreenshot(d, 'table-9-seats');
    } finally {
      await d.control('POST', 'pause', { paused: false });
    }
  });

  it('turns the table so that the seat taken is at the bottom centre', async () => {
    const state = await t.sitDown(d, 8);
    assert.equal(state.Players[8].Uid, state.Uid);
    assert.equal(state.Players[8].Name, '演示玩家');
    const items = await d.waitFor(
      async () => {
        const now = await d.tree();
        return t.bottomCentreSeat(now) === 8 ? now : null;
      },
      { what: 'seat 8 at the bottom centre' },
    );
    // The others keep their order around the table: seat 0 comes next, to the left of seat 8.
    const seats = t.seatItems(items);
    assert.ok(t.centre(seats.get(0)).x < t.centre(seats.get(8)).x, 'seat 0 left of seat 8');
    assert.ok(items.some((i) => i.path.endsWith('/Seat#8/PlayerSelf')), 'our own seat view in seat 8');
  });

  it('asks a player without chips for the buy-in', async () => {
    // The slider starts at the smallest buy-in of the room: one unit of 100 big blinds.
    const score = await d.waitForItem(/\/Supplement\/Score$/, () => true, { what: 'the buy-in dialog' });
    assert.equal(score.text, '1000');
    // Its buttons read as their labels.
    assert.equal((await d.findOne(/\/Supplement\/Confirm$/)).text, '确定');
    assert.equal((await d.findOne(/\/Supplement\/Cancel$/)).text, '取消');
    await t.docScreenshot(d, 'buy-in-dialog');
  });

  it('shows the bots playing a hand to the river and its results', async () => {
    const river = await d.waitForState((s) => s.GameStarted && t.shown(s.PublicCards).length === 5 && !t.handOver(s), {
      timeoutMs: 60000,
      what: 'a hand on the river',
    });
    // Seated without chips: not dealt in.
    assert.equal(river.Players[8].InGame, false);
    assert.deepEqual(t.shown(river.Players[8].Cards), []);
    await waitForBoardOnScreen(d, 5);

    const over = await d.waitForState(t.handOver, { timeoutMs: 20000, what: 'the gameover' });
    const results = Object.values(over.Players)
      .map((p) => p.OverData)
      .filter(Boolean);
    assert.ok(results.length >= 2, 'results of two players or more');
    // What the winners got back is what everybody put in.
    const put = results.reduce((sum, r) => sum + r.chips, 0);
    const back = results.reduce((sum, r) => sum + r.prize, 0);
    assert.equal(back, put);
    assert.ok(results.some((r) => r.prize > 0), 'somebody won');
    assert.deepEqual(t.shown(over.PublicCards), t.shown(river.PublicCards));
  });

  it('stands up again when the buy-in is turned down', async () => {
    await d.tap((await d.findOne(/\/Supplement\/Cancel$/)).path);
    await d.waitForState((s) => s.MySeat === -1 && !s.Players[8], { what: 'seat 8 given back' });
    await d.waitForItem(/\/Seat#8\/Container\/ButtonText$/, (i) => i.text === '坐下', { what: 'seat 8 free again' });
    await d.waitFor(async () => (await d.find(/\/Supplement$/)).length === 0, { what: 'the buy-in dialog closed' });
  });

  it('comes back to the table after a second start message for the same room', async () => {
    d.send('InitGame', 'demo&demo');
    const items = await t.enterTable(d, { timeoutMs: 10000 });
    assert.deepEqual([...t.seatItems(items).keys()].sort(), [0, 1, 2, 3, 4, 5, 6, 7, 8]);
    const state = await d.state();
    assert.equal(state.Room, 'demo');
    assert.ok(state.Players[1], 'the bots are seated again');
  });
});
