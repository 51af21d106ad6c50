'use strict';

// Raising without the slider: a pot-fraction shortcut in one tap, and an exact amount typed
// on the keypad. The server's log shows the exact amounts that arrived.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');

const ME = '10001';
const MY_SEAT = 3;
const BOT_SEAT = 1;
const HALF_POT = '1/2\n底池';

/** Our last call as the server received it: "raise 120", "call", ... */
function lastSent(d) {
  const c = d.callsFrom(ME).at(-1);
  return c.args === undefined ? c.name : `${c.name} ${c.args}`;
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
      await t.press(d, panel, 'Shortcuts/Shortcut#1');
      raised = shown;
      assert.equal(lastSent(d), `raise ${shown}`, 'the server got the shortcut amount');
      return 'raise';
    });
    assert.ok(raised, 'the half-pot shortcut was offered');
  });
});
