'use strict';

// Social play between two desktop hosts at one dev server: chat lines from the host app.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');

const BUBBLE_TEXT = /\/SpkTextGo\/TextCont\/Window\/Text$/;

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
      await t.enterTable(d);
      await t.dismissGuide(d);
      await t.sitDown(d, seat);
      await t.buyIn(d, 1000);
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
      { timeoutMs: 5000, what: 'the bubble on the sender\'s seat' },
    );
    assert.match(line.path, /Seat#0\//, 'the bubble stands on the sender\'s seat');
    await t.docScreenshot(b, 'chat-bubble');
  });
});
