'use strict';

// The other games, one room each: a stacked hand played to the showdown against two bots.
// The own seat holds the game's number of hole cards; the hand names under them and on the
// opponents' seats are the ones the server's evaluator gave, read with the game's table;
// nothing is drawn past the window's edges.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');
const { offWindow } = require('./layout');

const ME = '10001';
const MY_SEAT = 3;
// With us at the bottom the bots' seats 1 and 2 are on the right-hand side, where shown
// cards have the least room.
const BOTS = [1, 2];

// The client's names of the hand categories.
const NORMAL = ['', '高牌', '一对', '两对', '三条', '顺子', '同花', '葫芦', '四条', '同花顺', '皇家同花顺'];
const KING_THREE = ['', '高牌', '一对', '同花', '顺子', '同花顺', '豹子'];

const GAMES = [
  {
    type: 'six_plus',
    // A flush over full houses: the short-deck order, not hold'em's.
    deck: { hole: { [MY_SEAT]: 'Ah Kh', 1: 'Qs Qd', 2: 'Js Jd' }, board: 'Qh Jh 9h 9c 7s' },
    holeCards: 2,
    names: NORMAL,
    shift: 20,
    expected: { [MY_SEAT]: '同花', 1: '葫芦', 2: '葫芦' },
    winner: MY_SEAT,
  },
  {
    type: 'omaha',
    // Four hearts on the board: seat 1's two hearts make the flush; seat 2's single heart
    // would make one in hold'em, here it is two pair.
    deck: { hole: { [MY_SEAT]: 'As Ad 2c 3d', 1: 'Kh 2h Qs Qd', 2: 'Jc 9c 5h 8d' }, board: 'Qh Jh 9h 4h 7s' },
    holeCards: 4,
    names: NORMAL,
    shift: 20,
    expected: { [MY_SEAT]: '一对', 1: '同花', 2: '两对' },
    winner: 1,
    screenshot: 'omaha-showdown',
  },
  {
    type: 'king_three',
    // Three sevens beat our straight flush.
    deck: { hole: { [MY_SEAT]: 'Ac Kc', 1: '7c 7d', 2: 'Js Ts' }, board: 'Qc 7h 2d' },
    holeCards: 2,
    names: KING_THREE,
    shift: 12,
    expected: { [MY_SEAT]: '同花顺', 1: '豹子', 2: '顺子' },
    winner: 1,
    screenshot: 'king-three-showdown',
    // Our all-in before any public card, which both bots fold to.
    earlyEnd: { hole: { [MY_SEAT]: 'Ac Kc', 1: '2c 7d', 2: '3h 8s' }, board: 'Qc Jd 9h' },
  },
];

/** The view `name` anywhere inside a seat. */
function inSeat(items, seat, name) {
  const re = new RegExp(`/Seat#${seat}/(.+/)?${name}$`);
  return items.filter((i) => re.test(i.path));
}

/** Items whose rectangle crosses the window's edges. */
function pastTheEdges(items) {
  const size = t.windowSize(items);
  return items.filter((i) => offWindow(i, size));
}

/**
 * Stacks the deck of a coming hand and waits for our first turn in it; a hand that started
 * before the deck was stacked is folded. Resolves with the action panel.
 */
async function handWithDeck(d, deck) {
  for (let tries = 0; tries < 3; tries++) {
    await d.control('POST', 'pause', { paused: true });
    const { preset } = await d.control('POST', 'deck', deck);
    await d.control('POST', 'pause', { paused: false });
    const dealt = await d.waitForState((s) => !t.handOver(s) && t.shown((s.Players[MY_SEAT] || {}).Cards).length, {
      timeoutMs: 30000,
      what: 'a hand dealt to us',
    });
    const panel = await t.waitForTurn(d, { timeoutMs: 15000 });
    if (JSON.stringify(dealt.Players[MY_SEAT].Cards) === JSON.stringify(preset.hole[MY_SEAT])) return panel;
    await t.press(d, panel, 'FoldGo');
    await d.waitForState(t.handOver, { timeoutMs: 30000, what: 'the end of a hand we folded' });
  }
  throw new Error('no hand with the stacked deck in three tries');
}

/** King-three's three public cards: the middle places of five, centred on the table. */
function assertMiddleBoard(items) {
  const board = items.filter((i) => /\/PublicSlot#\d\/PublicCardContainers\/Card$/.test(i.path));
  assert.equal(board.length, 3);
  const middle = board.sort((a, b) => a.x - b.x)[1];
  assert.ok(Math.abs(middle.x + middle.w / 2 - t.windowSize(items).w / 2) < 1, 'the board is centred');
}

/** Plays the hand to its end with checks and calls; resolves with the final state. */
async function checkAndCall(d) {
  const { over } = await t.playHand(
    d,
    async (panel) => {
      await t.press(d, panel, panel.CheckGo ? 'CheckGo' : 'CallGo');
      return 'stay';
    },
    { timeoutMs: 30000 },
  );
  return over;
}

for (const game of GAMES) {
  describe(`a ${game.type} room`, () => {
    let d;

    before(async () => {
      d = await Driver.start({
        server: { seats: 6, bots: 2, seed: 5, botDelayMs: 100, timeScale: 0.25, thinkTime: 60, gameType: game.type, room: { handGap: 24 } },
      });
      await t.enterTable(d);
      await t.dismissGuide(d);
    });
    after(async () => {
      if (d) await d.stop();
    });

    it('plays a stacked hand to the showdown, with the hole cards and hand names of its game', async () => {
      // Hold the bots' hands while we sit down, so that the stacked deck is the first we play.
      await d.control('POST', 'pause', { paused: true });
      await t.sitDown(d, MY_SEAT);
      await t.buyIn(d, 2000);
      await d.control('POST', 'deck', game.deck);
      await d.control('POST', 'pause', { paused: false });
      const mine = (s) => s.Players[MY_SEAT];
      const dealt = await d.waitForState((s) => mine(s) && mine(s).InGame && t.shown(mine(s).Cards).length && !t.handOver(s), {
        timeoutMs: 30000,
        what: 'our hole cards',
      });
      assert.equal(t.shown(dealt.Players[MY_SEAT].Cards).length, game.holeCards, 'our hole cards');
      const own = await d.waitFor(
        async () => {
          const cards = inSeat(await d.tree(), MY_SEAT, 'Card');
          return cards.length === game.holeCards ? cards : null;
        },
        { timeoutMs: 5000, what: `${game.holeCards} hole cards at our seat` },
      );
      assert.equal(own.length, game.holeCards);

      const over = await checkAndCall(d);
      const server = await d.control('GET', 'state');
      assert.equal(server.type, game.type);
      const results = new Map(server.last_result.map((r) => [r.seat, r]));
      for (const [seat, name] of Object.entries(game.expected)) {
        const r = results.get(Number(seat));
        assert.ok(r && r.shown, `seat ${seat} went to the showdown`);
        assert.equal(game.names[r.maxFiveRank >> game.shift], name, `the server's hand at seat ${seat}`);
        assert.deepEqual(over.Players[seat].OverData.cards.length, game.holeCards, `cards shown at seat ${seat}`);
      }
      assert.ok(results.get(game.winner).prize > 0, `seat ${game.winner} wins`);

      // Every hand name on screen once the cards have turned.
      const items = await d.waitFor(
        async () => {
          const now = await d.tree();
          const named = Object.keys(game.expected).every((seat) => inSeat(now, seat, 'CardDesc').some((i) => i.text));
          const shown = BOTS.every((seat) => inSeat(now, seat, 'CardPlace#\\d+/Card').length === game.holeCards);
          return named && shown ? now : null;
        },
        { timeoutMs: 8000, what: 'the hand names and the shown cards' },
      );
      await t.sleep(800); // the shown cards finish turning
      const settled = await d.tree();
      if (game.screenshot) await t.docScreenshot(d, game.screenshot);
      for (const [seat, name] of Object.entries(game.expected)) {
        assert.deepEqual(
          inSeat(items, seat, 'CardDesc').map((i) => i.text),
          [name],
          `the name at seat ${seat}`,
        );
      }
      assert.deepEqual(
        pastTheEdges(settled).map((i) => i.path),
        [],
        'nothing past the window',
      );
      if (game.type === 'king_three') assertMiddleBoard(settled);
    });

    if (game.earlyEnd) {
      it('offers the rest of the board after a hand that ended before it, and shows what was bought', async () => {
        // The showdown may have taken all our chips: after it the buy-in dialog comes again.
        if ((await d.control('GET', 'state')).accounts[ME].bankroll === 0) await t.buyIn(d, 2000, { timeoutMs: 20000 });
        const panel = await handWithDeck(d, game.earlyEnd);
        const stack = (await d.state()).Players[MY_SEAT].Bankroll + (await d.state()).Players[MY_SEAT].PrChips;
        await t.raiseTo(d, panel, stack);
        await d.waitForState(t.handOver, { timeoutMs: 15000, what: 'the bots folding' });
        const offer = await d.waitForItem(/\/SeeLeftCard$/, () => true, { timeoutMs: 5000, what: 'the offer of the rest' });
        assert.equal(t.shown((await d.state()).PublicCards).length, 0, 'no public card was dealt');
        await d.tap(offer.path);
        const bought = await d.waitFor(
          async () => {
            const now = await d.tree();
            const cards = now.filter((i) => /\/PublicSlot#\d\/PublicCardContainers\/Card$/.test(i.path));
            return cards.length === 3 ? now : null;
          },
          { timeoutMs: 8000, what: 'the three public cards bought' },
        );
        assert.deepEqual(d.callsFrom(ME).at(-1).name, 'seecard');
        await t.sleep(800);
        assertMiddleBoard(await d.tree());
        assert.equal(bought.filter((i) => /\/SeeLeftCard$/.test(i.path)).length, 0, 'the offer is gone');
      });
    }
  });
}
