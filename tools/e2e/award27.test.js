'use strict';

// The seven-two bonus at the desktop host: in a room with the bonus on, our seven-two wins a
// rigged hand against two bots; the table plays the bonus celebration, and the replay and the
// scoreboard show the bonus the server paid.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');

const MY_SEAT = 0;
const BIG_BLIND = 10;
// Our full house of sevens over twos beats whatever the bots hold.
const DECK = { hole: { [MY_SEAT]: '7c 2d', 1: 'As Qd', 2: 'Jh Tc' }, board: '7h 7d 2s Kc 3h' };
const BONUS = 2 * BIG_BLIND; // a big blind from each bot

describe('the seven-two bonus', () => {
  let d;

  before(async () => {
    d = await Driver.start({
      server: { seats: 6, bots: 2, seed: 5, botDelayMs: 100, timeScale: 1, room: { award27: true, bigBlind: BIG_BLIND, handGap: 30 } },
    });
    await d.control('POST', 'deck', DECK);
    await t.joinWithChips(d, MY_SEAT, 1000);
  });
  after(async () => {
    if (d) await d.stop();
  });

  it('the room card names the bonus as the celebration and the scoreboard do', async () => {
    await d.waitForItem(/\/OwnerButton$/, (i) => i.visible !== false, { what: 'the room button' });
    await d.tap((await d.findOne(/\/OwnerButton$/)).path);
    await d.waitForItem(/\/RoomMessage\/.*Award27Mes$/, (i) => i.text === '开启', { what: 'the bonus row' });
    await t.sleep(300); // let the card finish sliding in
    const items = await d.tree();
    const [title, state] = ['Award27MesTitle', 'Award27Mes'].map((name) => items.find((i) => i.path.endsWith(`/${name}`)));
    assert.equal(title.text, '2-7奖励');
    assert.ok(Math.abs(title.y - state.y) < 4, `the title beside its state: ${JSON.stringify(title)}`);
    await t.docScreenshot(d, 'room-card-award27');
    await d.tap((await d.findOne(/\/RoomMessage\/.*CloseButton$/)).path);
    await d.waitFor(async () => !(await d.find(/\/RoomMessage$/)).length, { what: 'the room card closed' });
  });

  it('a pot won with seven-two plays the bonus celebration in the middle of the table', async () => {
    await t.playHand(d, async (panel) => {
      const button = panel.CheckGo ? 'CheckGo' : 'CallGo';
      await t.press(d, panel, button);
      return button;
    });
    const emo = await d.waitForItem(/\/Win27Emo$/, (i) => i.visible !== false, { timeoutMs: 10000, what: 'the bonus celebration' });
    const { w } = t.windowSize(await d.tree());
    assert.ok(Math.abs(emo.x + emo.w / 2 - w / 2) < 4, `centred across the table: ${JSON.stringify(emo)} in ${w}`);
    await t.docScreenshot(d, 'award27', { settleMs: 500 });
    const paid = d.serverLog.filter((l) => l.kind === 'push' && l.name === 'award_27');
    assert.equal(paid.at(-1).args.score, BONUS);
    await d.waitFor(async () => !(await d.find(/\/Win27Emo$/)).some((i) => i.visible !== false), {
      timeoutMs: 5000,
      what: 'the celebration over',
    });
  });

  it('the replay and the scoreboard show the bonus the server paid', async () => {
    await t.holdTable(d);
    const area = await d.findOne(/\/SwipeArea$/);
    await d.swipe(area.path, -area.w * 0.6);
    const badge = await d.waitForItem(/\/RecallPage\/(.+\/)?Win27Go\/Text$/, (i) => i.text === `+${BONUS}`, {
      timeoutMs: 10000,
      what: 'the replay\'s bonus badge',
    });
    assert.ok(badge.visible !== false);
    await t.docScreenshot(d, 'award27-replay');
    await d.tap((await d.findOne(/\/RecallPage\/Close$/)).path);
    await d.waitFor(async () => !(await d.find(/\/RecallPage$/)).length, { what: 'the replay closed' });

    await d.swipe(area.path, area.w * 0.6);
    const row = await d.waitForItem(/\/ScoreCtrl\/.*Award27Row\/Score$/, (i) => i.text === `+${BONUS}`, {
      timeoutMs: 10000,
      what: 'the scoreboard\'s bonus row',
    });
    assert.ok(row.visible !== false);
    await t.docScreenshot(d, 'award27-scoreboard');
  });
});
