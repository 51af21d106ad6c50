'use strict';

// Raising without the slider: a pot-fraction shortcut in one tap, and an exact amount typed
// on the keypad; a call from the keyboard, and the fold question answered from it. The
// server's log shows what arrived.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');

const ME = '10001';
const MY_SEAT = 3;
const BOT_SEAT = 1;
const HALF_POT = '1/2\n底池';
const QUESTION = /\/AlertDialog\/Panel\/.*Body$/;

/** Our call after the first `before` as the server logged it: "raise 120", "call", ... */
async function sentAfter(d, before) {
  const c = await d.waitFor(async () => d.callsFrom(ME)[before], { timeoutMs: 5000, what: 'our call in the server log' });
  return c.args === undefined ? c.name : `${c.name} ${c.args}`;
}

/** The keypad's key for `digit` (its keys run 1 to 9, then 0). */
function keyPath(panel, digit) {
  return `${panel.path}/AccuratePanel/Digit#${digit === 0 ? 9 : digit - 1}`;
}

/** The amount to call on the panel (0 when it offers a check). */
function callOf(panel) {
  return panel['CallGo/CallNumber'] ? Number(panel['CallGo/CallNumber'].text) : 0;
}

async function stay(d, panel) {
  await t.press(d, panel, panel.CheckGo ? 'CheckGo' : 'CallGo');
  return 'stay';
}

describe('raising by shortcut and keypad', () => {
  let d;

  before(async () => {
    d = await Driver.start({
      server: { seats: 6, bots: 1, seed: 3, botDelayMs: 300, timeScale: 0.25, thinkTime: 60, room: { handGap: 8 } },
    });
    await t.enterTable(d);
    await t.dismissGuide(d);
    // A bot with a pair of kings never folds, so the hand goes on past our raises.
    await d.control('POST', 'deck', { hole: { [MY_SEAT]: '7d 7c', [BOT_SEAT]: 'Ks Kh' } });
    await t.sitDown(d, MY_SEAT);
    await t.buyIn(d, 3000);
  });
  after(async () => {
    if (d) await d.stop();
  });

  it('raises half the pot with one tap once the pot has two big blinds', async () => {
    let raised = null;
    await t.playHand(d, async (panel) => {
      const label = panel['Shortcuts/Shortcut#1/Text'];
      if (raised || !label || label.text !== HALF_POT) return stay(d, panel);
      const { Pot: pot } = await d.state();
      const call = callOf(panel);
      const shown = Number(panel['Shortcuts/Shortcut#1/Number'].text);
      assert.equal(shown, call + Math.ceil((pot + call) / 2), `half of the pot ${pot} after a call of ${call}`);
      await t.docScreenshot(d, 'raise-shortcuts');
      const before = d.callsFrom(ME).length;
      await t.press(d, panel, 'Shortcuts/Shortcut#1');
      raised = shown;
      assert.equal(await sentAfter(d, before), `raise ${shown}`, 'the server got the shortcut amount');
      return 'raise';
    });
    assert.ok(raised, 'the half-pot shortcut was offered');
    // The turn reached the host as its own command, for a host to draw the user's eye.
    assert.deepEqual((await d.waitForCommand('turnAlert', { timeoutMs: 1000 })).args, []);
  });

  it('raises an amount typed on the keypad', async () => {
    await d.control('POST', 'deck', { hole: { [MY_SEAT]: '7d 7c', [BOT_SEAT]: 'Ks Kh' } });
    await d.waitForState((s) => s.GameStarted && !t.handOver(s), { timeoutMs: 30000, what: 'the next hand' });
    let typed = null;
    await t.playHand(d, async (panel) => {
      if (typed || !panel.AccurateBtn) return stay(d, panel);
      await d.tap(panel.AccurateBtn.path);
      const entry = await d.waitForItem(`${panel.path}/AccuratePanel/InputText`, () => true, {
        timeoutMs: 5000,
        what: 'the keypad',
      });
      const min = Number(entry.text.replace('最小为', ''));
      assert.ok(min > 0, `the placeholder names the smallest raise: ${entry.text}`);
      const amount = String(min * 2);
      for (const digit of amount) await d.tap(keyPath(panel, Number(digit)));
      const shown = await d.findOne(`${panel.path}/AccuratePanel/InputText`);
      assert.equal(shown.text, amount);
      await t.docScreenshot(d, 'raise-keypad');
      const before = d.callsFrom(ME).length;
      await d.tap((await d.findOne(`${panel.path}/AccurateYes`)).path);
      await d.waitFor(async () => !t.turnPanel(await d.tree()), { timeoutMs: 5000, what: 'the panel gone' });
      typed = amount;
      assert.equal(await sentAfter(d, before), `raise ${amount}`, 'the server got the typed amount');
      return 'raise';
    });
    assert.ok(typed, 'the keypad was offered');
  });

  it('calls with the C key', async () => {
    await d.waitForState((s) => s.GameStarted && !t.handOver(s), { timeoutMs: 30000, what: 'the next hand' });
    let called = false;
    await t.playHand(d, async (panel) => {
      if (called || !panel.CallGo) return stay(d, panel);
      const before = d.callsFrom(ME).length;
      await d.key('C');
      await d.waitFor(async () => !t.turnPanel(await d.tree()), { timeoutMs: 5000, what: 'the panel gone after C' });
      called = true;
      assert.equal(await sentAfter(d, before), 'call', 'the key called');
      return 'call';
    });
    assert.ok(called, 'a call was offered');
  });

  it('answers the fold question with Esc, then with Enter', async () => {
    await d.waitForState((s) => s.GameStarted && !t.handOver(s), { timeoutMs: 30000, what: 'the next hand' });
    let folded = false;
    await t.playHand(d, async (panel) => {
      if (folded || !panel.CheckGo) return stay(d, panel);
      const before = d.callsFrom(ME).length;
      await d.key('F');
      const question = await d.waitForItem(QUESTION, () => true, { timeoutMs: 5000, what: 'the fold question' });
      assert.equal(question.text, '当前可以看牌，您确定要弃牌？');
      await d.key('Esc');
      await d.waitFor(async () => (await d.find(QUESTION)).length === 0, { timeoutMs: 5000, what: 'the question gone' });
      assert.ok(t.turnPanel(await d.tree()), 'no answer keeps the turn');
      assert.equal(d.callsFrom(ME).length, before, 'Esc sent nothing');
      await d.key('F');
      await d.waitForItem(QUESTION, () => true, { timeoutMs: 5000, what: 'the fold question again' });
      await d.key('Enter');
      await d.waitFor(async () => !t.turnPanel(await d.tree()), { timeoutMs: 5000, what: 'the panel gone after Enter' });
      folded = true;
      assert.equal(await sentAfter(d, before), 'fold', 'Enter folded');
      return 'fold';
    });
    assert.ok(folded, 'a check was offered');
  });
});
