'use strict';

// Heads-up against one bot with stacked decks: buying in, betting with the action panel,
// the showdown with the hand's name and the winnings, folding to a raise, and the
// pre-selected check-or-fold playing on its own.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');

const ME = '10001';
const MY_SEAT = 3;
const BOT_SEAT = 1;
const RAISE = 5; // ActionState
const FOLD = 1;
const FOUR_OF_A_KIND = 8; // hand category: rank value >> 20

/** The view `name` inside our seat. */
function inMySeat(items, name) {
  const re = new RegExp(`/Seat#${MY_SEAT}/(.+/)?${name}$`);
  return items.find((i) => re.test(i.path));
}

function onScreen(item, items) {
  const { w, h } = t.windowSize(items);
  return item.x >= 0 && item.y >= 0 && item.x + item.w <= w && item.y + item.h <= h;
}

/** The actions our calls made after the buy-in, as "raise 60", "call", "check", "fold". */
function actionsSent(d) {
  const calls = d.callsFrom(ME).map((c) => c.name);
  const from = calls.lastIndexOf('takecoin') + 1;
  return d
    .callsFrom(ME)
    .slice(from)
    .map((c) => (c.args === undefined ? c.name : `${c.name} ${c.args}`));
}

/** Waits until the hand that just ended has given way to the next one. */
function nextHand(d) {
  return d.waitForState((s) => s.GameStarted && !t.handOver(s), { timeoutMs: 30000, what: 'the next hand' });
}

describe('heads-up against a bot', () => {
  let d;

  before(async () => {
    d = await Driver.start({
      // The bot waits long enough for a test to pause the dealer on its turn; the showdown
      // stays on the table for 4 s.
      server: { seats: 6, bots: 1, seed: 1, botDelayMs: 600, timeScale: 0.25, thinkTime: 60, room: { handGap: 16 } },
    });
    await t.enterTable(d);
    await t.dismissGuide(d);
  });
  after(async () => {
    if (d) await d.stop();
  });

  it('buys in with the slider', async () => {
    // Our quads beat the bot's full house, made on the flop, so the bot keeps betting.
    await d.control('POST', 'deck', { hole: { [MY_SEAT]: '7d Kc', [BOT_SEAT]: 'As Ah' }, board: 'Ad 7c 7h 7s 2d' });
    await t.sitDown(d, MY_SEAT);
    const state = await t.buyIn(d, 3000);
    assert.equal(state.MySeat, MY_SEAT);
    const takecoin = d.callsFrom(ME).find((c) => c.name === 'takecoin');
    assert.equal(takecoin.args.multiple, 3);
  });

  it('raises with the slider, calls and checks to the showdown, where it names the hand and shows the winnings', async () => {
    const { done, over } = await t.playHand(d, async (panel, sofar) => {
      if (!sofar.length) {
        await t.docScreenshot(d, 'own-seat-turn');
        return `raise ${await t.raiseTo(d, panel, 60)}`;
      }
      if (panel.CallGo) {
        await t.press(d, panel, 'CallGo');
        return 'call';
      }
      await t.press(d, panel, 'CheckGo');
      return 'check';
    });
    assert.equal(done[0], 'raise 60', 'the slider shows the raise');
    assert.ok(done.includes('call') && done.includes('check'), `called and checked: ${done.join(', ')}`);
    assert.deepEqual(actionsSent(d), done, 'what the server received');

    const mine = over.Players[MY_SEAT].OverData;
    const gain = mine.prize - mine.chips;
    assert.ok(gain > 0, 'we won');
    assert.equal(mine.maxFiveRank >> 20, FOUR_OF_A_KIND);

    const items = await d.waitFor(
      async () => {
        const now = await d.tree();
        return inMySeat(now, 'CardDesc') && inMySeat(now, 'WinNumber') && inMySeat(now, 'YouWin') ? now : null;
      },
      { timeoutMs: 5000, what: 'the hand name and the winnings at our seat' },
    );
    await t.docScreenshot(d, 'own-seat-showdown');
    assert.equal(inMySeat(items, 'CardDesc').text, '四条');
    assert.equal(inMySeat(items, 'WinNumber').text, `+${gain}`);
    const botDesc = items.find((i) => new RegExp(`/Seat#${BOT_SEAT}/(.+/)?CardDesc$`).test(i.path));
    assert.equal(botDesc && botDesc.text, '葫芦', "the bot's hand is named too");
    for (const name of ['CardDesc', 'WinNumber']) {
      const item = inMySeat(items, name);
      assert.ok(onScreen(item, items), `${name} inside the window: ${JSON.stringify(item)}`);
    }
  });

  it('folds a later hand to a raise', async () => {
    let folded = null;
    for (let hand = 0; hand < 4 && !folded; hand++) {
      await d.control('POST', 'deck', { hole: { [MY_SEAT]: '2c 8d', [BOT_SEAT]: 'As Ah' } });
      await nextHand(d);
      const { done, over } = await t.playHand(d, async (panel) => {
        const state = await d.state();
        if (state.Players[BOT_SEAT].ActState === RAISE && panel.CallGo) {
          await t.press(d, panel, 'FoldGo');
          return 'fold';
        }
        await t.press(d, panel, panel.CheckGo ? 'CheckGo' : 'CallGo');
        return 'stay';
      });
      if (done.includes('fold')) folded = over;
    }
    assert.ok(folded, 'the bot raised us within four hands');
    assert.equal(actionsSent(d).at(-1), 'fold');
    const mine = folded.Players[MY_SEAT];
    assert.equal(mine.ActState, FOLD);
    assert.equal(mine.OverData.prize, 0);
    const bot = folded.Players[BOT_SEAT].OverData;
    assert.ok(mine.OverData.chips > 0, 'we had put chips in');
    assert.equal(bot.prize - bot.chips, mine.OverData.chips, 'the bot wins what we put in');
  });

  it('plays the pre-selected check-or-fold on its own when the turn comes', async () => {
    // A bot that never folds, so that the turn comes back to us.
    await d.control('POST', 'deck', { hole: { [MY_SEAT]: '2c 8d', [BOT_SEAT]: 'Ks Kh' } });
    await nextHand(d);
    // Hold the dealer while the bot is to act, with us still in the hand.
    await d.waitFor(
      async () => {
        const panel = t.turnPanel(await d.tree());
        if (panel) {
          await t.press(d, panel, panel.CheckGo ? 'CheckGo' : 'CallGo');
          return false;
        }
        const room = await d.control('GET', 'state');
        if (room.phase !== 'hand' || room.actor_seat !== BOT_SEAT) return false;
        await d.control('POST', 'pause', { paused: true });
        return true;
      },
      { timeoutMs: 30000, what: "the bot's turn" },
    );
    try {
      const choice = await d.waitForItem(new RegExp(`/Seat#${MY_SEAT}/PlayerSelf/AutoArea/AutoOpera#0$`), () => true, {
        timeoutMs: 5000,
        what: 'the check-or-fold choice',
      });
      await d.tap(choice.path);
      await d.waitForItem(new RegExp(`/AutoArea/AutoOpera#0/Selected$`), () => true, { timeoutMs: 3000, what: 'the choice marked' });
      // A screen reader hears the choice armed.
      const armed = await d.findOne(new RegExp(`/AutoArea/AutoOpera#0$`));
      assert.equal(`${armed.role} ${armed.name}`, 'checkbox 看或弃，已选');
    } finally {
      await d.control('POST', 'pause', { paused: false });
    }
    const sentBefore = d.callsFrom(ME).length;
    const timelineFrom = d.serverLog.length;
    await d.waitFor(async () => d.callsFrom(ME).length > sentBefore, { timeoutMs: 15000, what: 'our action, sent on its own' });
    const sent = d.callsFrom(ME).at(-1).name;
    // What the bot did before our turn decides between the two.
    const botActions = d.serverLog
      .slice(timelineFrom)
      .filter((e) => e.kind === 'push' && e.uid === ME && e.args && e.args.seat === BOT_SEAT)
      .filter((e) => ['check', 'call', 'raise', 'all_in'].includes(e.name));
    const facingABet = botActions.length > 0 && ['raise', 'all_in'].includes(botActions.at(-1).name);
    assert.equal(sent, facingABet ? 'fold' : 'check');
    // The choice is used up.
    await d.waitFor(async () => (await d.find(/\/AutoArea\/AutoOpera#0\/Selected$/)).length === 0, {
      timeoutMs: 3000,
      what: 'the choice cleared',
    });
  });
});
