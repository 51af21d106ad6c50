'use strict';

// A player's profile at the desktop host: a tap on an opponent's avatar shows the statistics
// the dev server computed from the hands played, a remark written there replaces the
// player's name on the seat and is still there after the app is closed and reopened, and an
// emoticon thrown from the profile flies to the player's seat.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');
const { cashStats } = require('../devserver/lib/stats');

const ME = '10001';
const MY_SEAT = 0;
const REMARK = '紧凶的老手';

/** A fraction as the profile shows it: as a 32-bit float, times 100, one decimal (halves to even). */
function percent(fraction) {
  const scaled = Math.fround(fraction) * 1000;
  let r = Math.round(scaled);
  if (Math.abs(scaled % 1) === 0.5 && r % 2 !== 0) r -= 1;
  return `${r / 10}%`;
}

/** The cash figures in the profile's order, from the server's statistics. */
function expectedFigures(s) {
  return {
    Hands: s.total_hand_count,
    Join: percent(s.entry_hand_percent),
    PreRaise: percent(s.pfr_hand_percent),
    ThreeBet: percent(s.t_bet_percent),
    CBet: percent(s.c_bet_round_percent),
    Aggressive: String(Number(Math.fround(s.aggressiveness).toPrecision(7))),
    ShowHand: percent(s.showdown_hand_percent),
    JoinWin: percent(s.entry_win_hand_percent),
  };
}

/** The seat of the first opponent in the table's state. */
async function opponent(d) {
  const s = await d.state();
  const [seat, p] = Object.entries(s.Players).find(([, p]) => p.Uid && p.Uid !== ME);
  return { seat: Number(seat), uid: p.Uid, name: p.Name };
}

async function openProfile(d, seat, name) {
  const avatar = await d.findOne(new RegExp(`/Controller/Seat#${seat}/.*Avt/ClickObject$`));
  await d.tap(avatar.path);
  await d.waitForItem(/\/UserDetail\/.*\/Name$/, (i) => i.text === name, { what: `the profile of ${name}` });
  return d.waitForRest(/\/UserDetail$/);
}

/** Every text of the profile is shown whole inside the profile, and the profile inside the window. */
function assertInside(items) {
  const profile = items.find((i) => /\/UserDetail$/.test(i.path));
  const { w, h } = t.windowSize(items);
  const within = (a, b) => a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
  assert.ok(within(profile, { x: 0, y: 0, w, h }), 'the profile fits the window');
  const texts = items.filter((i) => /\/UserDetail\//.test(i.path) && i.text && i.w > 0 && i.visible !== false);
  for (const text of texts) assert.ok(within(text, profile), `${text.path} inside the profile`);
  const figures = texts.filter((i) => /\/NormalPart\/\w+$/.test(i.path));
  assert.equal(figures.length, 8, 'the eight cash figures');
  for (const [k, a] of figures.entries())
    for (const b of figures.slice(k + 1))
      assert.ok(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y, `${a.path} clear of ${b.path}`);
}

async function nameOnSeat(d, seat) {
  return (await d.findOne(new RegExp(`/Controller/Seat#${seat}/.*NameLabel$`))).text;
}

describe('player profile', () => {
  let d;

  before(async () => {
    d = await Driver.start({
      server: { seats: 6, bots: 2, seed: 5, botDelayMs: 100, timeScale: 0.2, room: { handGap: 6 } },
    });
    await t.joinWithChips(d, MY_SEAT, 3000);
    for (let hands = 0; hands < 2; ) {
      await t.playHand(d, async (panel) => {
        const button = panel.CheckGo ? 'CheckGo' : 'CallGo';
        await t.press(d, panel, button);
        return button;
      });
      hands += 1;
      await d.waitForState((s) => !t.handOver(s), { timeoutMs: 30000, what: 'the next hand' });
    }
    // Hold the table so that the figures stay what they are while we look.
    await d.control('POST', 'pause', { paused: true });
    await d.waitForState((s) => t.handOver(s) || !s.GameStarted, { timeoutMs: 30000, what: 'the hand in play to end' }).catch(() => {});
  });
  after(async () => {
    if (d) await d.stop();
  });

  it('shows an opponent\'s figures as the server computed them from the hands played', async () => {
    const { seat, uid, name } = await opponent(d);
    await openProfile(d, seat, name);
    const { hands } = await d.control('GET', 'hands');
    const want = expectedFigures(cashStats(uid, hands));
    assert.ok(Number(want.Hands) >= 2, 'the opponent played the hands');
    const items = await d.find(/\/UserDetail\/.*NormalPart\//);
    for (const [field, text] of Object.entries(want)) {
      const item = items.find((i) => i.path.endsWith(`/${field}`));
      assert.ok(item, `the figure ${field} is shown`);
      assert.equal(item.text, text, field);
    }
    assertInside(await d.tree());
    await t.docScreenshot(d, 'profile');
  });

  it('throws an emoticon from the profile to the player\'s seat', async () => {
    const { uid } = await opponent(d);
    const buttons = await d.find(/\/UserDetail\/.*EmoticonsList\/EmoticonButton(#\d+)?$/);
    assert.equal(buttons.length, 15);
    await d.tap(buttons[0].path);
    await d.waitFor(
      async () => (await d.find(/\/Emoticon$/)).some((i) => i.visible !== false),
      { what: 'the emoticon in flight', timeoutMs: 5000 },
    );
    const thrown = d.callsFrom(ME).filter((c) => c.name === 'emoticon');
    assert.deepEqual(thrown.at(-1).args, { uid, pid: 1 });
  });

  it('puts a remark in place of the name on the seat, still there after the app is reopened', async () => {
    const { seat, name } = await opponent(d);
    await d.tap((await d.findOne(/\/UserDetail\/.*RemarkButton$/)).path);
    const input = await d.waitForItem(/\/UserRemark\/Input$/, () => true, { what: 'the remark editor' });
    await d.waitForRest(/\/UserRemark$/);
    await d.set(input.path, REMARK);
    await t.docScreenshot(d, 'profile-remark');
    await d.tap((await d.findOne(/\/UserRemark\/Btn_Save$/)).path);
    await d.waitForItem(/\/UserDetail\/.*RemarkText$/, (i) => i.text === REMARK, { what: 'the profile with the remark' });
    await d.waitForRest(/\/UserDetail$/);
    await d.tap((await d.findOne(/\/UserDetail\/Close$/)).path);
    await d.waitFor(async () => (await nameOnSeat(d, seat)) === REMARK, { what: 'the remark on the seat', timeoutMs: 5000 });

    await d.restartTable();
    await t.enterTable(d);
    await d.waitFor(async () => (await nameOnSeat(d, seat).catch(() => '')) === REMARK, {
      what: 'the remark on the seat after the restart',
      timeoutMs: 10000,
    });
    await openProfile(d, seat, name);
    const remark = await d.findOne(/\/UserDetail\/.*RemarkText$/);
    assert.equal(remark.text, REMARK);
  });
});
