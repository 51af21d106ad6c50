'use strict';

// A sit-and-go finished in a paid place, reached without the cards deciding: the server busts
// four bots, then the person, who takes second of six; its result dialog shows the place and
// the prize the server pays (40 % of the pool), and leaving after the end opens the record.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');
const { playToResult } = require('./tournament');
const { look } = require('./tour');

const MATCH = 'demo-sng';

describe('a sit-and-go finished in a paid place', () => {
  let d;
  before(async () => {
    d = await Driver.start({ server: { seed: 11, botDelayMs: 40, extra: ['--sng'] }, match: MATCH });
  });
  after(async () => d && d.stop());

  const match = () => d.control('GET', `match?matchid=${MATCH}`);
  /** Folds (or checks) every turn until `done` holds; never risks a chip on the cards. */
  const standBy = (what, done) =>
    d.waitFor(
      async () => {
        if (await done()) return true;
        const panel = t.turnPanel(await d.tree());
        const button = panel && ['CheckGo', 'FoldGo'].find((b) => panel[b]);
        if (button) await t.press(d, panel, button).catch(() => {}); // a missed tap is answered on the next look
        return false;
      },
      { timeoutMs: 60000, intervalMs: 200, what },
    );

  it('second of six: its place and its prize in the result dialog', async () => {
    await t.enterTable(d);
    await d.waitForItem(/\/JoinMatch\/Confirm$/, () => true, { what: 'the entry dialog' });
    await t.dismissGuide(d);
    await d.tap((await d.waitForItem(/\/JoinMatch\/Confirm$/, () => true, { what: 'the entry dialog after the guide' })).path);
    await d.waitForState((s) => s.MySeat >= 0 && s.GameStarted, { what: 'seated, the first hand dealt' });
    const me = (await match()).entrants.find((e) => !e.bot).uid;

    const bots = (await d.control('POST', 'match/bust', { matchid: MATCH, count: 4 })).busted;
    assert.equal(bots.length, 4);
    await standBy('four bots out', async () => (await match()).entrants.filter((e) => bots.includes(e.uid) && e.place > 0).length === 4);
    await d.control('POST', 'match/bust', { matchid: MATCH, uids: [me] });
    const items = await playToResult(d, { buttons: ['CheckGo', 'FoldGo'] });

    const { entrants, prizes } = await match();
    const mine = entrants.find((e) => e.uid === me);
    assert.equal(mine.place, 2, 'second, behind the last bot');
    const result = d.serverLog.filter((l) => l.kind === 'push' && l.name === 'match_rank' && l.uid === me);
    assert.equal(result.length, 1, 'one result');
    const { rank, score } = result[0].args.args || result[0].args;
    assert.equal(rank, 2);
    assert.ok(score > 0, `a paid place: ${JSON.stringify(result[0].args)} ${JSON.stringify(prizes)}`);
    const award = items.find((i) => /\/MatchWinner\/AwardText$/.test(i.path));
    assert.match(award.text, new RegExp(`${score}金币`));
    const digits = items.filter((i) => /\/MatchWinner\/RankNumGo\/RankNum(#\d+)?$/.test(i.path) && i.visible !== false);
    assert.equal(digits.length, 1, 'one digit for the place');
    await look(d, 'sng-paid-result', /\/MatchWinner$/);

    await d.waitFor(async () => d.serverLog.some((l) => l.kind === 'push' && l.name === 'game_end'), {
      timeoutMs: 60000,
      what: 'the end of the tournament',
    });
    await d.tap((await d.findOne(/\/MatchWinner\/LeftRoom$/)).path);
    const cmd = await d.waitForCommand('gameEnd');
    assert.deepEqual(cmd.args, [`${MATCH}-t1`, 'record_sng.html']);
  });
});
