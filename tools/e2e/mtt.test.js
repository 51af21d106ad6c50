'use strict';

// A multi-table tournament of bots and one desktop host: entered by its match id, the person
// is the twelfth entrant and starts it, sits at one of the two tables, is moved to the other
// ("mtt_match"), enters it through the session without a restart and plays on there; busted,
// the relive dialog buys a starting stack back; at the break the table shows it and deals again
// after it. Two more tournaments show the blinds' rise and the place told, and let a relive
// offer run out at the server, the result staying open through the move of a spectator.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');

describe('multi-table tournament', () => {
  let d;
  let me;
  before(async () => {
    d = await Driver.start({
      server: { seed: 5, timeScale: 0.25, botDelayMs: 40, extra: ['--mtt'] },
      match: 'demo-mtt',
    });
  });
  after(async () => d && d.stop());

  it('moves the person to the other table, where the next hands deal them in', async () => {
    await t.enterTable(d, { timeoutMs: 30000 });
    await t.dismissGuide(d);
    const seated = await d.waitForState((s) => s.MySeat >= 0 && s.Room, { what: 'seated at a table' });
    assert.equal(seated.Type, 2, 'a multi-table tournament room');
    assert.equal(seated.Players[seated.MySeat].Bankroll + seated.Players[seated.MySeat].PrChips, 2000, 'the starting stack');
    const first = seated.Room;
    assert.match(first, /^demo-mtt-t[12]$/);
    await t.docScreenshot(d, 'mtt-table');

    // Both tables are full: a bot of the other table goes out, then the person is moved there.
    const state = await d.control('GET', 'match?matchid=demo-mtt');
    const other = state.tables.find((r) => r.roomid !== first);
    me = state.entrants.find((e) => !e.bot).uid;
    await d.control('POST', 'match/bust', { matchid: 'demo-mtt', uids: [other.seats.find(Boolean)] });
    await d.waitFor(
      async () => (await d.control('GET', 'match?matchid=demo-mtt')).tables.find((r) => r.roomid === other.roomid).seats.includes(null),
      { timeoutMs: 60000, what: 'a free seat at the other table' },
    );
    const moved = await d.control('POST', 'match/move', { matchid: 'demo-mtt', uid: me, to: other.roomid });
    assert.match(moved.move, /^(moved|pending)$/);

    const there = await d.waitForState((s) => s.Room === other.roomid && s.MySeat >= 0, {
      timeoutMs: 60000,
      what: 'seated at the other table',
    });
    assert.ok(Object.values(there.Players).length > 1, 'the other table with its players');
    await d.waitForState((s) => s.Room === other.roomid && s.MySeat >= 0 && s.Players[s.MySeat].InGame, {
      timeoutMs: 60000,
      what: 'a hand dealt at the new table',
    });
    const moveLog = d.serverLog.filter((l) => l.kind === 'push' && l.name === 'mtt_match' && l.uid === me);
    assert.equal(moveLog.length, 1, 'one move');
    await t.docScreenshot(d, 'mtt-moved');
  });

  it('offers a rebuy after a bust, and the relive dialog buys the starting stack back', async () => {
    await d.control('POST', 'match/bust', { matchid: 'demo-mtt', uids: [me] });
    const enter = await d.waitForItem(/\/RebuyOrAddon\/Enter$/, (i) => i.visible !== false, {
      timeoutMs: 60000,
      what: 'the relive dialog',
    });
    assert.match((await d.findOne(/\/RebuyOrAddon\/Message$/)).text, /筹码量输光了/);
    await d.tap(enter.path); // within the server's window (15 s of tournament time)
    const back = await d.waitFor(
      async () => {
        const state = await d.control('GET', 'match?matchid=demo-mtt');
        const mine = state.entrants.find((e) => e.uid === me);
        return mine.rebuys === 1 && !mine.relive ? mine : null;
      },
      { timeoutMs: 20000, what: 'the rebuy at the server' },
    );
    assert.equal(back.place, 0, 'still in');
    await d.waitForState((s) => s.MySeat >= 0 && s.Players[s.MySeat].Bankroll + s.Players[s.MySeat].PrChips > 0, {
      timeoutMs: 30000,
      what: 'chips again at the table',
    });
    // A toast too long for one line splits into even lines, not a line and a lone character.
    const toast = await d.waitForItem(/\/Toast\/Text$/, (i) => /^成功重购/.test(i.text), { what: 'the rebuy toast' });
    assert.ok(toast.h > 60 && toast.w < 480, `two lines of about half its length: ${JSON.stringify(toast)}`);
    await t.docScreenshot(d, 'mtt-rebuy');
  });

  it('rests at the break with its banner and deals again after it', async () => {
    // The demo's break (20 s of tournament time) can be over before the hand under way is: a
    // table rests only between hands, so ask for one that outlasts any hand.
    await d.control('POST', 'match/break', { matchid: 'demo-mtt', seconds: 120 });
    const banner = await d.waitForItem(/\/InfoBanner\/infoText$/, (i) => i.visible !== false && i.text === '中场休息5分钟', {
      timeoutMs: 60000,
      what: 'the break banner',
    });
    assert.ok(banner);
    await t.docScreenshot(d, 'mtt-break');
    const dealt = d.serverLog.filter((l) => l.kind === 'push' && l.name === 'gamestart' && l.uid === me).length;
    await d.waitFor(
      async () => d.serverLog.filter((l) => l.kind === 'push' && l.name === 'gamestart' && l.uid === me).length > dealt,
      { timeoutMs: 60000, what: 'a hand after the break' },
    );
    await d.waitFor(async () => !(await d.find(/\/InfoBanner$/)).some((i) => i.visible !== false), {
      timeoutMs: 10000,
      what: 'the banner gone',
    });
  });
});

// What the table tells of the tournament as it runs: a rise of the blinds, the player's place.
describe('multi-table tournament, its notices', () => {
  let d;
  let me;
  const shown = (items) => items.filter((i) => i.visible !== false);
  const pushesTo = (name) => d.serverLog.filter((l) => l.kind === 'push' && l.name === name && l.uid === me);
  before(async () => {
    d = await Driver.start({
      server: { seed: 6, timeScale: 0.25, botDelayMs: 40, extra: ['--mtt'] },
      match: 'demo-mtt',
    });
  });
  after(async () => d && d.stop());

  it('tells a rise of the blinds and keeps the rank button at the server\'s place', async () => {
    await t.enterTable(d, { timeoutMs: 30000 });
    await t.dismissGuide(d);
    await d.waitForState((s) => s.MySeat >= 0 && s.Room, { what: 'seated at a table' });
    me = (await d.control('GET', 'match?matchid=demo-mtt')).entrants.find((e) => !e.bot).uid;

    // The clock runs on by itself too: any rise from the level reached on counts.
    const before = pushesTo('raise_blind').length;
    const { level } = await d.control('POST', 'match/clock', { matchid: 'demo-mtt', seconds: 30 });
    const blinds = () =>
      pushesTo('raise_blind')
        .slice(before)
        .filter((l) => l.args.blind_lv >= level)
        .map((l) => `${Math.trunc(l.args.big_blind / 2)}/${l.args.big_blind}`);
    await d.waitFor(() => blinds().length > 0, { timeoutMs: 60000, what: 'the rise at the next hand' });
    await d.waitForItem(/(^|\/)Toast$/, (i) => i.role === 'alert' && blinds().some((b) => i.name === `盲注已升至${b}`), {
      timeoutMs: 10000,
      what: 'the blinds toast',
    });
    await d.waitForItem(/\/BBGo\/Value$/, (i) => blinds().some((b) => i.text.startsWith(b)), { what: 'the blinds line' });

    await d.control('POST', 'match/bust', { matchid: 'demo-mtt', count: 1 });
    const told = await d.waitFor(() => pushesTo('current_rank').at(-1), { timeoutMs: 60000, what: 'a place told' });
    await d.waitFor(
      async () => {
        const msg = shown(await d.find(/\/SNGBtn\/Msg$/))[0];
        return msg && msg.text.replace(/<[^>]*>/g, '') === `第${pushesTo('current_rank').at(-1).args.rank}名` ? msg : null;
      },
      { timeoutMs: 10000, what: `the rank button at place ${told.args.rank}` },
    );
  });
});

describe('multi-table tournament, a relive offer left to run out', () => {
  let d;
  let me;
  const shown = (items) => items.filter((i) => i.visible !== false);
  before(async () => {
    d = await Driver.start({
      server: { seed: 6, timeScale: 0.25, botDelayMs: 40, extra: ['--mtt'] },
      match: 'demo-mtt',
    });
  });
  after(async () => d && d.stop());

  // The server's relive window runs on the tournament's clock, here four times faster than
  // the client's countdown: when it runs out the result must show alone.
  it('closes the relive dialog when the result arrives', async () => {
    await t.enterTable(d, { timeoutMs: 30000 });
    await t.dismissGuide(d);
    await d.waitForState((s) => s.MySeat >= 0 && s.Room, { what: 'seated at a table' });
    me = (await d.control('GET', 'match?matchid=demo-mtt')).entrants.find((e) => !e.bot).uid;
    await d.control('POST', 'match/bust', { matchid: 'demo-mtt', uids: [me] });
    await d.waitForItem(/\/RebuyOrAddon\/Enter$/, (i) => i.visible !== false, { timeoutMs: 60000, what: 'the relive dialog' });
    const items = await d.waitFor(
      async () => {
        const all = await d.tree();
        return shown(all).some((i) => /\/MatchWinner\/AwardText$/.test(i.path)) ? all : null;
      },
      { timeoutMs: 30000, what: 'the result dialog' },
    );
    const out = (await d.control('GET', 'match?matchid=demo-mtt')).entrants.find((e) => e.uid === me);
    assert.ok(out.place > 0 && !out.relive, 'placed by the server once its window ran out');
    // Let the dialog's closing animation end before reading what is left on screen.
    await d.waitFor(async () => !shown(await d.tree()).some((i) => /\/RebuyOrAddon(\/|$)/.test(i.path)), { what: 'the relive dialog gone' });
    assert.ok(shown(await d.tree()).some((i) => /\/MatchWinner\/AwardText$/.test(i.path)), 'the result stays');
    assert.match(items.find((i) => /\/MatchWinner\/AwardText$/.test(i.path)).text, /淘汰/);
    await t.docScreenshot(d, 'mtt-relive-lapsed');
  });

  it('keeps the result open when the table breaks up and the spectator is taken along', async () => {
    const { Room: old } = await d.state();
    const table = (await d.control('GET', 'match?matchid=demo-mtt')).tables.find((r) => r.roomid === old);
    await d.control('POST', 'match/bust', { matchid: 'demo-mtt', uids: table.seats.filter(Boolean) });
    await d.waitForState((s) => s.Room && s.Room !== old, { timeoutMs: 60000, what: 'taken to the other table' });
    await d.waitForItem(/\/MatchWinner\/AwardText$/, (i) => i.visible !== false && /淘汰/.test(i.text), {
      timeoutMs: 10000,
      what: 'the result open again',
    });
  });
});
