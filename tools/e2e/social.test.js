'use strict';

// Social play between two desktop hosts at one dev server: chat lines and voice notices from
// the host app, a face shown and an emoticon thrown from the expression page; the page closing
// when the server stands the player up after three time-outs.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');
const { EMOTICON_PRICES } = require('../devserver/lib/rpc-table');
const { look, gone, tapOne } = require('./tour');

const BUBBLE_TEXT = /\/SpkTextGo\/TextCont\/Window\/Text$/;

const EMOTICON = /\/Emoticon$/;
const EXPRESSION = /\/Expression$/;

/** The emoticons on screen now. */
async function emoticons(d) {
  return (await d.tree()).filter((i) => EMOTICON.test(i.path) && i.visible !== false);
}

/** Opens the expression page from the table's button and waits for it to come to rest. */
async function openExpressionPage(d) {
  await d.tap((await d.findOne(/\/ExpressionButton$/)).path);
  await d.waitForRest(/\/ExpressionPage$/, { what: 'the expression page at rest' });
}

/** The shown chat bubbles' texts by the path of the bubble. */
async function bubbles(d) {
  const items = await d.tree();
  return items.filter((i) => BUBBLE_TEXT.test(i.path) && i.visible !== false && i.text);
}

describe('social play between two tables', () => {
  let a;
  let b;

  before(async () => {
    a = await Driver.start({ server: { seats: 6, bots: 0, seed: 3, timeScale: 1, room: { handGap: 30 } } });
    b = await Driver.start({ join: a, sid: 'demo2' });
    for (const [d, seat] of [
      [a, 0],
      [b, 3],
    ]) {
      await t.joinWithChips(d, seat, 1000);
    }
  });
  after(async () => {
    if (b) await b.stop();
    if (a) await a.stop();
  });

  it('shows a chat line from the host app on the sender\'s seat of the other table', async () => {
    const sender = (await a.state()).Uid;
    b.send('SendChat', JSON.stringify({ uid: sender, name: '甲', text: '大家好' }));
    const line = await b.waitFor(
      async () => (await bubbles(b)).find((i) => i.text === '大家好'),
      { what: 'the bubble on the sender\'s seat' },
    );
    assert.match(line.path, /Seat#0\//, 'the bubble stands on the sender\'s seat');
    await t.docScreenshot(b, 'chat-bubble');
  });

  it('shows the talking bar on the sender\'s seat of the other table while the voice message plays', async () => {
    const sender = (await a.state()).Uid;
    const bar = /Seat#0\/.*\/Volume$/;
    b.send('ShowAudio', JSON.stringify({ uid: sender, name: '甲' }));
    await b.waitForItem(bar, () => true, { what: 'the talking bar on the sender\'s seat' });
    await t.docScreenshot(b, 'voice-bar');
    b.send('HideAudio', JSON.stringify({ uid: sender }));
    await b.waitFor(async () => (await b.find(bar)).length === 0, { what: 'the talking bar gone' });
  });

  it('shows a face from the expression page over the sender on both tables', async () => {
    await openExpressionPage(a);
    await t.docScreenshot(a, 'expression-page');
    await a.tap((await a.findOne(/\/ExpressionPage\/Buttons\/love$/)).path);
    // Over our own expression button on the sender's table, over seat 0 on the other.
    const [ownFace, button] = await a.waitFor(async () => {
      const [face] = await a.find(EXPRESSION);
      return face ? [face, await a.findOne(/\/ExpressionButton$/)] : null;
    }, { what: 'the face on the sender\'s table' });
    const gap = (p, q) => Math.hypot(t.centre(p).x - t.centre(q).x, t.centre(p).y - t.centre(q).y);
    assert.ok(gap(ownFace, button) < 5, 'over the expression button');
    const face = await b.waitFor(async () => (await b.find(EXPRESSION))[0] || null, { what: 'the face on the other table' });
    await t.sleep(300); // it pops up
    await t.docScreenshot(b, 'expression');
    const seats = t.seatItems(await b.tree());
    const nearest = [...seats.entries()].sort((x, y) => gap(face, x[1]) - gap(face, y[1]))[0][0];
    assert.equal(nearest, 0, 'over the sender\'s seat');
    assert.ok(a.callsFrom((await a.state()).Uid).some((c) => c.name === 'expression' && c.args.expression === 'love'));
    await b.waitFor(async () => (await b.find(EXPRESSION)).length === 0, { what: 'the face gone' });
  });

  it('throws an emoticon from the expression page that lands on the target\'s seat on both tables', async () => {
    const pid = EMOTICON_PRICES.findIndex((p) => p > 0) + 1;
    const coins = (await a.state()).Coins;
    await openExpressionPage(a);
    const targets = (await a.find(/\/ExpressionPage\/.*TargetName(#\d+)?$/)).filter((i) => i.text);
    assert.equal(targets.length, 1, 'the other player is the one to throw at');
    const buttons = await a.find(/\/ExpressionPage\/.*Emo(#\d+)?$/);
    assert.equal(buttons.length, 15);
    await a.tap(buttons[pid - 1].path);

    // It flies from the thrower and ends by the target's seat, nearer to it than to any other
    // seat (the thrower's among them); however slowly a loaded machine draws the flight.
    const nearestSeat = (items, emo) => {
      const at = t.centre(emo);
      const distance = (seat) => Math.hypot(at.x - t.centre(seat).x, at.y - t.centre(seat).y);
      return [...t.seatItems(items).entries()].sort((x, y) => distance(x[1]) - distance(y[1]))[0][0];
    };
    for (const [d, targetSeat] of [
      [a, 3],
      [b, 3],
    ]) {
      await d.waitFor(
        async () => {
          const items = await d.tree();
          const emo = items.find((i) => EMOTICON.test(i.path));
          return emo && nearestSeat(items, emo) === targetSeat;
        },
        { what: `the emoticon landed on seat ${targetSeat}` },
      );
      if (d === b) await t.docScreenshot(d, 'emoticon', { settleMs: 0 }); // taken as it lands
    }
    await a.waitForState((s) => s.Coins === coins - EMOTICON_PRICES[pid - 1], { what: 'the price paid' });
    assert.deepEqual(await a.find(/\/Supplement$/), [], 'paying for an emoticon opens no buy-in dialog');
    assert.ok(a.callsFrom((await a.state()).Uid).some((c) => c.name === 'emoticon' && c.args.pid === pid));
  });
});

describe('the expression page when the server stands us up', () => {
  let d;
  before(async () => {
    // Turns run out fast: three in a row stand the player up.
    d = await Driver.start({ server: { seats: 6, bots: 1, seed: 3, botDelayMs: 50, timeScale: 0.1, room: { handGap: 2 } } });
    await t.joinWithChips(d, 0, 1000);
  });
  after(async () => d && d.stop());

  it('closes with the seat after three time-outs', async () => {
    await openExpressionPage(d);
    const notice = await d.waitForItem(/\/AlertDialog\/.*Body$/, (i) => i.text === '您已连续3次超时，先站起来休息下吧~', {
      timeoutMs: 60000,
      what: 'the time-out notice',
    });
    // A wider panel holds it on one line: "下吧~" does not wrap alone.
    assert.ok(notice.h < 2 * 34, `one line: ${JSON.stringify(notice)}`);
    await look(d, 'timeout-notice', /\/AlertDialog\/Panel$/);
    await d.waitForState((s) => s.MySeat < 0, { what: 'stood up' });
    await gone(d, /\/ExpressionPage$/, 'the page closed');
    assert.equal((await d.find(/\/ExpressionButton$/)).length, 0, 'its button goes with the seat');
  });
});

describe('a priced emoticon without the coins for it', () => {
  let d;

  before(async () => {
    // "poor" has 5 coins; a room without rake lets them sit down all the same.
    d = await Driver.start({ server: { seats: 6, bots: 2, seed: 3, room: { rake: 0 } }, sid: 'poor' });
    await t.enterTable(d);
    await t.dismissGuide(d);
    await t.holdTable(d);
    await t.sitDown(d, (await t.emptySeats(d))[0]);
    await t.buyIn(d, 1000);
  });
  after(async () => {
    if (d) await d.stop();
  });

  it('is refused by the server and offers the coin purchase, whose button asks the host app', async () => {
    const { Coins: coins, Uid: me } = await d.state();
    const pid = EMOTICON_PRICES.findIndex((p) => p > coins) + 1;
    assert.ok(pid > 0, 'an emoticon dearer than the coins');
    await openExpressionPage(d);
    await d.tap((await d.find(/\/ExpressionPage\/.*Emo(#\d+)?$/))[pid - 1].path);
    await look(d, 'coins-short', /\/AlertDialog$/);
    assert.equal((await d.findOne(/\/AlertDialog\/Panel$/)).name, '金币不足，请购买');
    await tapOne(d, /\/AlertDialog\/.*Yes$/);
    await d.waitForCommand('payFor');
    await gone(d, /\/AlertDialog$/, 'the question answered');
    assert.deepEqual(await emoticons(d), [], 'nothing thrown');
    assert.equal((await d.state()).Coins, coins, 'nothing paid');
    assert.ok(d.callsFrom(me).some((c) => c.name === 'emoticon' && c.args.pid === pid));
  });
});
